#pragma once
// An in-process host for screen tests that need no Java VM: a registry from
// (class path, method, signature) to a handler. Calls are recorded like those
// to the VM (host_call_log.h); a triple without a handler fails like a failed
// lookup (error lines, the last naming class path, method and signature,
// and the empty result). Put it in place with ScopedHostBackend.

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/jni/host_call.h"

namespace eng {

class FakeHost final : public HostBackend {
public:
    using Handler = std::function<HostValue(const std::vector<HostValue>& arguments)>;

    // The handler's result must have the call's result type (else the call fails, logged).
    void setHandler(std::string_view classPath, std::string_view method, std::string_view signature, Handler handler);
    // A handler that always gives `value` (std::monostate{} for a void method).
    void setAnswer(std::string_view classPath, std::string_view method, std::string_view signature, HostValue value);
    // The method "throws": logged as a Java exception would be, the empty result.
    void setThrow(std::string_view classPath, std::string_view method, std::string_view signature,
                  std::string message);
    void remove(std::string_view classPath, std::string_view method, std::string_view signature);
    void clear();

    HostCallOutcome call(const HostCallRequest& request, HostValue& result) override;

private:
    using Key = std::tuple<std::string, std::string, std::string>;
    struct Entry {
        Handler handler;
        std::string throwMessage;
        bool throws = false;
    };
    static Key key(std::string_view classPath, std::string_view method, std::string_view signature);

    std::mutex mutex_;
    std::map<Key, Entry> entries_;
};

}  // namespace eng
