#pragma once
// Control of the Java stand-in host from the native side (tests and the
// runners): scripted answers, the record of the calls it received (class,
// method, signature, thread, arguments) and callbacks made from a Java thread
// of its own. Talks to whichever host class set lookups currently go to.
// Every function is safe from any thread; without a running host each does
// nothing and reports false or nothing.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <jni.h>

namespace eng {

struct JavaHostCall {
    std::string classPath;
    std::string method;
    std::string signature;
    std::string thread;  // the Java name of the calling thread
    std::vector<std::optional<std::string>> arguments;  // nullopt: a null string
};

// A callback the stand-in makes: a static native method of a host class,
// with no argument or with one text argument (nullopt: a null string).
struct HostCallback {
    std::string classPath;
    std::string method;
    bool hasArgument = false;
    std::optional<std::string> argument;
};

class JavaCallbackThread;

class JavaHostStandIn {
public:
    JavaHostStandIn() = delete;

    // Forgets every script and recorded call.
    static bool reset();

    // The method answers this text (nullopt: a null string); texts are also
    // parsed as booleans ("true"), integers and floats for those methods.
    static bool setAnswer(std::string_view classPath, std::string_view method, std::string_view signature,
                          std::optional<std::string_view> answer);
    // The answer is built by Java from these code points (for tests of the
    // library's own text conversion).
    static bool setAnswerCodePoints(std::string_view classPath, std::string_view method, std::string_view signature,
                                    const std::u32string& codePoints);
    static bool setThrow(std::string_view classPath, std::string_view method, std::string_view signature,
                         std::string_view message);
    static bool clearAnswer(std::string_view classPath, std::string_view method, std::string_view signature);

    // The usual settings, each a script of one CreativeWrapper method.
    static bool setPackageName(std::optional<std::string_view> name);
    static bool setTablet(bool tablet);
    static bool setInternet(bool online);
    static bool setCountry(std::optional<std::string_view> country);
    static bool setUuid(std::optional<std::string_view> uuid);
    // A fixed body for every getStringFromURL, in place of the real fetch.
    static bool setUrlBody(std::optional<std::string_view> body);
    // Limits of the real fetch (http and https only).
    static bool setHttpLimits(std::chrono::milliseconds connect, std::chrono::milliseconds read,
                              std::chrono::milliseconds total, int maxBodyBytes);

    static bool setRecording(bool on);
    static std::vector<JavaHostCall> calls();
    static bool clearCalls();
    // The code points Java holds for one argument of a recorded call.
    static std::optional<std::u32string> recordedArgumentCodePoints(size_t call, size_t argument);

    // Whether the VM has a live thread of this name (a thread attached from
    // native code stays one until it is detached).
    static bool isJavaThreadAlive(std::string_view name);

    // Starts a Java thread that makes these callbacks in order.
    static std::optional<JavaCallbackThread> startCallbacks(const std::vector<HostCallback>& callbacks);
    // Callbacks that could not be made (not bound, or they threw), since the last clear.
    static std::vector<std::string> callbackFailures();
    static bool clearCallbackFailures();
};

class JavaCallbackThread {
public:
    explicit JavaCallbackThread(jobject thread);  // takes a global reference
    JavaCallbackThread(JavaCallbackThread&& other) noexcept;
    JavaCallbackThread& operator=(JavaCallbackThread&&) = delete;
    JavaCallbackThread(const JavaCallbackThread&) = delete;
    JavaCallbackThread& operator=(const JavaCallbackThread&) = delete;
    ~JavaCallbackThread();

    // Waits at most `limit`; true once the thread has finished.
    bool join(std::chrono::milliseconds limit);
    bool isAlive();

private:
    jobject thread_;
};

// While it lives, every class lookup (bridge calls and the stand-in
// controls alike) goes to the classes of another jar, such as the reduced
// host that lacks chosen classes and methods. Native callbacks of those
// classes are not bound.
class ScopedHostClassSet {
public:
    explicit ScopedHostClassSet(const std::string& jarPath);
    ~ScopedHostClassSet();
    ScopedHostClassSet(const ScopedHostClassSet&) = delete;
    ScopedHostClassSet& operator=(const ScopedHostClassSet&) = delete;

    bool isOpen() const { return open_; }

private:
    jobject previous_ = nullptr;
    bool open_ = false;
};

// The jar of the reduced host, built beside the full one.
std::string reducedJavaHostJar();

}  // namespace eng
