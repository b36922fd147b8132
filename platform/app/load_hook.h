#pragma once
// The game's hook, called once the library is loaded, with the JNI
// environment of the loading thread (null when no Java VM is involved).

#include <jni.h>

void onLibraryLoaded(JNIEnv* env);
