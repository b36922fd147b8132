#include "platform/jni/host_call_log.h"

#include <mutex>

namespace eng {
namespace {

constexpr size_t kMaxRecords = 100000;

struct CallLog {
    std::mutex mutex;
    std::vector<HostCallRecord> records;
    HostCallRecording recording = HostCallRecording::On;
};

CallLog& callLog() {
    static CallLog* log = new CallLog();  // never destroyed: threads may call the host during exit
    return *log;
}

}  // namespace

void setHostCallRecording(HostCallRecording recording) {
    std::lock_guard lock(callLog().mutex);
    callLog().recording = recording;
}

void recordHostCall(HostCallRecord record) {
    CallLog& log = callLog();
    std::lock_guard lock(log.mutex);
    if (log.recording == HostCallRecording::Off) return;
    if (log.records.size() >= kMaxRecords) log.records.erase(log.records.begin(), log.records.begin() + kMaxRecords / 2);
    log.records.push_back(std::move(record));
}

std::vector<HostCallRecord> hostCallLog() {
    std::lock_guard lock(callLog().mutex);
    return callLog().records;
}

void clearHostCallLog() {
    std::lock_guard lock(callLog().mutex);
    callLog().records.clear();
}

}  // namespace eng
