package com.tarvostudio.library;

import com.tarvostudio.standin.Host;

/** Facebook login. */
public final class FacebookWrapper {
    private static final String CLASS = "com/tarvostudio/library/FacebookWrapper";

    private FacebookWrapper() {}

    public static void login() {
        Host.call(CLASS, "login", "()V");
    }
}
