package com.tarvostudio.library;

/** InMobi banners: only their callbacks reach the library. */
public final class InmobiBannerAdsWrapper {
    private InmobiBannerAdsWrapper() {}

    // --- the library's callbacks ---

    static native void onBannerLoaded();

    static native void onBannerNotLoaded();
}
