package com.tarvostudio.library;

/** InMobi interstitials: only their callbacks reach the library. */
public final class InmobiInterstitialAdsWrapper {
    private InmobiInterstitialAdsWrapper() {}

    // --- the library's callbacks ---

    static native void onInterstitialShown();

    static native void onInterstitialDismissed();
}
