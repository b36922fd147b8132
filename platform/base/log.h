#pragma once
// The system log: priority, tag and text, safe from any thread. The desktop
// writes standard error; tests capture the lines.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class LogPriority { Verbose, Debug, Info, Warning, Error };

const char* logPriorityName(LogPriority priority);

struct LogLine {
    LogPriority priority;
    std::string tag;
    std::string text;
};

void log(LogPriority priority, std::string_view tag, std::string_view text);
inline void logDebug(std::string_view tag, std::string_view text) { log(LogPriority::Debug, tag, text); }
inline void logInfo(std::string_view tag, std::string_view text) { log(LogPriority::Info, tag, text); }
inline void logWarning(std::string_view tag, std::string_view text) { log(LogPriority::Warning, tag, text); }
inline void logError(std::string_view tag, std::string_view text) { log(LogPriority::Error, tag, text); }

// Every line is kept in memory (for tests and the runner's dump) and, unless
// echo is off, written to standard error.
enum class LogEcho { ToStderr, Silent };
void setLogEcho(LogEcho echo);

// Lines below this priority are not echoed (they are still captured).
void setLogEchoThreshold(LogPriority minimum);

std::vector<LogLine> capturedLog();
void clearCapturedLog();

// Called for every line, on the thread that logged it, outside the log's lock.
using LogObserver = std::function<void(const LogLine&)>;
void setLogObserver(LogObserver observer);

}  // namespace eng
