#include "platform/base/engine_time.h"

#include "platform/base/process_state.h"

#include <atomic>
#include <condition_variable>
#include <limits>
#include <mutex>
#include <set>

namespace eng {
namespace {
std::atomic<double> g_now{0.0};
std::atomic<uint64_t> g_frame{0};
// As the actions' frame tolerance: frame times are sums of 1/60 s.
constexpr double kTolerance = 1e-5;
constexpr double kNobody = std::numeric_limits<double>::infinity();
// The earliest time a waiter waits for that no wake-up has covered yet: a
// frame before it wakes nobody, so frames cost no lock and no thread switch
// until a waiter's time has come, and only one wake-up once it has.
std::atomic<double> g_earliestDue{kNobody};

// Never destroyed: a thread may still wait while the process ends.
struct Waiting {
    std::mutex mutex;
    std::condition_variable_any changed;
    // Under the mutex.
    std::multiset<double> due;
    // The clock's time at the last wake-up: every waiter due by then was
    // woken, or came after it and saw its time had come.
    double wokenAt = -kNobody;
};
Waiting& waiting() {
    static Waiting* w = new Waiting;
    return *w;
}

bool reached(double time) { return g_now.load() >= time - kTolerance; }

// Under the mutex.
void refreshEarliestDue(const Waiting& w) {
    const auto next = w.due.upper_bound(w.wokenAt + kTolerance);
    g_earliestDue.store(next == w.due.end() ? kNobody : *next);
}

void wakeAt(double time) {
    Waiting& w = waiting();
    std::lock_guard lock(w.mutex);
    w.wokenAt = time;
    w.changed.notify_all();
    refreshEarliestDue(w);
}

// The clock's store comes before this load, and a waiter's entry before its
// own read of the clock (all sequentially consistent): either the frame sees
// the waiter's time, or the waiter sees the frame's.
void wakeWaitersDue() {
    if (reached(g_earliestDue.load())) wakeAt(g_now.load());
}
}  // namespace

double EngineTime::now() { return g_now.load(std::memory_order_acquire); }
uint64_t EngineTime::frame() { return g_frame.load(std::memory_order_acquire); }

void EngineTime::advance(double seconds) {
    g_now.store(g_now.load(std::memory_order_relaxed) + seconds);
    g_frame.fetch_add(1, std::memory_order_acq_rel);
    wakeWaitersDue();
}

void EngineTime::reset() {
    g_now.store(0.0);
    g_frame.store(0);
    // Back at the start: waiters wait on for their times to come again.
    wakeAt(-kNobody);
}

bool EngineTime::waitUntil(double time, std::stop_token stop) {
    Waiting& w = waiting();
    std::unique_lock lock(w.mutex);
    const auto entry = w.due.insert(time);
    refreshEarliestDue(w);
    const bool came = w.changed.wait(lock, stop, [time] { return reached(time); });
    w.due.erase(entry);
    refreshEarliestDue(w);
    return came;
}

namespace {
[[maybe_unused]] const bool kRestarts = ProcessState::onRestart("EngineTime", [] {
    EngineTime::reset();
}, ProcessState::Stage::Engine);
}  // namespace

}  // namespace eng
