#pragma once
// The record of host calls made by the library, whichever host answered:
// class path, method, signature, arguments, thread, result and outcome.
// Safe from any thread; bounded (the oldest half goes when it is full).

#include <string>
#include <thread>
#include <vector>

#include "platform/jni/host_call.h"

namespace eng {

struct HostCallRecord {
    std::string classPath;
    std::string method;
    std::string signature;
    std::vector<HostValue> arguments;
    std::thread::id thread;
    HostValue result;
    HostCallOutcome outcome = HostCallOutcome::Returned;
    double time = 0;  // simulated seconds when it was recorded
};

enum class HostCallRecording { On, Off };

void setHostCallRecording(HostCallRecording recording);
void recordHostCall(HostCallRecord record);
std::vector<HostCallRecord> hostCallLog();
void clearHostCallLog();

}  // namespace eng
