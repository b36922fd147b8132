/*
 * Routes banner, interstitial and video calls to one of the host's Java ad wrappers, chosen by
 * `_AdServiceID`. Each public method looks at that ID again when called, so a new value takes
 * effect at the next call, and an unknown value makes the service-dependent methods do nothing or
 * answer false. Banner calls also keep `_allowBanner` up to date, which the listener at the end of
 * the file checks when a banner load finishes late. The triggered and cross-promotion ads use
 * fixed wrappers whatever the ID is.
 */
#include "ads/tarvo_ads.h"

#include "host/host_classes.h"
#include "platform/base/process_state.h"
#include "platform/jni/host_call.h"

using eng::callStaticMethod;

// 3 is `kAdMobThenKidoz` in the enum below. The restart handler repeats these four first values,
// so a change here must be made there too.
int TarvoAds::_AdServiceID = 3;
std::atomic<bool> TarvoAds::_allowBanner{true};
bool TarvoAds::_isFirstAd = true;
int TarvoAds::_crossInterstitialCounter = 0;

namespace {

enum Service { kAdMob = 0, kVmax = 1, kKidoz = 2, kAdMobThenKidoz = 3 };

// The banner wrapper of the current set, or null for an unknown set.
const char* bannerWrapper() {
    // The combined set uses the AdMob banner alone; its fall-back to Kidoz applies to
    // interstitials. Callers test for null before making a host call.
    switch (TarvoAds::_AdServiceID) {
        case kAdMob:
        case kAdMobThenKidoz: return HostClass::kAdMobBannerWrapper;
        case kVmax: return HostClass::kVmaxBannerWrapperNoAPI;
        case kKidoz: return HostClass::kKidozBannerWrapper;
        default: return nullptr;
    }
}

bool adMobInterstitialReady() {
    return callStaticMethod<bool>(HostClass::kAdMobInterstitialAdsWrapper, "isInterstitialReady");
}

// The constant exists for its initialiser, which registers the handler while static objects are
// being set up, before any method here needs to be called.
[[maybe_unused]] const bool kRestarts = eng::ProcessState::onRestart("TarvoAds", [] {
    TarvoAds::_AdServiceID = kAdMobThenKidoz;
    TarvoAds::_allowBanner = true;
    TarvoAds::_isFirstAd = true;
    TarvoAds::_crossInterstitialCounter = 0;
});

}  // namespace

void TarvoAds::hideBanner() {
    // Cleared before the host call, so a banner that finishes loading meanwhile is hidden again by
    // the listener.
    _allowBanner = false;
    if (const char* wrapper = bannerWrapper()) callStaticMethod(wrapper, "hideBanner");
}

void TarvoAds::showBanner() {
    hideBanner();
    // Must follow `hideBanner()`, which clears the flag. Left false, the next load callback would
    // hide the banner just asked for.
    _allowBanner = true;
    if (const char* wrapper = bannerWrapper()) callStaticMethod(wrapper, "showBanner");
}

void TarvoAds::showInterstitial(bool flag) {
    // The first request after a start or restart is swallowed whatever the service, and no wrapper
    // is called. The second request is the first that can show something.
    if (_isFirstAd) {
        _isFirstAd = false;
        return;
    }
    switch (_AdServiceID) {
        case kAdMob: callStaticMethod(HostClass::kAdMobInterstitialAdsWrapper, "showInterstitialAds", flag); break;
        case kVmax: callStaticMethod(HostClass::kVmaxInterstitialWrapper, "showInterstitial"); break;
        case kKidoz: callStaticMethod(HostClass::kKidozInterstitialAdsWrapper, "showInterstitialAds", flag); break;
        case kAdMobThenKidoz:
            // Readiness is asked at the moment of showing. When AdMob has nothing, Kidoz gets the
            // call without being asked whether it is ready.
            if (adMobInterstitialReady()) {
                callStaticMethod(HostClass::kAdMobInterstitialAdsWrapper, "showInterstitialAds", flag);
            } else {
                callStaticMethod(HostClass::kKidozInterstitialAdsWrapper, "showInterstitialAds", flag);
            }
            break;
        default: break;
    }
}

