/*
 * Holds one process-wide set of transfer limits behind a mutex. Build settings and values from
 * setNetLimits both pass through clamped before they are stored, so readers find them in range.
 * Readers get a copy, which later changes do not touch.
 */
#include "platform/net/net_limits.h"

#include <algorithm>
#include <mutex>

#include "build_settings.h"

namespace eng {
namespace {

// Zero does not mean unlimited: a default-constructed NetLimits comes out with 1 ms time-outs, a 1
// byte body cap and no redirects.
NetLimits clamped(NetLimits limits) {
    using std::chrono::milliseconds;
    using std::chrono::seconds;
    limits.connectTimeout = std::max(limits.connectTimeout, milliseconds(1));
    limits.totalTimeout = std::max(limits.totalTimeout, milliseconds(1));
    limits.lowSpeedBytesPerSecond = std::max(limits.lowSpeedBytesPerSecond, 1L);
    limits.lowSpeedTime = std::max(limits.lowSpeedTime, seconds(1));
    limits.maxBodyBytes = std::max<uint64_t>(limits.maxBodyBytes, 1);
    // With the ceiling of 5, a wish for 20 gives 5 and -1 gives 0.
    limits.maxRedirects = std::clamp(limits.maxRedirects, 0, NetLimits::kRedirectCeiling);
    return limits;
}

struct LimitsState {
    std::mutex mutex;
    NetLimits limits = clamped(NetLimits::fromBuildSettings());
};

LimitsState& state() {
    static LimitsState* s = new LimitsState();  // never destroyed: transfers read it during exit
    return *s;
}

}  // namespace

NetLimits NetLimits::fromBuildSettings() {
    NetLimits limits;
    limits.connectTimeout = std::chrono::milliseconds(settings::kHttpConnectTimeoutMs);
    limits.totalTimeout = std::chrono::milliseconds(settings::kHttpTotalTimeoutMs);
    limits.lowSpeedBytesPerSecond = settings::kHttpLowSpeedBytesPerSecond;
    limits.lowSpeedTime = std::chrono::seconds(settings::kHttpLowSpeedSeconds);
    limits.maxBodyBytes = static_cast<uint64_t>(settings::kHttpMaxBodyBytes);
    limits.maxRedirects = settings::kHttpMaxRedirects;
    return limits;
}

NetLimits netLimits() {
    std::lock_guard lock(state().mutex);
    return state().limits;
}

void setNetLimits(const NetLimits& limits) {
    // Clamped before locking, so the mutex is held only for the assignment.
    const NetLimits safe = clamped(limits);
    std::lock_guard lock(state().mutex);
    state().limits = safe;
}

void resetNetLimits() { setNetLimits(NetLimits::fromBuildSettings()); }

}  // namespace eng
