#pragma once
// The way into the Java VM. Keeps the VM; gives each thread its JNI
// environment, attaching it when needed and detaching, when it ends, every
// thread attached here (and no other); finds classes through the
// application's class loader, so lookups work on the library's own threads;
// looks up static methods; converts texts; reports Java exceptions. Safe from
// any thread. Failures are written to the log (tag "jni") and leave no Java
// exception pending.

#include <jni.h>

#include <string>
#include <string_view>

namespace eng {

struct JniMethodInfo {
    JNIEnv* env = nullptr;
    jclass classId = nullptr;  // a local reference the caller deletes
    jmethodID methodId = nullptr;
};

class JniHelper {
public:
    JniHelper() = delete;

    static void setJavaVM(JavaVM* vm);
    static JavaVM* javaVM();

    // The calling thread's environment, attaching the thread when it has none
    // yet; null (logged) without a VM or when attaching fails.
    static JNIEnv* env();
    // The calling thread was attached here, and will be detached when it ends.
    static bool isThreadAttachedHere();

    // Keeps, for every later lookup, the class loader of this class (the
    // application's). Without the class, the thread's context loader.
    static bool captureClassLoader(JNIEnv* env, std::string_view anchorClassPath);
    // Makes lookups go through `loader` (a new global reference is kept) and
    // gives back the loader used until now as a global reference the caller
    // owns (null when there was none). Null `loader`: lookups fall back to
    // the calling thread's own FindClass.
    static jobject exchangeClassLoader(JNIEnv* env, jobject loader);

    // A local reference to the class named by its path ("a/b/C"), or null
    // with the failure logged.
    static jclass findClass(JNIEnv* env, std::string_view classPath);

    // Static method lookup. On failure nothing is pending and error lines are
    // logged, the last naming class path, method and signature.
    static bool getStaticMethodInfo(JniMethodInfo& info, std::string_view classPath, std::string_view method,
                                    std::string_view signature);

    // UTF-8 to a new local Java string (any Unicode text); null on failure (logged).
    static jstring newJavaString(JNIEnv* env, std::string_view utf8);
    // A Java string as UTF-8; null gives the empty text.
    static std::string javaStringToUtf8(JNIEnv* env, jstring text);

    // When a Java exception is pending: clears it, logs its class and message
    // after `context`, and gives true.
    static bool clearPendingException(JNIEnv* env, std::string_view context);
};

}  // namespace eng
