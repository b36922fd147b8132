package com.vestrogames.pindalboardgame;

import com.tarvostudio.standin.Host;

/** Another application's activity: its sharing. */
public final class AppActivity {
    private static final String CLASS = "com/vestrogames/pindalboardgame/AppActivity";

    private AppActivity() {}

    public static void share() {
        Host.call(CLASS, "share", "()V");
    }
}
