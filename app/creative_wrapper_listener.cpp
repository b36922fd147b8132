/*
 * Passes three calls from the Java class CreativeWrapper on to the engine, each exported function
 * handing over to one static method that stops or restarts frames and sound or shows a message.
 * The Java side finds the exported functions by names that spell out package, class and method, so
 * a rename on one side alone breaks the link.
 */
#include "app/creative_wrapper_listener.h"

#include "core/tarvo_audio.h"
#include "platform/jni/jni_helper.h"
#include "platform/scene/director.h"
#include "platform/system/message_box.h"

void CreativeWrapperListener::onAppPaused() {
    eng::Director::instance().stopAnimation();
    TarvoAudio::pauseAllEffects();
    if (TarvoAudio::isBackgroundMusicPlaying()) TarvoAudio::pauseBackgroundMusic();
}

void CreativeWrapperListener::onAppResumed() {
    eng::Director::instance().startAnimation();
    TarvoAudio::resumeAllEffects();
    TarvoAudio::resumeBackgroundMusic();
}

void CreativeWrapperListener::onCopyFileToSDSuccess(std::string path) {
    // The path is the whole message, never a format: a '%' in it shows as it is.
    eng::showMessageBox(path, "Screenshot Captured");
}

extern "C" {

JNIEXPORT void JNICALL Java_com_tarvostudio_wrapper_CreativeWrapper_onAppPaused(JNIEnv* /*env*/, jclass /*caller*/) {
    CreativeWrapperListener::onAppPaused();
}

JNIEXPORT void JNICALL Java_com_tarvostudio_wrapper_CreativeWrapper_onAppResumed(JNIEnv* /*env*/, jclass /*caller*/) {
    CreativeWrapperListener::onAppResumed();
}

JNIEXPORT void JNICALL Java_com_tarvostudio_wrapper_CreativeWrapper_onCopyFileToSDSuccess(JNIEnv* env, jclass /*caller*/,
                                                                                          jstring path) {
    // The Java string is converted here, where the calling thread's env is at hand; the method
    // sees plain UTF-8.
    CreativeWrapperListener::onCopyFileToSDSuccess(eng::JniHelper::javaStringToUtf8(env, path));
}

}  // extern "C"
