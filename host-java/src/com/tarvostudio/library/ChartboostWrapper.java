package com.tarvostudio.library;

import com.tarvostudio.standin.Host;

/** Chartboost interstitials. */
public final class ChartboostWrapper {
    private static final String CLASS = "com/tarvostudio/library/ChartboostWrapper";

    private ChartboostWrapper() {}

    public static void showCrossInterstitial() {
        Host.call(CLASS, "showCrossInterstitial", "()V");
    }

    public static void showInterstitialID() {
        Host.call(CLASS, "showInterstitialID", "()V");
    }

    public static void showInterstitialEN() {
        Host.call(CLASS, "showInterstitialEN", "()V");
    }

    // --- the library's callbacks ---

    static native void onInterstitialShown();

    static native void onInterstitialDismissed();
}
