// The VM's load callback: runs when the Java host loads the library
// (System.load), before any host callback or bridge call.

#include <jni.h>

#include "platform/app/load_hook.h"
#include "platform/base/game_names.h"
#include "platform/base/log.h"
#include "platform/jni/jni_helper.h"

// The game defines the hook; a program without the game (a platform test)
// links without it.
extern void onLibraryLoaded(JNIEnv* env) __attribute__((weak));

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    eng::JniHelper::setJavaVM(vm);
    JNIEnv* env = eng::JniHelper::env();
    if (!env) return JNI_ERR;
    eng::JniHelper::captureClassLoader(env, eng::gameNames().jniAnchorClass);
    if (onLibraryLoaded) {
        onLibraryLoaded(env);
    } else {
        eng::logWarning("jni", "library loaded without a game load hook");
    }
    return JNI_VERSION_1_6;
}
