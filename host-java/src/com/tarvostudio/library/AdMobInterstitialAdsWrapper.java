package com.tarvostudio.library;

import com.tarvostudio.standin.Host;

/** AdMob interstitials. */
public final class AdMobInterstitialAdsWrapper {
    private static final String CLASS = "com/tarvostudio/library/AdMobInterstitialAdsWrapper";

    private AdMobInterstitialAdsWrapper() {}

    public static void showInterstitialAds() {
        Host.call(CLASS, "showInterstitialAds", "()V");
    }

    public static void showInterstitialAds(boolean flag) {
        Host.call(CLASS, "showInterstitialAds", "(Z)V", flag);
    }

    public static boolean isInterstitialReady() {
        return Host.call(CLASS, "isInterstitialReady", "()Z").asBoolean(false);
    }

    // --- the library's callbacks ---

    static native void onInterstitialShown();

    static native void onInterstitialDismissed();
}
