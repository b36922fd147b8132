#include "host_call_times.h"

#include "platform/base/engine_time.h"
#include "platform/jni/host_call_log.h"

namespace tovika {

HostCallTimes& HostCallTimes::instance() {
    static HostCallTimes times;
    return times;
}

void HostCallTimes::stamp() {
    const size_t count = eng::hostCallLog().size();
    if (count < times_.size()) {
        // The record dropped its oldest half: keep the times of what is left.
        times_.erase(times_.begin(), times_.begin() + static_cast<std::ptrdiff_t>(times_.size() - count));
    }
    times_.resize(count, eng::EngineTime::now());
}

double HostCallTimes::timeOf(size_t index) const {
    return index < times_.size() ? times_[index] : eng::EngineTime::now();
}

}  // namespace tovika
