/*
 * Passes each logged line through one mutex: it is echoed to stderr if the settings allow, stored
 * in a bounded record whatever they are, and handed to the observer once the lock is released. A
 * process restart empties the record but keeps the echo settings and the observer.
 */
#include "platform/base/log.h"

#include <cstdio>
#include <mutex>

#include "platform/base/bounded_record.h"
#include "platform/base/process_state.h"

namespace eng {
namespace {

struct LogState {
    std::mutex mutex;  // the echo settings, the observer, and one line on stderr at a time
    BoundedRecord<LogLine> lines{100000};
    LogEcho echo = LogEcho::ToStderr;
    LogPriority threshold = LogPriority::Verbose;
    LogObserver observer;
};

LogState& state() {
    static LogState* s = new LogState();  // never destroyed: threads may log during exit
    return *s;
}

}  // namespace

const char* logPriorityName(LogPriority priority) {
    switch (priority) {
        case LogPriority::Verbose: return "V";
        case LogPriority::Debug: return "D";
        case LogPriority::Info: return "I";
        case LogPriority::Warning: return "W";
        case LogPriority::Error: return "E";
    }
    return "?";
}

void log(LogPriority priority, std::string_view tag, std::string_view text) {
    LogLine line{priority, std::string(tag), std::string(text)};
    LogObserver observer;
    {
        LogState& s = state();
        std::lock_guard lock(s.mutex);
        // The priorities are declared from Verbose up to Error, so a threshold of Warning echoes W
        // and E lines only.
        if (s.echo == LogEcho::ToStderr && priority >= s.threshold) {
            std::fprintf(stderr, "%s/%s: %s\n", logPriorityName(priority), line.tag.c_str(), line.text.c_str());
        }
        s.lines.push(line);
        // Copied under the lock and called after it: the mutex is not recursive, so an observer
        // that logs would deadlock if it ran inside this block.
        observer = s.observer;
    }
    if (observer) observer(line);
}

void setLogEcho(LogEcho echo) {
    std::lock_guard lock(state().mutex);
    state().echo = echo;
}

void setLogEchoThreshold(LogPriority minimum) {
    std::lock_guard lock(state().mutex);
    state().threshold = minimum;
}

std::vector<LogLine> capturedLog() { return state().lines.snapshot(); }

void clearCapturedLog() { state().lines.clear(); }

void setLogObserver(LogObserver observer) {
    std::lock_guard lock(state().mutex);
    state().observer = std::move(observer);
}

namespace {
// The last stage, so that lines logged by the resets of earlier stages are cleared too.
[[maybe_unused]] const bool kRestarts = ProcessState::onRestart("log", [] {
    clearCapturedLog();
}, ProcessState::Stage::Records);
}  // namespace

}  // namespace eng
