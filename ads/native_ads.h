#pragma once
// The native-ad client: one ad at a time from the ad network, handed to the
// ad boards (ads/native_ad_board.h) as an icon, a title and an advertiser
// name; while no complete online ad is at hand, the offline ad (one of the
// maker's apps, set at launch) instead. Static only.
//
// Threads: the engine thread (launch, getters, tap), the timer thread
// (ticks once a second of the engine's clock, from launch until the process
// state is reset) and the downloader's workers (the handlers, which also
// fetch the next response through the host). One lock, `_lock`, guards every
// state member below; no lock is held while a download or a host fetch is
// awaited.

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "platform/base/ref.h"

namespace eng {
class Downloader;
class Node;
class Sprite;
}  // namespace eng

class NativeAds {
public:
    NativeAds() = delete;

    // Launch: the timer thread, the request address, a first response
    // through the host (waited for), and the geolocation look-up.
    static void initWithAdspotID(const std::string& adspotId);
    static void setOfflineData(const std::string& title, const std::string& text, const std::string& package,
                               const std::string& iconPath);

    // For the boards, on the engine thread: online or offline content. A
    // getter that hands out an online ad chooses what a tap opens and sends
    // that ad's impression the first time.
    static eng::Ptr<eng::Sprite> getAdvertiserIcon();
    static std::string getTitle();
    static std::string getAdvertiserName();
    // Every board's tap: the shown ad's click address, or the offline app through the host.
    static void TextAdsClickCallback(eng::Node* sender);

    static void setTimerEnabled(bool enabled, int refreshRate);
    static bool isOfflineMode();
    static bool isIndonesia();

    // Internal steps, public for the tests that drive them.
    static void timer();
    static void adsScheduler(std::function<void()> fn, unsigned ms);
    static void setRefreshRate(int rate);
    static void reset();
    static void downloadAds();
    static void downloadParseFailed();
    static void downloadIcon();
    static void downloadLocation();
    static void registerImpression();
    static std::string getUrl();

    // What the client holds, copied under the lock (tests and dumps).
    struct Snapshot {
        int timer = 0, refreshTime = 0, refreshCounter = 0;
        bool onProgress = false, offlineMode = false, hasRegistered = false, nativeLoaded = false;
        bool timerEnabled = false, adsReady = false, isShowingOnlineAds = false;
        std::string nativeURL, activeURL, jsonData, location;
        std::string parsedIconUrl, parsedImpUrl, parsedUrl, parsedTitle, parsedAdvertiserName;
    };
    static Snapshot snapshot();

    // Waits until the ticks due by the engine's clock have run and the
    // client's downloads (with their handlers) have ended.
    static bool waitUntilSettled(std::chrono::milliseconds timeout);
    // Back to a new process: the timer thread stops and is joined, the
    // downloads end (within the bound), every member takes its first value.
    static void resetProcessState();

    static std::mutex _lock;
    static int _timer;
    static int _refreshTime;
    static int _refreshCounter;
    static bool _onProgress;
    static bool _offlineMode;
    static bool _hasRegistered;
    static bool _nativeLoaded;
    static bool _timerEnabled;
    static bool _adsReady;
    static bool _isShowingOnlineAds;
    static bool _isIndonesia;
    static std::string _nativeURL;
    static std::string _activeURL;
    static std::string _jsonData;
    static std::string _location;
    static std::string _parsedIconUrl;
    static std::string _parsedImpUrl;
    static std::string _parsedUrl;
    static std::string _parsedTitle;
    static std::string _parsedAdvertiserName;
    static std::string _offlineTitle;
    static std::string _offlineText;
    static std::string _offlinePackage;
    static std::string _offlineIconPath;
    static std::shared_ptr<eng::Downloader> _downloader;

private:
    static void responseArrived();
    static void downloadParseSuccess(const std::string& text);
    static void iconArrived(const std::string& path);
    static void iconFailed();
    static void locationArrived();
    static void fetchNextResponse();
    static void handOutOnline(const std::string& clickUrl, const std::string& impressionUrl);
};
