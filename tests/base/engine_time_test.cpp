/*
 * Checks that threads blocked in EngineTime::waitUntil wake in the right frame, or on a stop
 * request. ClockWaiters starts one thread for each awaited time and counts how each wait ended;
 * the tests advance the clock by hand and then wait, in real time, for those counts. The process
 * state is restarted around every test, so frame times are counted from zero.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/base/engine_time.h"
#include "platform/base/process_state.h"

namespace {

using namespace std::chrono_literals;
constexpr double kFrame = 1.0 / 60.0;
// Real time, not the engine's: a lost wake-up fails the test after ten seconds and does not hang
// it.
constexpr auto kBound = 10s;

// Threads waiting on the engine's clock, each for its own time, counting those that returned.
class ClockWaiters {
public:
    // Stops are requested from all threads first; the jthreads then join as threads_ is destroyed.
    ~ClockWaiters() {
        for (auto& t : threads_) t.request_stop();
    }
    void waitFor(double time) {
        threads_.emplace_back([this, time](std::stop_token stop) {
            const bool came = eng::EngineTime::waitUntil(time, stop);
            std::lock_guard lock(mutex_);
            // waitUntil gives true when the time came and false when the stop ended the wait.
            ++(came ? came_ : stopped_);
            changed_.notify_all();
        });
    }
    // Bounded: true once `count` waiters have seen their time come.
    bool awaitCame(int count) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, kBound, [&] { return came_ >= count; });
    }
    bool awaitStopped(int count) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, kBound, [&] { return stopped_ >= count; });
    }
    int came() {
        std::lock_guard lock(mutex_);
        return came_;
    }
    void stopAll() {
        for (auto& t : threads_) t.request_stop();
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    int came_ = 0;
    int stopped_ = 0;
    // Declared last so that it is destroyed, and its threads joined, before the mutex, condition
    // and counters they use.
    std::vector<std::jthread> threads_;
};

class EngineClock : public ::testing::Test {
protected:
    void SetUp() override { eng::ProcessState::restart(); }
    void TearDown() override { eng::ProcessState::restart(); }
};

TEST_F(EngineClock, EachWaiterReturnsInTheFrameItsTimeComesWhateverTheOthersWaitFor) {
    ClockWaiters waiters;
    // Out of order, two at one time, one already past.
    for (int frames : {30, 5, 12, 5, 60}) waiters.waitFor(frames * kFrame);
    waiters.waitFor(-1.0);
    // The waiter for -1 returns with no frame advanced.
    ASSERT_TRUE(waiters.awaitCame(1));
    int expected = 1;
    for (int frame = 1; frame <= 60; ++frame) {
        eng::EngineTime::advance(kFrame);
        if (frame == 5) expected += 2;
        if (frame == 12 || frame == 30 || frame == 60) expected += 1;
        ASSERT_TRUE(waiters.awaitCame(expected)) << "frame " << frame;
        // awaitCame proves at least this many; equality shows that none came early. The count ends
        // at 6.
        ASSERT_EQ(waiters.came(), expected) << "a waiter returned before its time, frame " << frame;
    }
}

TEST_F(EngineClock, AWaiterStartingAsTheFrameCrossesItsTimeIsNeverLeftAsleep) {
    for (int round = 1; round <= 300; ++round) {
        ClockWaiters waiters;
        // The new thread may reach its wait before, during or after the advance; many rounds try
        // different timings.
        waiters.waitFor(eng::EngineTime::now() + kFrame);
        eng::EngineTime::advance(kFrame);
        ASSERT_TRUE(waiters.awaitCame(1)) << "round " << round;
    }
}

TEST_F(EngineClock, AStopEndsAWaitWhoseTimeNeverComesAndLeavesTheOthersWaiting) {
    ClockWaiters stopped;
    stopped.waitFor(1000.0);
    ClockWaiters waiting;
    waiting.waitFor(3 * kFrame);
    stopped.stopAll();
    ASSERT_TRUE(stopped.awaitStopped(1));
    for (int i = 0; i < 3; ++i) eng::EngineTime::advance(kFrame);
    EXPECT_TRUE(waiting.awaitCame(1));
}

}  // namespace
