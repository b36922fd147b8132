package com.tarvostudio.library;

import com.tarvostudio.standin.Host;

/** A second analytics service with the same two methods. */
public final class AnalyticsWrapper {
    private static final String CLASS = "com/tarvostudio/library/AnalyticsWrapper";

    private AnalyticsWrapper() {}

    public static void logScreen(String name) {
        Host.call(CLASS, "logScreen", "(Ljava/lang/String;)V", name);
    }

    public static void logEvent(String category, String text) {
        Host.call(CLASS, "logEvent", "(Ljava/lang/String;Ljava/lang/String;)V", category, text);
    }
}
