package com.tarvostudio.library;

import com.tarvostudio.standin.Host;

/** AdMob triggered ads. */
public final class AdMobTriggeredAdsWrapper {
    private static final String CLASS = "com/tarvostudio/library/AdMobTriggeredAdsWrapper";

    private AdMobTriggeredAdsWrapper() {}

    public static boolean isTriggeredAdsReady() {
        return Host.call(CLASS, "isTriggeredAdsReady", "()Z").asBoolean(false);
    }

    public static void showTriggeredAds() {
        Host.call(CLASS, "showTriggeredAds", "()V");
    }
}
