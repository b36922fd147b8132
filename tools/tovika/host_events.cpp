#include "host_events.h"

#include <dlfcn.h>

#include <chrono>

#include "harness/java_host_start.h"
#include "harness/java_host_stand_in.h"

namespace tovika {
namespace {

constexpr const char* kWrapper = "com/tarvostudio/wrapper/CreativeWrapper";
// The same entries by their exported names, for a library loaded without the VM.
constexpr const char* kPausedEntry = "Java_com_tarvostudio_wrapper_CreativeWrapper_onAppPaused";
constexpr const char* kResumedEntry = "Java_com_tarvostudio_wrapper_CreativeWrapper_onAppResumed";
constexpr auto kCallbackWait = std::chrono::seconds(10);

using NativeEntry = void (*)(void* env, void* wrapperClass);

eng::Status callDirectly(const char* name) {
    void* symbol = dlsym(RTLD_DEFAULT, name);
    if (!symbol) return eng::Status::refused(std::string("the library has no host callback ") + name);
    // Neither entry reads its JNI arguments.
    reinterpret_cast<NativeEntry>(symbol)(nullptr, nullptr);
    return eng::Status::done();
}

}  // namespace

eng::Status sendHostEvent(HostEvent event) {
    const bool paused = event == HostEvent::Paused;
    if (!eng::isJavaHostRunning()) return callDirectly(paused ? kPausedEntry : kResumedEntry);
    // As on the device: the host's own Java thread calls the library, and the runner waits for it.
    eng::JavaHostStandIn::clearCallbackFailures();
    auto thread = eng::JavaHostStandIn::startCallbacks({{kWrapper, paused ? "onAppPaused" : "onAppResumed", false, {}}});
    if (!thread || !thread->join(kCallbackWait)) {
        return eng::Status::refused(std::string("the host's ") + (paused ? "paused" : "resumed") +
                                    " callback did not finish");
    }
    const std::vector<std::string> failures = eng::JavaHostStandIn::callbackFailures();
    if (!failures.empty()) return eng::Status::refused("host callback failed: " + failures.front());
    return eng::Status::done();
}

}  // namespace tovika
