package com.tarvostudio.sorvanel;

import com.tarvostudio.standin.Host;

/** Another application's activity: its notifications. */
public final class AppActivity {
    private static final String CLASS = "com/tarvostudio/sorvanel/AppActivity";

    private AppActivity() {}

    public static void clearAllNotification() {
        Host.call(CLASS, "clearAllNotification", "()V");
    }

    public static void updateNotification(int value, String first, String second) {
        Host.call(CLASS, "updateNotification", "(ILjava/lang/String;Ljava/lang/String;)V", value, first, second);
    }
}
