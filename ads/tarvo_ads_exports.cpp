// The ad wrappers' callbacks, exported under the names the host binds its native methods to.

#include <jni.h>

#include "ads/tarvo_ads.h"

// Expands to one complete native method. C linkage keeps the name unmangled and `JNIEXPORT` keeps
// it visible, so the Java runtime can look it up by name. The environment and object arguments are
// dropped, so the listener cannot tell which wrapper called it.
#define TOVIKA_AD_EXPORT(name, listener)                         \
    extern "C" JNIEXPORT void JNICALL name(JNIEnv*, jobject) {   \
        TarvoAdsListener::listener();                            \
    }

// The symbol spells the Java package, class and method, so a rename on the Java side must be
// repeated here; a mismatch still builds and shows up as an `UnsatisfiedLinkError` at the call.
// Different wrappers share four listener methods, and the two names on a line may differ:
// `onBannerNotLoaded` goes to `onBannerFailedToLoad`. These run on the thread the host calls from,
// so what the listener touches must allow for that.
TOVIKA_AD_EXPORT(Java_com_tarvostudio_library_AdMobInterstitialAdsWrapper_onInterstitialShown, onInterstitialShown)
TOVIKA_AD_EXPORT(Java_com_tarvostudio_library_VmaxInterstitialWrapper_onInterstitialShown, onInterstitialShown)
TOVIKA_AD_EXPORT(Java_com_tarvostudio_library_ChartboostWrapper_onInterstitialShown, onInterstitialShown)
TOVIKA_AD_EXPORT(Java_com_tarvostudio_library_InmobiInterstitialAdsWrapper_onInterstitialShown, onInterstitialShown)
TOVIKA_AD_EXPORT(Java_com_tarvostudio_library_KidozInterstitialAdsWrapper_onInterstitialShown, onInterstitialShown)
TOVIKA_AD_EXPORT(Java_com_tarvostudio_library_AmazonInterstitialAdsWrapper_onAmazonInterstitialShown, onInterstitialShown)
TOVIKA_AD_EXPORT(Java_com_tarvostudio_library_AdMobInterstitialAdsWrapper_onInterstitialDismissed, onInterstitialDismissed)
TOVIKA_AD_EXPORT(Java_com_tarvostudio_library_VmaxInterstitialWrapper_onInterstitialDismissed, onInterstitialDismissed)
TOVIKA_AD_EXPORT(Java_com_tarvostudio_library_ChartboostWrapper_onInterstitialDismissed, onInterstitialDismissed)
TOVIKA_AD_EXPORT(Java_com_tarvostudio_library_InmobiInterstitialAdsWrapper_onInterstitialDismissed, onInterstitialDismissed)
TOVIKA_AD_EXPORT(Java_com_tarvostudio_library_KidozInterstitialAdsWrapper_onInterstitialDismissed, onInterstitialDismissed)
TOVIKA_AD_EXPORT(Java_com_tarvostudio_library_AmazonInterstitialAdsWrapper_onAmazonInterstitialDismissed,
                 onInterstitialDismissed)
TOVIKA_AD_EXPORT(Java_com_tarvostudio_library_AdMobBannerWrapper_onBannerLoaded, onBannerLoaded)
TOVIKA_AD_EXPORT(Java_com_tarvostudio_library_InmobiBannerAdsWrapper_onBannerLoaded, onBannerLoaded)
TOVIKA_AD_EXPORT(Java_com_tarvostudio_library_KidozBannerWrapper_onBannerLoaded, onBannerLoaded)
TOVIKA_AD_EXPORT(Java_com_tarvostudio_library_AdMobBannerWrapper_onBannerNotLoaded, onBannerFailedToLoad)
TOVIKA_AD_EXPORT(Java_com_tarvostudio_library_InmobiBannerAdsWrapper_onBannerNotLoaded, onBannerFailedToLoad)
TOVIKA_AD_EXPORT(Java_com_tarvostudio_library_KidozBannerWrapper_onBannerNotLoaded, onBannerFailedToLoad)
