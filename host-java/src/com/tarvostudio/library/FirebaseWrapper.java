package com.tarvostudio.library;

import com.tarvostudio.standin.Host;

/** Analytics: screens and events. */
public final class FirebaseWrapper {
    private static final String CLASS = "com/tarvostudio/library/FirebaseWrapper";

    private FirebaseWrapper() {}

    public static void logScreen(String name) {
        Host.call(CLASS, "logScreen", "(Ljava/lang/String;)V", name);
    }

    public static void logEvent(String category, String text) {
        Host.call(CLASS, "logEvent", "(Ljava/lang/String;Ljava/lang/String;)V", category, text);
    }
}
