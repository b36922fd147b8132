#pragma once
// One synchronous call of a static method of the host, on the calling thread:
// look the method up by class path, name and signature, convert the
// arguments, call, convert the result, release every reference. A method
// that cannot be found, or that throws, is logged and gives the empty result
// (false, 0, 0.0 or the empty text); the caller is not told otherwise.
// Nothing is cached between calls.
//
// The host is the Java VM unless a test puts another host in its place (the
// in-process fake host). Every call is recorded (host_call_log.h).

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/jni/host_value.h"

namespace eng {

struct HostCallRequest {
    std::string_view classPath;
    std::string_view method;
    std::string signature;
    std::vector<HostValue> arguments;
    HostType resultType = HostType::Void;
};

enum class HostCallOutcome { Returned, LookupFailed, Threw };

// Something that answers host calls. On failure it writes its own log lines.
class HostBackend {
public:
    virtual ~HostBackend() = default;
    virtual HostCallOutcome call(const HostCallRequest& request, HostValue& result) = 0;
};

// The Java VM's backend (the default host).
HostBackend& javaVmHost();

// Puts another host in place of the Java VM (null: the Java VM again).
void useHostBackend(HostBackend* backend);
HostBackend& currentHostBackend();

class ScopedHostBackend {
public:
    explicit ScopedHostBackend(HostBackend& backend);
    ~ScopedHostBackend();
    ScopedHostBackend(const ScopedHostBackend&) = delete;
    ScopedHostBackend& operator=(const ScopedHostBackend&) = delete;

private:
    HostBackend* previous_;
};

// Makes the call on the current host; the result always has the asked type.
HostValue callHost(const HostCallRequest& request);

namespace detail {

template <typename T>
inline constexpr bool kUnsupportedHostType = false;

template <typename T>
HostValue toHostArgument(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return value;
    } else if constexpr (std::is_same_v<T, int32_t>) {
        return value;
    } else if constexpr (std::is_convertible_v<const T&, const char*>) {
        const char* text = value;
        return std::string(text ? text : "");  // a null pointer passes as the empty text
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return std::string(std::string_view(value));
    } else {
        static_assert(kUnsupportedHostType<T>, "host arguments are texts, 32-bit integers and booleans");
    }
}

template <typename R>
constexpr HostType hostResultType() {
    if constexpr (std::is_void_v<R>) {
        return HostType::Void;
    } else if constexpr (std::is_same_v<R, bool>) {
        return HostType::Boolean;
    } else if constexpr (std::is_same_v<R, int32_t>) {
        return HostType::Int;
    } else if constexpr (std::is_same_v<R, float>) {
        return HostType::Float;
    } else if constexpr (std::is_same_v<R, std::string>) {
        return HostType::String;
    } else {
        static_assert(kUnsupportedHostType<R>, "host results are void, bool, int32_t, float and std::string");
    }
}

}  // namespace detail

// The signature is built from the argument and result types: const char*
// (or another text) "Ljava/lang/String;", int32_t "I", bool "Z"; results
// void "V", bool "Z", int32_t "I", float "F", std::string "Ljava/lang/String;".
template <typename Result = void, typename... Args>
Result callStaticMethod(std::string_view classPath, std::string_view method, const Args&... args) {
    HostCallRequest request{classPath, method, {}, {detail::toHostArgument(args)...},
                            detail::hostResultType<Result>()};
    request.signature = hostSignature(request.arguments, request.resultType);
    HostValue result = callHost(request);
    if constexpr (!std::is_void_v<Result>) return std::get<Result>(std::move(result));
}

}  // namespace eng
