/*
 * Keeps the class paths that the bridge functions pass to the Java call helper. They use the slash
 * form that JNI class lookup expects, not the dotted form of Java source. The compiler cannot
 * check them: a misspelt path shows only at run time, as a failed lookup with an empty result.
 */
#pragma once
// The Java host's classes, by class path: every bridge call names one.

struct HostClass {
    // As static constexpr members these are implicitly inline, so the header can be included by
    // many source files without a separate definition.
    static constexpr const char* kCreativeWrapper = "com/tarvostudio/wrapper/CreativeWrapper";
    static constexpr const char* kCreativePlayGames = "com/tarvostudio/wrapper/CreativePlayGames";
    static constexpr const char* kFirebaseWrapper = "com/tarvostudio/library/FirebaseWrapper";
    static constexpr const char* kAnalyticsWrapper = "com/tarvostudio/library/AnalyticsWrapper";
    static constexpr const char* kAdMobBannerWrapper = "com/tarvostudio/library/AdMobBannerWrapper";
    static constexpr const char* kAdMobInterstitialAdsWrapper = "com/tarvostudio/library/AdMobInterstitialAdsWrapper";
    static constexpr const char* kAdMobRewardedVideoWrapper = "com/tarvostudio/library/AdMobRewardedVideoWrapper";
    static constexpr const char* kAdMobTriggeredAdsWrapper = "com/tarvostudio/library/AdMobTriggeredAdsWrapper";
    static constexpr const char* kVmaxBannerWrapperNoAPI = "com/tarvostudio/library/VmaxBannerWrapperNoAPI";
    static constexpr const char* kVmaxInterstitialWrapper = "com/tarvostudio/library/VmaxInterstitialWrapper";
    static constexpr const char* kVmaxInterstitialVideoWrapper = "com/tarvostudio/library/VmaxInterstitialVideoWrapper";
    static constexpr const char* kChartboostWrapper = "com/tarvostudio/library/ChartboostWrapper";
    static constexpr const char* kKidozBannerWrapper = "com/tarvostudio/library/KidozBannerWrapper";
    static constexpr const char* kKidozInterstitialAdsWrapper = "com/tarvostudio/library/KidozInterstitialAdsWrapper";
    static constexpr const char* kFacebookWrapper = "com/tarvostudio/library/FacebookWrapper";
    // The two activities lie in application packages of their own, outside the shared wrapper and
    // library packages. A host that does not contain those applications' classes fails these
    // lookups.
    static constexpr const char* kSorvanelActivity = "com/tarvostudio/sorvanel/AppActivity";
    static constexpr const char* kPindalBoardGameActivity = "com/vestrogames/pindalboardgame/AppActivity";
};
