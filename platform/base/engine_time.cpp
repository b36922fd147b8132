#include "platform/base/engine_time.h"

#include "platform/base/process_state.h"

#include <atomic>
#include <condition_variable>
#include <mutex>

namespace eng {
namespace {
std::atomic<double> g_now{0.0};
std::atomic<uint64_t> g_frame{0};
// Frames notify only while someone waits, so a frame costs no lock otherwise.
std::atomic<int> g_waiters{0};
// As the actions' frame tolerance: frame times are sums of 1/60 s.
constexpr double kTolerance = 1e-5;

// Never destroyed: a thread may still wait while the process ends.
struct Waiting {
    std::mutex mutex;
    std::condition_variable_any changed;
};
Waiting& waiting() {
    static Waiting* w = new Waiting;
    return *w;
}

void wakeWaiters() {
    if (g_waiters.load() == 0) return;
    Waiting& w = waiting();
    std::lock_guard lock(w.mutex);
    w.changed.notify_all();
}
}  // namespace

double EngineTime::now() { return g_now.load(std::memory_order_acquire); }
uint64_t EngineTime::frame() { return g_frame.load(std::memory_order_acquire); }

void EngineTime::advance(double seconds) {
    g_now.store(g_now.load(std::memory_order_relaxed) + seconds);
    g_frame.fetch_add(1, std::memory_order_acq_rel);
    wakeWaiters();
}

void EngineTime::reset() {
    g_now.store(0.0);
    g_frame.store(0);
    wakeWaiters();
}

bool EngineTime::waitUntil(double time, std::stop_token stop) {
    Waiting& w = waiting();
    g_waiters.fetch_add(1);
    bool came = false;
    {
        std::unique_lock lock(w.mutex);
        came = w.changed.wait(lock, stop, [time] { return now() >= time - kTolerance; });
    }
    g_waiters.fetch_sub(1);
    return came;
}

namespace {
[[maybe_unused]] const bool kRestarts = ProcessState::onRestart("EngineTime", [] {
    EngineTime::reset();
}, ProcessState::Stage::Engine);
}  // namespace

}  // namespace eng
