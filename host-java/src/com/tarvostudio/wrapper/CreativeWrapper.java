package com.tarvostudio.wrapper;

import com.tarvostudio.standin.Host;
import com.tarvostudio.standin.HttpFetch;

/** Device facts, links, dialogs and the host's own web fetch; caller of the three library callbacks. */
public final class CreativeWrapper {
    private static final String CLASS = "com/tarvostudio/wrapper/CreativeWrapper";

    private CreativeWrapper() {}

    // --- called by the library ---

    public static boolean hasInternetAccess() {
        return Host.call(CLASS, "hasInternetAccess", "()Z").asBoolean(true);
    }

    // reduced-host: omit {
    public static String getUUID() {
        return Host.call(CLASS, "getUUID", "()Ljava/lang/String;").asString("5f2b7c1e-93a4-4d6b-8e0f-1a2b3c4d5e6f");
    }
    // reduced-host: }

    public static String getCountry() {
        return Host.call(CLASS, "getCountry", "()Ljava/lang/String;").asString("Indonesia");
    }

    public static void showToast(String text, int value) {
        Host.call(CLASS, "showToast", "(Ljava/lang/String;I)V", text, value);
    }

    public static void showMore() {
        Host.call(CLASS, "showMore", "()V");
    }

    public static void showRate() {
        Host.call(CLASS, "showRate", "()V");
    }

    public static void showMail() {
        Host.call(CLASS, "showMail", "()V");
    }

    public static boolean isAppInstalled(String packageName) {
        return Host.call(CLASS, "isAppInstalled", "(Ljava/lang/String;)Z", packageName).asBoolean(false);
    }

    public static void openOtherApp(String packageName) {
        Host.call(CLASS, "openOtherApp", "(Ljava/lang/String;)V", packageName);
    }

    /** A scripted body, else a real GET. */
    public static String getStringFromURL(String url) {
        var answer = Host.call(CLASS, "getStringFromURL", "(Ljava/lang/String;)Ljava/lang/String;", url);
        return answer.isScripted() ? answer.asString(null) : HttpFetch.get(url);
    }

    public static String getPackageName() {
        return Host.call(CLASS, "getPackageName", "()Ljava/lang/String;").asString("com.tarvostudio.tovikasayur");
    }

    public static void showLoadingDialog(String first, String second) {
        Host.call(CLASS, "showLoadingDialog", "(Ljava/lang/String;Ljava/lang/String;)V", first, second);
    }

    public static void hideLoadingDialog() {
        Host.call(CLASS, "hideLoadingDialog", "()V");
    }

    // reduced-host: omit {
    public static boolean isTablet() {
        return Host.call(CLASS, "isTablet", "()Z").asBoolean(false);
    }
    // reduced-host: }

    public static int getVersionSDK() {
        return Host.call(CLASS, "getVersionSDK", "()I").asInt(33);
    }

    // reduced-host: omit {
    public static float getAvailableMemory() {
        return Host.call(CLASS, "getAvailableMemory", "()F").asFloat(512.0f);
    }
    // reduced-host: }

    public static int getDeviceCapabilityCode() {
        return Host.call(CLASS, "getDeviceCapabilityCode", "()I").asInt(2);
    }

    public static void showDialogUpdate(boolean flag) {
        Host.call(CLASS, "showDialogUpdate", "(Z)V", flag);
    }

    public static void copyFileToSD(String path, String name) {
        Host.call(CLASS, "copyFileToSD", "(Ljava/lang/String;Ljava/lang/String;)V", path, name);
    }

    public static void exit() {
        Host.call(CLASS, "exit", "()V");
    }

    // --- the library's callbacks ---

    static native void onAppPaused();

    static native void onAppResumed();

    static native void onCopyFileToSDSuccess(String path);
}