bool TarvoAds::isBannerReady() {
    switch (_AdServiceID) {
        case kAdMobThenKidoz: return callStaticMethod<bool>(HostClass::kAdMobBannerWrapper, "isBannerReady");
        case kKidoz: return callStaticMethod<bool>(HostClass::kKidozBannerWrapper, "isBannerReady");
        default: return false;
    }
}

// The banner moves on the same wrapper that shows and hides it.
void TarvoAds::setBannerToTop() {
    if (const char* wrapper = bannerWrapper()) callStaticMethod(wrapper, "changeBannerToTop");
}

void TarvoAds::setBannerToBottom() {
    if (const char* wrapper = bannerWrapper()) callStaticMethod(wrapper, "changeBannerToBottom");
}

void TarvoAds::setBannerBackdropVisible(bool visible) {
    switch (_AdServiceID) {
        case kAdMob:
        case kAdMobThenKidoz:
            callStaticMethod(HostClass::kAdMobBannerWrapper, "setBackdropVisibility", visible);
            break;
        case kKidoz: callStaticMethod(HostClass::kKidozBannerWrapper, "setBackdropVisibility", visible); break;
        default: break;
    }
}

void TarvoAds::showCrossInterstitial() {
    // Shows on every second call: the counter is 0 on the first call (nothing), 1 on the second
    // (shown), 2 on the third (nothing), 3 on the fourth (shown). It is raised whether or not an
    // ad was shown.
    if (_crossInterstitialCounter > 0 && _crossInterstitialCounter % 2 == 1) {
        callStaticMethod(HostClass::kChartboostWrapper, "showCrossInterstitial");
    }
    ++_crossInterstitialCounter;
}

bool TarvoAds::isInterstitialReady() {
    switch (_AdServiceID) {
        case kAdMob: return adMobInterstitialReady();
        case kVmax: return callStaticMethod<bool>(HostClass::kVmaxInterstitialWrapper, "isInterstitialReady");
        case kKidoz: return callStaticMethod<bool>(HostClass::kKidozInterstitialAdsWrapper, "isInterstitialReady");
        case kAdMobThenKidoz:
            // Kidoz is asked only when AdMob is not ready, the same order in which
            // `showInterstitial` picks a wrapper.
            return adMobInterstitialReady() ||
                   callStaticMethod<bool>(HostClass::kKidozInterstitialAdsWrapper, "isInterstitialReady");
        default: return false;
    }
}

bool TarvoAds::isTriggeredAdsReady() {
    return callStaticMethod<bool>(HostClass::kAdMobTriggeredAdsWrapper, "isTriggeredAdsReady");
}

void TarvoAds::showTriggeredAds() { callStaticMethod(HostClass::kAdMobTriggeredAdsWrapper, "showTriggeredAds"); }

bool TarvoAds::isInterstitialVideoAvailable() {
    switch (_AdServiceID) {
        // Vmax has a separate wrapper for video; for the other services the answer is that of the
        // ordinary interstitial.
        case kVmax:
            return callStaticMethod<bool>(HostClass::kVmaxInterstitialVideoWrapper, "isInterstitialVideoAvailable");
        case kAdMob:
        case kKidoz:
        case kAdMobThenKidoz: return isInterstitialReady();
        default: return false;
    }
}

void TarvoAds::showInterstitialVideo() {
    if (!isInterstitialVideoAvailable()) showInterstitial(true);
    switch (_AdServiceID) {
        case kVmax: callStaticMethod(HostClass::kVmaxInterstitialVideoWrapper, "showInterstitialVideo"); break;
        case kAdMob:
        case kKidoz:
        case kAdMobThenKidoz: showInterstitial(true); break;
        default: break;
    }
}

void TarvoAdsListener::onInterstitialShown() {}
void TarvoAdsListener::onInterstitialDismissed() {}

void TarvoAdsListener::onBannerLoaded() {
    // The callback does not say which wrapper loaded, so `hideBanner` acts on the wrapper of the
    // current set.
    if (!TarvoAds::_allowBanner) TarvoAds::hideBanner();
}

void TarvoAdsListener::onBannerFailedToLoad() {
    if (!TarvoAds::_allowBanner) TarvoAds::hideBanner();
}
