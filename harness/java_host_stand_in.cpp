/*
 * Scripts and inspects a host written in Java, by calling static methods of its helper classes
 * through JNI. Most operations look their method up anew, convert the arguments, make the call and
 * then clear any Java exception, turning it into false, nullopt or an empty list. Answers are set
 * before the code under test runs, and the recorded calls are read back afterwards. Callback
 * threads and class loaders outlive a single call, so they are held by global references.
 */
#include "harness/java_host_stand_in.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <utility>

#include "java_host_settings.h"
#include "platform/base/log.h"
#include "platform/jni/jni_helper.h"
#include "platform/jni/local_ref.h"

namespace eng {
namespace {

// JNI class paths are written with slashes, not dots. The first four classes are called from here;
// kCreativeWrapper is only passed on as text, to name the class whose answers are scripted.
constexpr const char* kHost = "com/tarvostudio/standin/Host";
constexpr const char* kHttp = "com/tarvostudio/standin/HttpFetch";
constexpr const char* kCallbacks = "com/tarvostudio/standin/Callbacks";
constexpr const char* kLoader = "com/tarvostudio/standin/LibraryLoader";
constexpr const char* kCreativeWrapper = "com/tarvostudio/wrapper/CreativeWrapper";
constexpr const char* kText = "Ljava/lang/String;";

// One static method of the stand-in's own classes, looked up for one use.
struct StandInMethod {
    JNIEnv* env = nullptr;
    LocalRef<jclass> owner;
    jmethodID id = nullptr;

    // Without a VM no lookup is tried. The three members are set together, so a non-null id also
    // means that env and owner are filled in; callers test the object before they use either.
    StandInMethod(const char* classPath, const char* method, const std::string& signature) {
        JniMethodInfo info;
        if (JniHelper::javaVM() && JniHelper::getStaticMethodInfo(info, classPath, method, signature)) {
            env = info.env;
            owner = LocalRef<jclass>(env, info.classId);
            id = info.methodId;
        }
    }
    explicit operator bool() const { return id != nullptr; }

