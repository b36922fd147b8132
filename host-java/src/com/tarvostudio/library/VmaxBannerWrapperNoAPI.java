package com.tarvostudio.library;

import com.tarvostudio.standin.Host;

/** Vmax banners. */
public final class VmaxBannerWrapperNoAPI {
    private static final String CLASS = "com/tarvostudio/library/VmaxBannerWrapperNoAPI";

    private VmaxBannerWrapperNoAPI() {}

    public static void showBanner() {
        Host.call(CLASS, "showBanner", "()V");
    }

    public static void hideBanner() {
        Host.call(CLASS, "hideBanner", "()V");
    }

    public static void changeBannerToTop() {
        Host.call(CLASS, "changeBannerToTop", "()V");
    }

    public static void changeBannerToBottom() {
        Host.call(CLASS, "changeBannerToBottom", "()V");
    }
}
