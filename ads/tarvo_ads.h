#pragma once
// Banners and interstitials through the host's ad wrappers. Static only.

#include <atomic>

class TarvoAds {
public:
    TarvoAds() = delete;

    static void hideBanner();
    static void showBanner();
    static void showInterstitial(bool flag);

    static bool isBannerReady();
    static void setBannerToTop();
    static void setBannerToBottom();
    static void setBannerBackdropVisible(bool visible);
    static void showCrossInterstitial();
    static bool isInterstitialReady();
    static bool isTriggeredAdsReady();
    static void showTriggeredAds();
    static bool isInterstitialVideoAvailable();
    static void showInterstitialVideo();

    static int _AdServiceID;
    // Read on the host's callback thread, written on the engine thread.
    static std::atomic<bool> _allowBanner;
    static bool _isFirstAd;
    static int _crossInterstitialCounter;
};

// Receives the ad wrappers' callbacks; keeps a late banner off screens that want none.
class TarvoAdsListener {
public:
    TarvoAdsListener() = delete;
    static void onInterstitialShown();
    static void onInterstitialDismissed();
    static void onBannerLoaded();
    static void onBannerFailedToLoad();
};
