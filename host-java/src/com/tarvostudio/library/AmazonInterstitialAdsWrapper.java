package com.tarvostudio.library;

/** Amazon interstitials: only their callbacks reach the library. */
public final class AmazonInterstitialAdsWrapper {
    private AmazonInterstitialAdsWrapper() {}

    // --- the library's callbacks ---

    static native void onAmazonInterstitialShown();

    static native void onAmazonInterstitialDismissed();
}
