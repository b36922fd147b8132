// 200 downloads of 50 KiB each from the loopback stand-in program: through
// the platform's downloader, and through the curl tool fetching the same 200
// files in the same run. Wall time and peak memory of each, and their ratio.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/base/log.h"
#include "platform/net/downloader.h"
#include "tools/loopback/loopback_server.h"

// Times two ways of fetching the same files from a child process that serves them on loopback. The
// benchmark starts that child, makes one warm-up transfer, then in each iteration runs both sides
// one after the other, giving each a folder of its own that is checked byte for byte and then
// deleted. Each side fills a Run; a Run that is not ok ends the loop, while good ones add to the
// summed times and the highest peaks. The closing counters and the printed line are worked out
// from those totals.
extern char** environ;

namespace {

namespace fs = std::filesystem;
constexpr int kFiles = 200;
constexpr int kBytes = 50 * 1024;

// The stand-in servers in a process of their own, so that their memory is
// counted for neither side.
class LoopbackProgram {
public:
    ~LoopbackProgram() {
        // The guard matters: kill with a pid of -1 would signal every process this user may
        // signal. Waiting after the signal reaps the child, so no zombie is left.
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
        }
    }

    // Blocks until the child prints "ready" or closes its output. On false, error holds the
    // reason; a child that did start is still ended by the destructor.
    bool start(std::string& error) {
        int out[2];
        if (::pipe(out) != 0) return fail(error, "pipe failed");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        // The child needs only the write end, which the line before has put on its standard
        // output.
        posix_spawn_file_actions_addclose(&actions, out[0]);
        char* argv[] = {const_cast<char*>(TOVIKA_LOOPBACK_PROGRAM), nullptr};
        const int spawned = posix_spawn(&pid_, TOVIKA_LOOPBACK_PROGRAM, &actions, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(out[1]);
        // posix_spawn returns an error number directly instead of -1 with errno, so anything but 0
        // is a failure.
        if (spawned != 0) {
            ::close(out[0]);
            // The pid is unspecified after a failed spawn; -1 keeps the destructor from signalling
            // it.
            pid_ = -1;
            return fail(error, "cannot start " TOVIKA_LOOPBACK_PROGRAM);
        }
        FILE* lines = ::fdopen(out[0], "r");
        char line[512];
        // The parent's own write end is closed by now, so a child that dies early gives end of
        // file here rather than an endless wait.
        while (lines && std::fgets(line, sizeof line, lines)) {
            std::string text(line);
            while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
            // The address has to be printed before this line, because nothing after it is read.
            if (text == "ready") break;
            const std::string prefix = "platform-server=";
            // rfind with position 0 matches only at the start of the line. The prefix is 16
            // characters long, so the address is what follows from index 16.
            if (text.rfind(prefix, 0) == 0) platformUrl_ = text.substr(prefix.size());
        }
        if (lines) std::fclose(lines);
        if (platformUrl_.empty()) return fail(error, "the loopback program gave no platform server address");
        return true;
    }

    const std::string& platformUrl() const { return platformUrl_; }

private:
    static bool fail(std::string& error, const std::string& why) {
        error = why;
        return false;
    }
    pid_t pid_ = -1;
    std::string platformUrl_;
};

// The size is part of the path: file 7 is base + "/bytes/51200/file7".
std::string fileUrl(const std::string& base, int i) {
    return base + "/bytes/" + std::to_string(kBytes) + "/file" + std::to_string(i);
}

// The field must include its colon. For "VmHWM:" and a line "VmHWM:    5120 kB", the rest is "
// 5120 kB"; stol skips the blanks, stops at the unit and gives 5120. A field that is not found
// gives -1.
long statusKiB(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field, 0) == 0) return std::stol(line.substr(std::string(field).size()));
    }
    return -1;
}

// Lets VmHWM start again from the present resident size.
void resetPeakMemory() {
    // If this file cannot be opened the write is silently dropped, and the next peak read still
    // includes everything the process used earlier.
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
}

