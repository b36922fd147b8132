#include "platform/jni/host_call_log.h"

#include <atomic>

#include "platform/base/bounded_record.h"
#include "platform/base/engine_time.h"
#include "platform/base/process_state.h"

namespace eng {
namespace {

struct CallLog {
    std::atomic<HostCallRecording> recording{HostCallRecording::On};
    BoundedRecord<HostCallRecord> records{100000};
};

CallLog& callLog() {
    static CallLog* log = new CallLog();  // never destroyed: threads may call the host during exit
    return *log;
}

}  // namespace

void setHostCallRecording(HostCallRecording recording) { callLog().recording = recording; }

void recordHostCall(HostCallRecord record) {
    if (callLog().recording == HostCallRecording::Off) return;
    record.time = EngineTime::now();
    callLog().records.push(std::move(record));
}

std::vector<HostCallRecord> hostCallLog() { return callLog().records.snapshot(); }

void clearHostCallLog() { callLog().records.clear(); }

namespace {
[[maybe_unused]] const bool kRestarts = ProcessState::onRestart("host call log", [] {
    clearHostCallLog();
}, ProcessState::Stage::Records);
}  // namespace

}  // namespace eng
