#pragma once
// What the host tells the library through CreativeWrapper: the activity
// paused or resumed, and a screenshot copied to shared storage. Static only;
// runs on the host's thread, at any time after the library is loaded, in
// any order and any number of times.

#include <jni.h>

#include <string>

class CreativeWrapperListener {
public:
    CreativeWrapperListener() = delete;

    // Stops the frame loop and pauses the effects, and the music when it plays.
    static void onAppPaused();
    // Restarts the frame loop and resumes the effects and the music.
    static void onAppResumed();
    // Shows the copied file's path in the message box "Screenshot Captured".
    static void onCopyFileToSDSuccess(std::string path);
};

extern "C" {
JNIEXPORT void JNICALL Java_com_tarvostudio_wrapper_CreativeWrapper_onAppPaused(JNIEnv* env, jclass caller);
JNIEXPORT void JNICALL Java_com_tarvostudio_wrapper_CreativeWrapper_onAppResumed(JNIEnv* env, jclass caller);
JNIEXPORT void JNICALL Java_com_tarvostudio_wrapper_CreativeWrapper_onCopyFileToSDSuccess(JNIEnv* env, jclass caller,
                                                                                          jstring path);
}
