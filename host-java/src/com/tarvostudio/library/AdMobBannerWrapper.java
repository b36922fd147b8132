package com.tarvostudio.library;

import com.tarvostudio.standin.Host;

/** AdMob banners. */
public final class AdMobBannerWrapper {
    private static final String CLASS = "com/tarvostudio/library/AdMobBannerWrapper";

    private AdMobBannerWrapper() {}

    public static void showBanner() {
        Host.call(CLASS, "showBanner", "()V");
    }

    public static void hideBanner() {
        Host.call(CLASS, "hideBanner", "()V");
    }

    public static boolean isBannerReady() {
        return Host.call(CLASS, "isBannerReady", "()Z").asBoolean(false);
    }

    public static void changeBannerToTop() {
        Host.call(CLASS, "changeBannerToTop", "()V");
    }

    public static void changeBannerToBottom() {
        Host.call(CLASS, "changeBannerToBottom", "()V");
    }

    public static void setBackdropVisibility(boolean flag) {
        Host.call(CLASS, "setBackdropVisibility", "(Z)V", flag);
    }

    // --- the library's callbacks ---

    static native void onBannerLoaded();

    static native void onBannerNotLoaded();
}