bool allFilesComplete(const fs::path& folder) {
    // One pattern serves for all files, since it depends on the size alone.
    const std::string expected = loopback::patternBytes(kBytes);
    for (int i = 0; i < kFiles; ++i) {
        // A missing file reads as empty and so fails the comparison like a damaged one.
        std::ifstream in(folder / ("file" + std::to_string(i)), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (bytes != expected) return false;
    }
    return true;
}

// The defaults describe a failed run, so an early return needs to set nothing.
struct Run {
    double seconds = 0;
    long peakKiB = 0;
    bool ok = false;
};

Run downloadWithPlatform(const std::string& base, const fs::path& folder) {
    Run run;
    resetPeakMemory();
    // The clock starts before the downloader is created, so setting it up is part of the measured
    // time.
    const auto started = std::chrono::steady_clock::now();
    auto downloader = eng::Downloader::create();
    // Atomic, so that the count holds even when failures are reported from another thread.
    std::atomic<int> failures{0};
    for (int i = 0; i < kFiles; ++i) {
        const std::string name = "file" + std::to_string(i);
        downloader->startDownload({fileUrl(base, i), (folder / name).string(), name}, nullptr,
                                  [&failures](const eng::DownloadTask&, const eng::DownloadFailure&) { ++failures; });
    }
    const bool idle = downloader->waitUntilIdle(std::chrono::seconds(120));
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    // Read before the files are checked, so that the buffers of the comparison do not raise the
    // peak.
    run.peakKiB = statusKiB("VmHWM:");
    run.ok = idle && failures == 0 && allFilesComplete(folder);
    return run;
}

Run downloadWithCurlTool(const std::string& base, const fs::path& folder) {
    Run run;
    // The list is written before the clock starts and is not part of the tool's time; it goes away
    // with the folder.
    const fs::path config = folder / "curl.config";
    {
        std::ofstream out(config);
        for (int i = 0; i < kFiles; ++i) {
            out << "url = \"" << fileUrl(base, i) << "\"\n";
            out << "output = \"" << (folder / ("file" + std::to_string(i))).string() << "\"\n";
        }
    }
    // As many transfers at once as the downloader runs.
    const std::string parallel = std::to_string(kFiles);
    const std::string configPath = config.string();
    std::vector<std::string> arguments = {"curl",       "--silent",       "--no-progress-meter", "--show-error",
                                          "--fail",     "--parallel",     "--parallel-max",      parallel,
                                          "--config",   configPath};
    std::vector<char*> argv;
    // These pointers lead into the strings of the vector above, which must not change or grow
    // until the spawn is done.
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    const auto started = std::chrono::steady_clock::now();
    pid_t pid = -1;
    // The tool is looked up on the PATH. If it cannot be started, the untouched Run reports the
    // failure.
    if (posix_spawnp(&pid, "curl", nullptr, nullptr, argv.data(), environ) != 0) return run;
    int status = 0;
    rusage usage{};
    // wait4 gives the usage of this one child; on Linux ru_maxrss is in KiB, the same unit as
    // VmHWM.
    if (::wait4(pid, &status, 0, &usage) != pid) return run;
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    run.peakKiB = usage.ru_maxrss;
    // With --fail an HTTP error shows in the exit status; the files are compared as well, after
    // the time was taken.
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 && allFilesComplete(folder);
    return run;
}

void BM_200DownloadsOf50KiB(benchmark::State& state) {
    eng::setLogEcho(eng::LogEcho::Silent);
    LoopbackProgram program;
    std::string error;
    if (!program.start(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    // The process id keeps runs side by side apart, and the removal clears what an earlier process
    // with the same id may have left.
    const fs::path root = fs::temp_directory_path() / ("tovika-bench-downloads-" + std::to_string(::getpid()));
    fs::remove_all(root);
    // The first transfer starts the network thread; that is paid once per process, not per download.
    {
        auto warm = eng::Downloader::create();
        fs::create_directories(root);
        warm->startDownload({fileUrl(program.platformUrl(), 0), (root / "warm").string(), "warm"}, nullptr);
        warm->waitUntilIdle(std::chrono::seconds(10));
    }

    Run ours, tool;
    int iterations = 0;
    for (auto _ : state) {
        // Alternating which goes first, so that neither always meets a warm server.
        const bool platformFirst = iterations % 2 == 0;
        Run a, b;
        for (int side = 0; side < 2; ++side) {
            // In iteration 0 platformFirst is true, so side 0 is the platform and side 1 the tool;
            // in iteration 1 it is false and the two swap.
            const bool platform = (side == 0) == platformFirst;
            const fs::path folder = root / (platform ? "platform" : "curl") / std::to_string(iterations);
            fs::create_directories(folder);
            (platform ? a : b) =
                platform ? downloadWithPlatform(program.platformUrl(), folder) : downloadWithCurlTool(program.platformUrl(), folder);
            fs::remove_all(folder);
        }
        if (!a.ok || !b.ok) {
            state.SkipWithError(!a.ok ? "a platform download failed" : "a curl tool download failed");
            break;
        }
        // Only the platform's seconds become the benchmark's time; the tool's appear in the
        // counters.
        state.SetIterationTime(a.seconds);
        ours.seconds += a.seconds;
        tool.seconds += b.seconds;
        ours.peakKiB = std::max(ours.peakKiB, a.peakKiB);
        tool.peakKiB = std::max(tool.peakKiB, b.peakKiB);
        ++iterations;
    }
    fs::remove_all(root);
    // Without one complete iteration the averages below would divide by zero.
    if (iterations == 0) return;
    const double oursMs = 1000 * ours.seconds / iterations;
    const double toolMs = 1000 * tool.seconds / iterations;
    state.counters["platform_ms"] = oursMs;
    state.counters["curl_tool_ms"] = toolMs;
    // Below 1 the platform was the faster side.
    state.counters["time_ratio"] = oursMs / toolMs;
    state.counters["platform_peak_MiB"] = ours.peakKiB / 1024.0;
    state.counters["curl_tool_peak_MiB"] = tool.peakKiB / 1024.0;
    state.counters["memory_ratio"] = static_cast<double>(ours.peakKiB) / static_cast<double>(tool.peakKiB);
    std::printf(
        "200 x 50 KiB: platform downloader %.1f ms, peak %.1f MiB (whole process) | curl tool %.1f ms, peak %.1f MiB"
        " | time ratio %.2f, memory ratio %.2f\n",
        oursMs, ours.peakKiB / 1024.0, toolMs, tool.peakKiB / 1024.0, oursMs / toolMs,
        static_cast<double>(ours.peakKiB) / static_cast<double>(tool.peakKiB));
}

// Manual time is needed because an iteration also holds the tool's run and the file checks. Of the
// five iterations the platform goes first in three and the tool in two.
BENCHMARK(BM_200DownloadsOf50KiB)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
