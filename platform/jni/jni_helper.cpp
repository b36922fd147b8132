#include "platform/jni/jni_helper.h"

#include <pthread.h>

#include <atomic>
#include <mutex>

#include "platform/base/log.h"
#include "platform/jni/local_ref.h"
#include "platform/jni/utf16.h"

namespace eng {
namespace {

constexpr const char* kTag = "jni";

static_assert(sizeof(jchar) == sizeof(char16_t), "Java characters are UTF-16 code units");

std::atomic<JavaVM*> g_vm{nullptr};
std::atomic<int> g_attachedThreads{0};

// Holds, for each thread attached here, the VM to detach it from. Its
// destructor runs when such a thread ends.
pthread_key_t g_detachKey;
std::once_flag g_detachKeyOnce;

void detachEndingThread(void* value) {
    auto* vm = static_cast<JavaVM*>(value);
    if (vm) vm->DetachCurrentThread();
}

pthread_key_t detachKey() {
    std::call_once(g_detachKeyOnce, [] { pthread_key_create(&g_detachKey, detachEndingThread); });
    return g_detachKey;
}

struct LoaderState {
    std::mutex mutex;
    jobject loader = nullptr;  // global reference
    jmethodID loadClass = nullptr;
};

LoaderState& loaderState() {
    static LoaderState* state = new LoaderState();  // never destroyed: threads may look up during exit
    return *state;
}

// Any exception pending is dropped without a word (used while describing one).
void dropPendingException(JNIEnv* env) {
    if (env->ExceptionCheck()) env->ExceptionClear();
}

std::string callStringMethod(JNIEnv* env, jobject object, const char* classPath, const char* method) {
    LocalRef<jclass> owner(env, env->FindClass(classPath));
    if (!owner) {
        dropPendingException(env);
        return {};
    }
    jmethodID id = env->GetMethodID(owner.get(), method, "()Ljava/lang/String;");
    if (!id) {
        dropPendingException(env);
        return {};
    }
    LocalRef<jstring> text(env, static_cast<jstring>(env->CallObjectMethod(object, id)));
    if (env->ExceptionCheck()) {
        dropPendingException(env);
        return {};
    }
    return JniHelper::javaStringToUtf8(env, text.get());
}

// "class: message" of a throwable, as far as Java will tell.
std::string describeThrowable(JNIEnv* env, jthrowable throwable) {
    LocalRef<jclass> type(env, env->GetObjectClass(throwable));
    std::string name = callStringMethod(env, type.get(), "java/lang/Class", "getName");
    if (name.empty()) name = "a Java exception";
    LocalRef<jclass> throwableClass(env, env->FindClass("java/lang/Throwable"));
    if (!throwableClass) {
        dropPendingException(env);
        return name;
    }
    jmethodID getMessage = env->GetMethodID(throwableClass.get(), "getMessage", "()Ljava/lang/String;");
    if (!getMessage) {
        dropPendingException(env);
        return name;
    }
    LocalRef<jstring> message(env, static_cast<jstring>(env->CallObjectMethod(throwable, getMessage)));
    if (env->ExceptionCheck()) {
        dropPendingException(env);
        return name;
    }
    if (!message) return name;
    return name + ": " + JniHelper::javaStringToUtf8(env, message.get());
}

std::string dotted(std::string_view classPath) {
    std::string name(classPath);
    for (char& c : name) {
        if (c == '/') c = '.';
    }
    return name;
}

// A local reference to the loader in use, or null when there is none.
jobject currentLoader(JNIEnv* env, jmethodID& loadClass) {
    LoaderState& state = loaderState();
    std::lock_guard lock(state.mutex);
    loadClass = state.loadClass;
    return state.loader ? env->NewLocalRef(state.loader) : nullptr;
}

}  // namespace

void JniHelper::setJavaVM(JavaVM* vm) {
    detachKey();
    g_vm.store(vm);
}

JavaVM* JniHelper::javaVM() { return g_vm.load(); }

JNIEnv* JniHelper::env() {
    JavaVM* vm = g_vm.load();
    if (!vm) {
        logError(kTag, "no Java VM: the library has not been loaded by a Java host");
        return nullptr;
    }
    JNIEnv* env = nullptr;
    const jint state = vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    if (state == JNI_OK) return env;
    if (state != JNI_EDETACHED) {
        logError(kTag, "the Java VM refused an environment (JNI version 1.6 not supported)");
        return nullptr;
    }
    std::string name = "tovika-native-" + std::to_string(g_attachedThreads.fetch_add(1) + 1);
    JavaVMAttachArgs args{JNI_VERSION_1_6, name.data(), nullptr};
    if (vm->AttachCurrentThread(reinterpret_cast<void**>(&env), &args) != JNI_OK || !env) {
        logError(kTag, "could not attach this thread to the Java VM");
        return nullptr;
    }
    pthread_setspecific(detachKey(), vm);
    return env;
}

bool JniHelper::isThreadAttachedHere() { return g_vm.load() && pthread_getspecific(detachKey()) != nullptr; }

bool JniHelper::captureClassLoader(JNIEnv* env, std::string_view anchorClassPath) {
    if (!env) return false;
    LocalRef<jobject> loader;
    LocalRef<jclass> anchor(env, env->FindClass(std::string(anchorClassPath).c_str()));
    if (anchor) {
        LocalRef<jclass> classClass(env, env->FindClass("java/lang/Class"));
        jmethodID getClassLoader =
            classClass ? env->GetMethodID(classClass.get(), "getClassLoader", "()Ljava/lang/ClassLoader;") : nullptr;
        if (getClassLoader) loader = LocalRef<jobject>(env, env->CallObjectMethod(anchor.get(), getClassLoader));
        clearPendingException(env, "while asking for the application's class loader");
    } else {
        clearPendingException(env, "while finding " + std::string(anchorClassPath));
        logWarning(kTag, "no " + std::string(anchorClassPath) + " at load time; using the thread's context class loader");
        LocalRef<jclass> threadClass(env, env->FindClass("java/lang/Thread"));
        jmethodID current =
            threadClass ? env->GetStaticMethodID(threadClass.get(), "currentThread", "()Ljava/lang/Thread;") : nullptr;
        jmethodID contextLoader =
            threadClass ? env->GetMethodID(threadClass.get(), "getContextClassLoader", "()Ljava/lang/ClassLoader;")
                        : nullptr;
        if (current && contextLoader) {
            LocalRef<jobject> thread(env, env->CallStaticObjectMethod(threadClass.get(), current));
            if (thread) loader = LocalRef<jobject>(env, env->CallObjectMethod(thread.get(), contextLoader));
        }
        clearPendingException(env, "while asking for the context class loader");
    }
    if (!loader) {
        logError(kTag, "no class loader captured; classes are looked up from the calling thread");
        return false;
    }
    jobject previous = exchangeClassLoader(env, loader.get());
    if (previous) env->DeleteGlobalRef(previous);
    return true;
}

jobject JniHelper::exchangeClassLoader(JNIEnv* env, jobject loader) {
    if (!env) return nullptr;
    jobject global = nullptr;
    jmethodID loadClass = nullptr;
    if (loader) {
        LocalRef<jclass> loaderClass(env, env->FindClass("java/lang/ClassLoader"));
        if (loaderClass) {
            loadClass = env->GetMethodID(loaderClass.get(), "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
        }
        if (clearPendingException(env, "while finding ClassLoader.loadClass") || !loadClass) return nullptr;
        global = env->NewGlobalRef(loader);
    }
    LoaderState& state = loaderState();
    std::lock_guard lock(state.mutex);
    jobject previous = state.loader;
    state.loader = global;
    state.loadClass = loadClass;
    return previous;
}

jclass JniHelper::findClass(JNIEnv* env, std::string_view classPath) {
    if (!env) return nullptr;
    jmethodID loadClass = nullptr;
    LocalRef<jobject> loader(env, currentLoader(env, loadClass));
    if (!loader) {
        jclass found = env->FindClass(std::string(classPath).c_str());
        if (clearPendingException(env, "while finding class " + std::string(classPath))) return nullptr;
        return found;
    }
    LocalRef<jstring> name(env, newJavaString(env, dotted(classPath)));
    if (!name) return nullptr;
    jobject found = env->CallObjectMethod(loader.get(), loadClass, name.get());
    if (clearPendingException(env, "while finding class " + std::string(classPath))) return nullptr;
    return static_cast<jclass>(found);
}

bool JniHelper::getStaticMethodInfo(JniMethodInfo& info, std::string_view classPath, std::string_view method,
                                    std::string_view signature) {
    info = {};
    const auto fail = [&] {
        logError(kTag, "static method not found: " + std::string(classPath) + "." + std::string(method) + " " +
                           std::string(signature));
        return false;
    };
    JNIEnv* env = JniHelper::env();
    if (!env) return fail();
    LocalRef<jclass> owner(env, findClass(env, classPath));
    if (!owner) return fail();
    jmethodID id = env->GetStaticMethodID(owner.get(), std::string(method).c_str(), std::string(signature).c_str());
    if (clearPendingException(env, "while looking up " + std::string(method) + " " + std::string(signature)) || !id) {
        return fail();
    }
    info.env = env;
    info.classId = owner.release();
    info.methodId = id;
    return true;
}

jstring JniHelper::newJavaString(JNIEnv* env, std::string_view utf8) {
    if (!env) return nullptr;
    const std::u16string units = utf8ToUtf16(utf8);
    jstring text = env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
    if (clearPendingException(env, "while making a Java string")) return nullptr;
    return text;
}

std::string JniHelper::javaStringToUtf8(JNIEnv* env, jstring text) {
    if (!env || !text) return {};
    const jsize length = env->GetStringLength(text);
    std::u16string units(static_cast<size_t>(length), u'\0');
    if (length > 0) env->GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(units.data()));
    if (clearPendingException(env, "while reading a Java string")) return {};
    return utf16ToUtf8(units);
}

bool JniHelper::clearPendingException(JNIEnv* env, std::string_view context) {
    if (!env || !env->ExceptionCheck()) return false;
    LocalRef<jthrowable> throwable(env, env->ExceptionOccurred());
    env->ExceptionClear();
    const std::string what = throwable ? describeThrowable(env, throwable.get()) : "a Java exception";
    logError(kTag, what + " (" + std::string(context) + ")");
    return true;
}

}  // namespace eng