    // To be asked right after a Java call, since JNI forbids most further calls while an exception
    // is pending. True means there was one and the call's result must not be used. It needs a
    // method that was found, because env is null otherwise.
    bool failed(const char* what) const { return JniHelper::clearPendingException(env, std::string("stand-in ") + what); }
};

// Java strings for the arguments, null for nullopt.
class JavaTexts {
public:
    explicit JavaTexts(JNIEnv* env) : env_(env) {}
    // The returned handle is owned by refs_, so this object has to stay alive until the Java call
    // that uses the handle has returned. A null argument adds nothing to refs_.
    jstring add(std::optional<std::string_view> text) {
        if (!text) return nullptr;
        refs_.emplace_back(env_, JniHelper::newJavaString(env_, *text));
        return refs_.back().get();
    }

private:
    JNIEnv* env_;
    std::vector<LocalRef<jstring>> refs_;
};

// The signature must take exactly as many strings as there are texts, because the VM reads one
// jvalue for each parameter it declares and cannot check the array's length. False covers both a
// method that was not found and one that threw.
bool callVoid(const char* classPath, const char* method, const std::string& signature,
              const std::vector<std::optional<std::string_view>>& texts) {
    StandInMethod m(classPath, method, signature);
    if (!m) return false;
    JavaTexts javaTexts(m.env);
    std::vector<jvalue> args(texts.size());
    for (size_t i = 0; i < texts.size(); ++i) args[i].l = javaTexts.add(texts[i]);
    m.env->CallStaticVoidMethodA(m.owner.get(), m.id, args.data());
    return !m.failed(method);
}

// Builds the signature of a void method that takes only strings: 2 gives
// "(Ljava/lang/String;Ljava/lang/String;)V".
std::string scriptSignature(int texts) {
    std::string signature = "(";
    for (int i = 0; i < texts; ++i) signature += kText;
    return signature + ")V";
}

// A nullopt answer reaches Java as null, which keeps it distinct from an empty string.
bool script(std::string_view classPath, std::string_view method, std::string_view signature,
            std::optional<std::string_view> answer) {
    return callVoid(kHost, "setAnswer", scriptSignature(4), {classPath, method, signature, answer});
}

// A null array, an empty one and a failed read all give an empty string; a caller that must tell
// null apart has to check before calling.
std::u32string codePointsFrom(JNIEnv* env, jintArray array) {
    std::u32string out;
    if (!array) return out;
    const jsize length = env->GetArrayLength(array);
    std::vector<jint> values(static_cast<size_t>(length));
    if (length > 0) env->GetIntArrayRegion(array, 0, length, values.data());
    if (JniHelper::clearPendingException(env, "while reading code points")) return {};
    for (jint v : values) out.push_back(static_cast<char32_t>(v));
    return out;
}

// An exception while fetching an element ends the loop, and the strings read up to then are still
// returned.
std::vector<std::string> stringArray(JNIEnv* env, jobjectArray array) {
    std::vector<std::string> out;
    if (!array) return out;
    const jsize length = env->GetArrayLength(array);
    for (jsize i = 0; i < length; ++i) {
        LocalRef<jstring> item(env, static_cast<jstring>(env->GetObjectArrayElement(array, i)));
        if (JniHelper::clearPendingException(env, "while reading a Java array")) break;
        out.push_back(JniHelper::javaStringToUtf8(env, item.get()));
    }
    return out;
}

// Loaders of other host jars, opened once each and kept for the process.
std::mutex g_jarLoadersMutex;
// The map owns these global references and nothing in here deletes them, so callers must not
// delete the loader they are given.
std::map<std::string, jobject> g_jarLoaders;

// The lock is held while the jar is opened, so two threads asking for the same path cannot both
// open it. A failed opening returns before anything is stored, so the next request tries again.
jobject jarLoader(JNIEnv* env, const std::string& path) {
    std::lock_guard lock(g_jarLoadersMutex);
    if (auto it = g_jarLoaders.find(path); it != g_jarLoaders.end()) return it->second;
    StandInMethod open(kLoader, "openJar", "(Ljava/lang/String;)Ljava/lang/ClassLoader;");
    if (!open) return nullptr;
    LocalRef<jstring> javaPath(env, JniHelper::newJavaString(env, path));
    LocalRef<jobject> loader(env, env->CallStaticObjectMethod(open.owner.get(), open.id, javaPath.get()));
    if (open.failed("openJar") || !loader) return nullptr;
    // The loader comes back as a local reference, which is valid only on this thread and until the
    // native call ends; the map needs one that lasts.
    jobject global = env->NewGlobalRef(loader.get());
    g_jarLoaders[path] = global;
    return global;
}

}  // namespace

bool JavaHostStandIn::reset() { return callVoid(kHost, "reset", "()V", {}); }

bool JavaHostStandIn::setAnswer(std::string_view classPath, std::string_view method, std::string_view signature,
                                std::optional<std::string_view> answer) {
    return script(classPath, method, signature, answer);
}

// The text travels as an int array without passing through UTF-8, so even a lone surrogate such as
// 0xD800 arrives in Java as the int 55296. Each JNI step is checked before the next, as none may
// run with an exception pending.
bool JavaHostStandIn::setAnswerCodePoints(std::string_view classPath, std::string_view method,
                                          std::string_view signature, const std::u32string& codePoints) {
    StandInMethod m(kHost, "setAnswerCodePoints", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;[I)V");
    if (!m) return false;
    JavaTexts texts(m.env);
    LocalRef<jintArray> array(m.env, m.env->NewIntArray(static_cast<jsize>(codePoints.size())));
    if (m.failed("code points") || !array) return false;
    std::vector<jint> values(codePoints.begin(), codePoints.end());
    m.env->SetIntArrayRegion(array.get(), 0, static_cast<jsize>(values.size()), values.data());
    if (m.failed("code points")) return false;
    jvalue args[4];
    args[0].l = texts.add(classPath);
    args[1].l = texts.add(method);
    args[2].l = texts.add(signature);
    args[3].l = array.get();
    m.env->CallStaticVoidMethodA(m.owner.get(), m.id, args);
    return !m.failed("setAnswerCodePoints");
}

bool JavaHostStandIn::setThrow(std::string_view classPath, std::string_view method, std::string_view signature,
                               std::string_view message) {
    return callVoid(kHost, "setThrow", scriptSignature(4), {classPath, method, signature, message});
}

bool JavaHostStandIn::clearAnswer(std::string_view classPath, std::string_view method, std::string_view signature) {
    return callVoid(kHost, "clearAnswer", scriptSignature(3), {classPath, method, signature});
}

bool JavaHostStandIn::setPackageName(std::optional<std::string_view> name) {
    return script(kCreativeWrapper, "getPackageName", "()Ljava/lang/String;", name);
}

// Answers are sent as text whatever the method returns, so a boolean goes as "true" or "false" and
// the "()Z" signature tells what it stands for.
bool JavaHostStandIn::setTablet(bool tablet) {
    return script(kCreativeWrapper, "isTablet", "()Z", tablet ? "true" : "false");
}

bool JavaHostStandIn::setInternet(bool online) {
    return script(kCreativeWrapper, "hasInternetAccess", "()Z", online ? "true" : "false");
}

bool JavaHostStandIn::setCountry(std::optional<std::string_view> country) {
    return script(kCreativeWrapper, "getCountry", "()Ljava/lang/String;", country);
}

bool JavaHostStandIn::setUuid(std::optional<std::string_view> uuid) {
    return script(kCreativeWrapper, "getUUID", "()Ljava/lang/String;", uuid);
}

bool JavaHostStandIn::setUrlBody(std::optional<std::string_view> body) {
    return script(kCreativeWrapper, "getStringFromURL", "(Ljava/lang/String;)Ljava/lang/String;", body);
}

bool JavaHostStandIn::setHttpLimits(std::chrono::milliseconds connect, std::chrono::milliseconds read,
                                    std::chrono::milliseconds total, int maxBodyBytes) {
    StandInMethod m(kHttp, "setLimits", "(IIII)V");
    if (!m) return false;
    // Java takes the limits as 32-bit ints. Thirty days are 2592000000 ms, which the cast alone
    // would turn into a negative number; the clamp sends 2147483647 instead.
    const auto clampMs = [](std::chrono::milliseconds ms) {
        return static_cast<jint>(std::min<long long>(ms.count(), 0x7fffffff));
    };
    m.env->CallStaticVoidMethod(m.owner.get(), m.id, clampMs(connect), clampMs(read), clampMs(total),
                                static_cast<jint>(maxBodyBytes));
    return !m.failed("setLimits");
}

bool JavaHostStandIn::setRecording(bool on) {
    StandInMethod m(kHost, "setRecording", "(Z)V");
    if (!m) return false;
    m.env->CallStaticVoidMethod(m.owner.get(), m.id, on ? JNI_TRUE : JNI_FALSE);
    return !m.failed("setRecording");
}

// Each record is a string array whose position decides the meaning of a field. An empty list can
// mean that nothing was recorded or that the record could not be read, and a record that cannot be
// fetched ends the list early.
std::vector<JavaHostCall> JavaHostStandIn::calls() {
    std::vector<JavaHostCall> out;
    StandInMethod m(kHost, "recordedCalls", "()[[Ljava/lang/String;");
    if (!m) return out;
    JNIEnv* env = m.env;
    LocalRef<jobjectArray> records(env, static_cast<jobjectArray>(env->CallStaticObjectMethod(m.owner.get(), m.id)));
    if (m.failed("recordedCalls") || !records) return out;
    const jsize count = env->GetArrayLength(records.get());
    out.reserve(static_cast<size_t>(count));
    for (jsize i = 0; i < count; ++i) {
        LocalRef<jobjectArray> record(env, static_cast<jobjectArray>(env->GetObjectArrayElement(records.get(), i)));
        if (JniHelper::clearPendingException(env, "while reading the host record") || !record) break;
        const jsize fields = env->GetArrayLength(record.get());
        JavaHostCall call;
        for (jsize f = 0; f < fields; ++f) {
            LocalRef<jstring> field(env, static_cast<jstring>(env->GetObjectArrayElement(record.get(), f)));
            if (JniHelper::clearPendingException(env, "while reading the host record")) break;
            std::optional<std::string> text;
            if (field) text = JniHelper::javaStringToUtf8(env, field.get());
            // Fields 0 to 3 are fixed and the rest are arguments, so a record of six fields
            // describes a call with two arguments. A null in a fixed field becomes an empty
            // string, while a null argument stays nullopt.
            switch (f) {
                case 0: call.classPath = text.value_or(""); break;
                case 1: call.method = text.value_or(""); break;
                case 2: call.signature = text.value_or(""); break;
                case 3: call.thread = text.value_or(""); break;
                default: call.arguments.push_back(std::move(text)); break;
            }
        }
        out.push_back(std::move(call));
    }
    return out;
}

bool JavaHostStandIn::clearCalls() { return callVoid(kHost, "clearCalls", "()V", {}); }

// Gives nullopt when the method is missing, throws or returns null; an argument that is an empty
// text gives an empty string instead.
std::optional<std::u32string> JavaHostStandIn::recordedArgumentCodePoints(size_t call, size_t argument) {
    StandInMethod m(kHost, "recordedArgumentCodePoints", "(II)[I");
    if (!m) return std::nullopt;
    LocalRef<jintArray> points(m.env, static_cast<jintArray>(m.env->CallStaticObjectMethod(
                                          m.owner.get(), m.id, static_cast<jint>(call), static_cast<jint>(argument))));
    if (m.failed("recordedArgumentCodePoints") || !points) return std::nullopt;
    return codePointsFrom(m.env, points.get());
}

// False can also mean that the question could not be asked, so it is no proof that the thread has
// ended.
bool JavaHostStandIn::isJavaThreadAlive(std::string_view name) {
    StandInMethod m(kHost, "isThreadAlive", "(Ljava/lang/String;)Z");
    if (!m) return false;
    JavaTexts texts(m.env);
    const jboolean alive = m.env->CallStaticBooleanMethod(m.owner.get(), m.id, texts.add(name));
    return !m.failed("isThreadAlive") && alive == JNI_TRUE;
}

// Packs the callbacks into an array of string arrays, one row each and in the given order, and
// passes it to Java in a single call that returns the thread. Any failure while building the plan
// returns before that call, so a partial plan is never started.
std::optional<JavaCallbackThread> JavaHostStandIn::startCallbacks(const std::vector<HostCallback>& callbacks) {
    StandInMethod m(kCallbacks, "start", "([[Ljava/lang/String;)Ljava/lang/Thread;");
    if (!m) return std::nullopt;
    JNIEnv* env = m.env;
    LocalRef<jclass> stringClass(env, env->FindClass("java/lang/String"));
    // FindClass takes an array class in descriptor form, with the bracket, the L and the
    // semicolon, unlike the plain path used for String above.
    LocalRef<jclass> rowClass(env, env->FindClass("[Ljava/lang/String;"));
    if (m.failed("callback plan") || !stringClass || !rowClass) return std::nullopt;
    LocalRef<jobjectArray> plan(env, env->NewObjectArray(static_cast<jsize>(callbacks.size()), rowClass.get(), nullptr));
    if (m.failed("callback plan") || !plan) return std::nullopt;
    const auto put = [&](jobjectArray array, jsize index, jobject value) {
        env->SetObjectArrayElement(array, index, value);
        return !m.failed("callback plan");
    };
    for (size_t i = 0; i < callbacks.size(); ++i) {
        const HostCallback& callback = callbacks[i];
        // The row's width tells whether there is an argument: two strings mean none, while three
        // with a null last mean that the argument is null.
        const jsize width = callback.hasArgument ? 3 : 2;
        LocalRef<jobjectArray> row(env, env->NewObjectArray(width, stringClass.get(), nullptr));
        if (m.failed("callback plan") || !row) return std::nullopt;
        JavaTexts texts(env);
        if (!put(row.get(), 0, texts.add(callback.classPath)) || !put(row.get(), 1, texts.add(callback.method))) {
            return std::nullopt;
        }
        if (callback.hasArgument) {
            std::optional<std::string_view> argument;
            if (callback.argument) argument = *callback.argument;
            if (!put(row.get(), 2, texts.add(argument))) return std::nullopt;
        }
        if (!put(plan.get(), static_cast<jsize>(i), row.get())) return std::nullopt;
    }
    LocalRef<jobject> thread(env, env->CallStaticObjectMethod(m.owner.get(), m.id, plan.get()));
    if (m.failed("start") || !thread) return std::nullopt;
    // The local reference ends with this function, so the returned object makes a global one of
    // its own.
    return JavaCallbackThread(thread.get());
}

// An empty list means either that there were no failures or that they could not be fetched.
std::vector<std::string> JavaHostStandIn::callbackFailures() {
    StandInMethod m(kCallbacks, "failures", "()[Ljava/lang/String;");
    if (!m) return {};
    LocalRef<jobjectArray> list(m.env, static_cast<jobjectArray>(m.env->CallStaticObjectMethod(m.owner.get(), m.id)));
    if (m.failed("failures")) return {};
    return stringArray(m.env, list.get());
}

bool JavaHostStandIn::clearCallbackFailures() { return callVoid(kCallbacks, "clearFailures", "()V", {}); }

// Without an environment or a thread the handle stays null, and the object then counts as a thread
// that has already ended: join gives true and isAlive gives false.
JavaCallbackThread::JavaCallbackThread(jobject thread) : thread_(nullptr) {
    if (JNIEnv* env = JniHelper::env(); env && thread) thread_ = env->NewGlobalRef(thread);
}

// The source is left with a null handle, so its destructor does not delete the reference that now
// belongs to this object.
JavaCallbackThread::JavaCallbackThread(JavaCallbackThread&& other) noexcept
    : thread_(std::exchange(other.thread_, nullptr)) {}

JavaCallbackThread::~JavaCallbackThread() {
    if (!thread_) return;
    if (JNIEnv* env = JniHelper::env()) env->DeleteGlobalRef(thread_);
}

// False means that the thread was not reported as done within the limit, or that the question
// itself failed.
bool JavaCallbackThread::join(std::chrono::milliseconds limit) {
    if (!thread_) return true;
    StandInMethod m(kCallbacks, "join", "(Ljava/lang/Thread;J)Z");
    if (!m) return false;
    const jboolean done = m.env->CallStaticBooleanMethod(m.owner.get(), m.id, thread_, static_cast<jlong>(limit.count()));
    return !m.failed("join") && done == JNI_TRUE;
}

bool JavaCallbackThread::isAlive() {
    if (!thread_) return false;
    JNIEnv* env = JniHelper::env();
    if (!env) return false;
    LocalRef<jclass> threadClass(env, env->FindClass("java/lang/Thread"));
    // The method lookup is skipped if the class was not found, as an exception is then pending.
    // The next line clears that exception before it looks at the id, so it is removed on the
    // failing path too.
    jmethodID alive = threadClass ? env->GetMethodID(threadClass.get(), "isAlive", "()Z") : nullptr;
    if (JniHelper::clearPendingException(env, "while asking a Java thread") || !alive) return false;
    const jboolean answer = env->CallBooleanMethod(thread_, alive);
    return !JniHelper::clearPendingException(env, "while asking a Java thread") && answer == JNI_TRUE;
}

// Without a VM or a usable jar the scope stays closed: the current class loader is left alone and
// the destructor does nothing. Only the jar failure is logged.
ScopedHostClassSet::ScopedHostClassSet(const std::string& jarPath) {
    JNIEnv* env = JniHelper::javaVM() ? JniHelper::env() : nullptr;
    if (!env) return;
    jobject loader = jarLoader(env, jarPath);
    if (!loader) {
        logError("jni", "cannot open the host classes of " + jarPath);
        return;
    }
    previous_ = JniHelper::exchangeClassLoader(env, loader);
    open_ = true;
}

// Puts back the loader that was current when the scope opened. Nested scopes must therefore end in
// reverse order, or an outer one would restore its loader while an inner one is still in use.
ScopedHostClassSet::~ScopedHostClassSet() {
    if (!open_) return;
    JNIEnv* env = JniHelper::env();
    if (!env) return;
    jobject replaced = JniHelper::exchangeClassLoader(env, previous_);
    // Both references are released only after the exchange, so previous_ is still valid when it is
    // handed over. Either may be null, when no loader was set.
    if (replaced) env->DeleteGlobalRef(replaced);
    if (previous_) env->DeleteGlobalRef(previous_);
}

std::string reducedJavaHostJar() { return settings::kReducedJavaHostJar; }

}  // namespace eng
