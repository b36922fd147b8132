package com.tarvostudio.library;

import com.tarvostudio.standin.Host;

/** Vmax interstitials. */
public final class VmaxInterstitialWrapper {
    private static final String CLASS = "com/tarvostudio/library/VmaxInterstitialWrapper";

    private VmaxInterstitialWrapper() {}

    public static void showInterstitial() {
        Host.call(CLASS, "showInterstitial", "()V");
    }

    public static void showInterstitialMust() {
        Host.call(CLASS, "showInterstitialMust", "()V");
    }

    public static boolean isInterstitialReady() {
        return Host.call(CLASS, "isInterstitialReady", "()Z").asBoolean(false);
    }

    // --- the library's callbacks ---

    static native void onInterstitialShown();

    static native void onInterstitialDismissed();
}
