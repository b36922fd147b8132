#include "platform/jni/host_call.h"

#include <atomic>
#include <thread>

#include "platform/base/log.h"
#include "platform/jni/host_call_log.h"

namespace eng {
namespace {
std::atomic<HostBackend*> g_backend{nullptr};
}  // namespace

void useHostBackend(HostBackend* backend) { g_backend.store(backend); }

HostBackend& currentHostBackend() {
    HostBackend* backend = g_backend.load();
    return backend ? *backend : javaVmHost();
}

ScopedHostBackend::ScopedHostBackend(HostBackend& backend) : previous_(g_backend.exchange(&backend)) {}
ScopedHostBackend::~ScopedHostBackend() { g_backend.store(previous_); }

HostValue callHost(const HostCallRequest& request) {
    HostValue result = emptyHostValue(request.resultType);
    HostCallOutcome outcome = currentHostBackend().call(request, result);
    if (outcome == HostCallOutcome::Returned && hostValueType(result) != request.resultType) {
        logError("jni", "host answered the wrong type for " + std::string(request.classPath) + "." +
                            std::string(request.method) + " " + request.signature);
        outcome = HostCallOutcome::Threw;
    }
    if (outcome != HostCallOutcome::Returned) result = emptyHostValue(request.resultType);
    recordHostCall({std::string(request.classPath), std::string(request.method), request.signature,
                    request.arguments, std::this_thread::get_id(), result, outcome});
    return result;
}

}  // namespace eng
