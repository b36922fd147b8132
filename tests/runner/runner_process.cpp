/*
 * Starts the tovika program as a child process in a given folder and collects its exit code,
 * output and errors. runTovika passes input and output through files there and blocks until the
 * child ends. TovikaChild keeps the output on a pipe instead, so that a caller can wait for a
 * text, ask the child to stop and then wait for its exit, in that order. Both prepare arguments
 * and environment before the fork; exit code 126 means the child's setup failed, 127 that execve
 * did. Once exited_ is set the child has been reaped and its pid must not be signalled again.
 */
#include "runner_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

namespace {

// A file that cannot be opened reads as an empty string, so a child that never created its files
// yields empty texts.
std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

namespace {

std::vector<std::string> environmentWith(const std::vector<std::string>& env, const std::vector<std::string>& unset) {
    std::vector<std::string> environment;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        // Only the part before '=' is compared, and as a whole: unsetting "HOME" drops "HOME=/x"
        // but keeps "HOMEDIR=/x".
        const std::string name = entry.substr(0, entry.find('='));
        bool drop = false;
        for (const std::string& gone : unset) drop = drop || gone == name;
        if (!drop) environment.push_back(entry);
    }
    environment.insert(environment.end(), env.begin(), env.end());
    return environment;
}

// The result points into the given strings, so they must outlive it and stay unchanged until
// execve. The closing null is how execve finds the end of the list.
std::vector<char*> pointers(std::vector<std::string>& texts) {
    std::vector<char*> raw;
    for (std::string& t : texts) raw.push_back(t.data());
    raw.push_back(nullptr);
    return raw;
}

}  // namespace

TovikaChild::TovikaChild(const std::vector<std::string>& args, const std::string& folder,
                         const std::vector<std::string>& env)
    : errPath_(folder + "/.stderr") {
    std::vector<std::string> argv{TOVIKA_RUNNER_PROGRAM};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<std::string> environment = environmentWith(env, {});
    std::vector<char*> rawArgs = pointers(argv), rawEnv = pointers(environment);
    int out[2];
    if (pipe(out) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
        const int err = open(errPath_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (chdir(folder.c_str()) != 0 || err < 0) _exit(126);
        dup2(out[1], 1);
        dup2(err, 2);
        close(out[0]);
        execve(rawArgs[0], rawArgs.data(), rawEnv.data());
        // _exit, not exit: the forked copy must not run the test program's exit handlers or flush
        // its buffered output a second time.
        _exit(127);
    }
    // Without this the parent would itself hold the write end open, and read would never report
    // the end of the output.
    close(out[1]);
    out_fd_ = out[0];
}

TovikaChild::~TovikaChild() {
    // The test for a positive pid matters: a failed fork leaves -1, and kill with -1 signals every
    // process it is allowed to reach.
    if (pid_ > 0 && !exited_) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    if (out_fd_ >= 0) close(out_fd_);
}

// False covers a timeout as well as the end of the output; callers tell them apart by out_fd_,
// which is -1 after the end.
bool TovikaChild::readSome(int timeoutMs) {
    if (out_fd_ < 0) return false;
    pollfd ready{out_fd_, POLLIN, 0};
    if (poll(&ready, 1, timeoutMs) <= 0) return false;
    char buffer[512];
    const ssize_t got = read(out_fd_, buffer, sizeof buffer);
    if (got <= 0) {
        close(out_fd_);  // tovika closed its output: it has ended
        out_fd_ = -1;
        return false;
    }
    out_.append(buffer, static_cast<size_t>(got));
    return true;
}

// Returns the position just past the match, which can serve as `from` for the next search: "ready"
// found at 0 gives 5. The search comes before the deadline check, so text already received is
// found even with a bound of zero.
size_t TovikaChild::waitForOutput(const std::string& text, std::chrono::milliseconds bound, size_t from) {
    const auto deadline = std::chrono::steady_clock::now() + bound;
    for (;;) {
        const size_t at = out_.find(text, std::min(from, out_.size()));
        if (at != std::string::npos) return at + text.size();
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0 || out_fd_ < 0) return std::string::npos;
        readSome(static_cast<int>(left.count()));
    }
}

