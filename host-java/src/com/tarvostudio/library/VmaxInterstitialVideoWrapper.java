package com.tarvostudio.library;

import com.tarvostudio.standin.Host;

/** Vmax interstitial videos. */
public final class VmaxInterstitialVideoWrapper {
    private static final String CLASS = "com/tarvostudio/library/VmaxInterstitialVideoWrapper";

    private VmaxInterstitialVideoWrapper() {}

    public static void showInterstitialVideo() {
        Host.call(CLASS, "showInterstitialVideo", "()V");
    }

    public static boolean isInterstitialVideoAvailable() {
        return Host.call(CLASS, "isInterstitialVideoAvailable", "()Z").asBoolean(false);
    }
}
