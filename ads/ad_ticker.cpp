/*
 * Runs a callback on its own thread at times set by the engine's clock. After each tick, run
 * publishes the next due time under the mutex, and waitCaughtUp watches that value.
 */
#include "ads/ad_ticker.h"

#include "platform/base/engine_time.h"

namespace {
constexpr double kTolerance = 1e-5;  // frame times are sums of 1/60 s
}

void AdTicker::start(std::function<void()> tick, double intervalSeconds) {
    if (thread_.joinable()) return;
    {
        std::lock_guard lock(mutex_);
        // Set before the thread exists, so waitCaughtUp cannot mistake an older due time for a
        // finished first tick.
        nextDue_ = eng::EngineTime::now();
    }
    thread_ = std::jthread([this, tick = std::move(tick), intervalSeconds](std::stop_token stop) {
        run(stop, tick, intervalSeconds);
    });
}

void AdTicker::stop() {
    if (!thread_.joinable()) return;
    thread_.request_stop();
    thread_.join();
    thread_ = std::jthread();
}

void AdTicker::run(std::stop_token stop, std::function<void()> tick, double intervalSeconds) {
    double due = eng::EngineTime::now();
    while (eng::EngineTime::waitUntil(due, stop)) {
        tick();
        // Counted from the previous due time, not from now, so late ticks don't shift the
        // schedule.
        due += intervalSeconds;
        std::lock_guard lock(mutex_);
        nextDue_ = due;
        ticked_.notify_all();
    }
}

bool AdTicker::waitCaughtUp(std::chrono::milliseconds timeout) const {
    if (!thread_.joinable()) return true;
    std::unique_lock lock(mutex_);
    return ticked_.wait_for(lock, timeout, [this] { return nextDue_ > eng::EngineTime::now() + kTolerance; });
}