void TovikaChild::stop() {
    // Only asks the child to end; waitForExit has to follow to reap it.
    if (pid_ > 0 && !exited_) kill(pid_, SIGTERM);
}

// Gives the exit code, or -1 if the child was never started, died from a signal or overran the
// bound. Reading while waiting is necessary, as a child facing a full pipe would block and never
// exit. A later call returns the stored status.
int TovikaChild::waitForExit(std::chrono::milliseconds bound) {
    if (pid_ <= 0) return -1;
    const auto deadline = std::chrono::steady_clock::now() + bound;
    while (!exited_) {
        // Whatever it still writes is kept; the read (or the pause once its output
        // has closed) paces this look at whether it has exited.
        if (out_fd_ < 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        } else {
            readSome(20);
        }
        int status = 0;
        const pid_t done = waitpid(pid_, &status, WNOHANG);
        if (done == pid_) {
            exited_ = true;
            status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        } else if (std::chrono::steady_clock::now() > deadline) {
            kill(pid_, SIGKILL);
            // Blocks, but SIGKILL cannot be caught, so the child is reaped here and leaves no
            // zombie.
            waitpid(pid_, nullptr, 0);
            exited_ = true;
            status_ = -1;
        }
    }
    // Collects what was written between the last read and the exit, and stops as soon as nothing
    // is ready.
    while (readSome(0)) {
    }
    return status_;
}

std::string TovikaChild::errors() const { return readAll(errPath_); }

RunResult runTovikaUntilThenStop(const std::vector<std::string>& args, const std::string& folder,
                                 const std::string& marker, const std::vector<std::string>& env) {
    TovikaChild child(args, folder, env);
    // The result is not looked at: the child is stopped whether the marker came, its output closed
    // or 120 s passed.
    child.waitForOutput(marker, std::chrono::seconds(120));
    child.stop();
    RunResult result;
    result.status = child.waitForExit(std::chrono::seconds(60));
    // Taken after waitForExit, which does the final reading of the pipe.
    result.out = child.output();
    result.err = child.errors();
    return result;
}

RunResult runTovika(const std::vector<std::string>& args, const std::string& folder, const std::string& input,
                    const std::vector<std::string>& env, const std::vector<std::string>& unset) {
    const std::string inPath = folder + "/.stdin", outPath = folder + "/.stdout", errPath = folder + "/.stderr";
    // The temporary stream closes at the end of this statement, so the input is on disk before the
    // child opens it.
    std::ofstream(inPath, std::ios::binary) << input;
    std::vector<std::string> argv{TOVIKA_RUNNER_PROGRAM};
    argv.insert(argv.end(), args.begin(), args.end());
    // Everything the child needs is made before the fork: it only opens, dups and execs.
    std::vector<std::string> environment = environmentWith(env, unset);
    std::vector<char*> rawEnv = pointers(environment);
    std::vector<char*> raw = pointers(argv);
    const pid_t child = fork();
    if (child == 0) {
        if (chdir(folder.c_str()) != 0) _exit(126);
        const int in = open(inPath.c_str(), O_RDONLY);
        const int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (in < 0 || out < 0 || err < 0) _exit(126);
        dup2(in, 0);
        dup2(out, 1);
        dup2(err, 2);
        execve(raw[0], raw.data(), rawEnv.data());
        _exit(127);
    }
    RunResult result;
    int status = 0;
    // Waits without a time limit. If the fork fails or a signal ends the child, status keeps the
    // value RunResult starts with.
    if (child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status)) result.status = WEXITSTATUS(status);
    result.out = readAll(outPath);
    result.err = readAll(errPath);
    return result;
}
