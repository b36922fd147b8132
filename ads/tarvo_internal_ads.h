#pragma once
// The house-ads client: the feed from the platform server, the unit pictures
// cached for one run, view pings and click-through links; and the main
// menu's side panel and exit popup built from them. Static only.
//
// Threads: the engine thread (launch, the menu and its panels), the retry
// thread, and the downloader's workers (the download handlers). One lock, the
// house-ads lock, guards the slots, the failure flag, the feed texts, the unit
// list and the picture records; it is never held while a download is awaited.

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "ads/house_ads_feed.h"
#include "platform/base/geometry.h"
#include "platform/base/ref.h"
#include "platform/menu/menu_item.h"

namespace eng {
class Node;
class Sprite;
}  // namespace eng

class TarvoInternalAds {
public:
    TarvoInternalAds() = delete;

    using AdsStruct = HouseAdsUnit;

    static constexpr unsigned kRetryMilliseconds = 25000;

    // At launch, on the engine thread: empties the cache folder, starts the
    // retry thread and asks for the feed.
    static void init();
    static void downloadAds();
    // The retry thread's call: a new feed download after a failed download.
    static void retryDownload();
    // The retry thread: calls fn at once and then each time the engine's
    // clock has moved on by ms milliseconds (one such thread; a second start
    // while it runs is ignored). Returns once the first call has returned.
    static void downloadFailScheduler(std::function<void()> fn, unsigned ms);
    // The lowest idle download slot, -1 while all are busy.
    static int getIdleDownloader();
    static void downloadImage(int id, std::string url);
    static void parseAds();
    static void registerImpression(int id);

    // The last unit with the id; 0 when none has it.
    static int getAdIdxByID(int id);
    static bool isAdClickable(int id);
    static std::string getAdClickURL(int id);
    static std::string getAdImagePath(int id);
    // Whether the unit's picture arrived whole in this run; a true answer
    // sends the unit's view ping.
    static bool isAdLoaded(int id);
    static void openAd(int id);

    static void setPackageName(std::string name);
    static void setPlatformName(std::string name);
    static eng::Ptr<eng::Sprite> getAdSprite(int id);
    static std::string getAdTitleID();
    static std::string getAdDescriptionID();
    static std::string getAdTitleEN();
    static std::string getAdDescriptionEN();
    // A copy of the unit list, taken under the lock.
    static std::vector<AdsStruct> units();

    // The next exit request may show the popup; the popup is on screen.
    // Engine thread only.
    static bool shouldShowExitAds;
    static bool isShowingExitAds;

    // The exit popup's units: English, and every other interface language.
    static constexpr int kExitUnitEnglish = 6;
    static constexpr int kExitUnitOther = 5;
    // The exit unit of the interface language now.
    static int exitUnit();

    static void addSideAds(eng::Node* layer, eng::Vec2 shopPosition, int z);
    static void setSideAdsVisible(eng::Node* layer, bool visible);
    static void showExitAds(eng::Node* layer, eng::MenuItem::Handler closeHandler, const std::string& panelPicture,
                            const std::string& closePicture, float scale);
    static void hideExitAds(eng::Node* layer);

    // Back to a fresh process: the retry thread ended, downloads under way
    // made harmless, every record and flag at its start value.
    static void reset();
    // The retries due by the engine's clock have run and every download,
    // parse and ping has ended; false if that took longer than the timeout.
    static bool waitUntilSettled(std::chrono::milliseconds timeout);
};
