// Bridge functions of the ad wrappers (Vmax, Chartboost, AdMob).

#include "host/host_bridge.h"
#include "host/host_classes.h"
#include "platform/jni/host_call.h"

using eng::callStaticMethod;

// These four share one Java class, and here the Java method names equal the exported ones.
void showBanner() { callStaticMethod(HostClass::kVmaxBannerWrapperNoAPI, "showBanner"); }
void hideBanner() { callStaticMethod(HostClass::kVmaxBannerWrapperNoAPI, "hideBanner"); }
void changeBannerToTop() { callStaticMethod(HostClass::kVmaxBannerWrapperNoAPI, "changeBannerToTop"); }
void changeBannerToBottom() { callStaticMethod(HostClass::kVmaxBannerWrapperNoAPI, "changeBannerToBottom"); }

void showInterstitialVideo() { callStaticMethod(HostClass::kVmaxInterstitialVideoWrapper, "showInterstitialVideo"); }
// The template argument is the Java return type. JNI looks methods up by name and signature,
// return type included, so it must match the Java declaration.
bool isInterstitialVideoAvailable() {
    return callStaticMethod<bool>(HostClass::kVmaxInterstitialVideoWrapper, "isInterstitialVideoAvailable");
}
// Both forms use the plain interstitial class, not the video one above, and their Java names
// differ from the exported names.
void showCloseAds() { callStaticMethod(HostClass::kVmaxInterstitialWrapper, "showInterstitial"); }
void showCloseAdsMust() { callStaticMethod(HostClass::kVmaxInterstitialWrapper, "showInterstitialMust"); }

// Calls the same Java method as showCrossPromotion below, so a change on the Java side affects
// both.
void showInterstitial() { callStaticMethod(HostClass::kChartboostWrapper, "showCrossInterstitial"); }
void showInterstitialID() { callStaticMethod(HostClass::kChartboostWrapper, "showInterstitialID"); }
void showInterstitialEN() { callStaticMethod(HostClass::kChartboostWrapper, "showInterstitialEN"); }
void showCrossPromotion() { callStaticMethod(HostClass::kChartboostWrapper, "showCrossInterstitial"); }

// False can mean that no video is loaded or that the host lacks the method; only the log tells
// them apart.
bool isRewardVideoAvailable() {
    return callStaticMethod<bool>(HostClass::kAdMobRewardedVideoWrapper, "isRewardedVideoLoaded");
}
bool isTriggeredAdsReady() { return callStaticMethod<bool>(HostClass::kAdMobTriggeredAdsWrapper, "isTriggeredAdsReady"); }
// The Java method name is the same as for the Vmax banner; the class alone decides which banner is
// meant.
void showBannerAdmob() { callStaticMethod(HostClass::kAdMobBannerWrapper, "showBanner"); }
void hideBannerAdmob() { callStaticMethod(HostClass::kAdMobBannerWrapper, "hideBanner"); }
// The argument-less form; the ad facade calls the one with the flag.
void showInterstitialAdmob() { callStaticMethod(HostClass::kAdMobInterstitialAdsWrapper, "showInterstitialAds"); }
void showRewardVideo() { callStaticMethod(HostClass::kAdMobRewardedVideoWrapper, "showRewardedVideo"); }
void showTriggeredAds() { callStaticMethod(HostClass::kAdMobTriggeredAdsWrapper, "showTriggeredAds"); }
