package com.tarvostudio.library;

import com.tarvostudio.standin.Host;

/** Kidoz interstitials. */
public final class KidozInterstitialAdsWrapper {
    private static final String CLASS = "com/tarvostudio/library/KidozInterstitialAdsWrapper";

    private KidozInterstitialAdsWrapper() {}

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
