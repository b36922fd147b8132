package com.tarvostudio.library;

import com.tarvostudio.standin.Host;

/** AdMob rewarded videos. */
public final class AdMobRewardedVideoWrapper {
    private static final String CLASS = "com/tarvostudio/library/AdMobRewardedVideoWrapper";

    private AdMobRewardedVideoWrapper() {}

    public static boolean isRewardedVideoLoaded() {
        return Host.call(CLASS, "isRewardedVideoLoaded", "()Z").asBoolean(false);
    }

    public static void showRewardedVideo() {
        Host.call(CLASS, "showRewardedVideo", "()V");
    }
}
