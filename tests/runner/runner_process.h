#pragma once
// Runs the tovika program as a child process in a scratch folder: its exit
// status and what it wrote, with standard input given as text.

#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

struct RunResult {
    int status = -1;  // exit status; -1 when it did not exit normally
    std::string out;
    std::string err;
};

// env: extra NAME=VALUE entries; unset: names removed from the environment.
RunResult runTovika(const std::vector<std::string>& args, const std::string& folder, const std::string& input = {},
                    const std::vector<std::string>& env = {}, const std::vector<std::string>& unset = {});

// tovika running on while a test talks to it; killed if still running at the end.
class TovikaChild {
public:
    TovikaChild(const std::vector<std::string>& args, const std::string& folder, const std::vector<std::string>& env);
    ~TovikaChild();
    TovikaChild(const TovikaChild&) = delete;
    TovikaChild& operator=(const TovikaChild&) = delete;

    // Reads standard output until `text` shows after `from` (an offset into
    // output()), tovika ends or the bound passes. The offset just past the
    // text, or npos when it did not show.
    size_t waitForOutput(const std::string& text, std::chrono::milliseconds bound, size_t from = 0);
    const std::string& output() const { return out_; }
    // Asks it to quit with SIGTERM, as a desktop's log-out would.
    void stop();
    // Its exit status, or -1 when it did not exit within the bound (it is then killed).
    int waitForExit(std::chrono::milliseconds bound);
    std::string errors() const;

private:
    bool readSome(int timeoutMs);

    pid_t pid_ = -1;
    int out_fd_ = -1;
    std::string out_;
    std::string errPath_;
    bool exited_ = false;
    int status_ = -1;
};

// Starts tovika, reads its standard output until `marker` shows (or it ends),
// then asks it to quit with SIGTERM and waits.
RunResult runTovikaUntilThenStop(const std::vector<std::string>& args, const std::string& folder,
                                 const std::string& marker, const std::vector<std::string>& env = {});
