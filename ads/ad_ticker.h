#pragma once
// A thread that calls its tick at once and then each time the engine's clock
// has moved on by the interval, until it is stopped. Following the engine's
// clock, the ticks come with the frames: a test or the headless runner
// stepping frames decides them, and a stopped loop holds them back.

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

class AdTicker {
public:
    AdTicker() = default;
    ~AdTicker() { stop(); }
    AdTicker(const AdTicker&) = delete;
    AdTicker& operator=(const AdTicker&) = delete;

    // A second start while one runs is ignored.
    void start(std::function<void()> tick, double intervalSeconds);
    // Ends the thread and waits for it (a tick under way finishes first).
    void stop();
    bool isRunning() const { return thread_.joinable(); }
    // Waits until every tick due by the clock's time now has returned; true at once without a thread.
    bool waitCaughtUp(std::chrono::milliseconds timeout) const;

private:
    void run(std::stop_token stop, std::function<void()> tick, double intervalSeconds);

    mutable std::mutex mutex_;
    mutable std::condition_variable ticked_;
    double nextDue_ = 0.0;  // clock time of the first tick not yet returned
    std::jthread thread_;
};
