#pragma once
// Worker threads that run the network's completion handlers. A job never
// waits for a busy worker: when none is idle a new one starts, so a slow
// handler (one blocked on a synchronous host fetch) holds up no other.
// Idle workers end after a while. The pool lives for the whole process.

#include <functional>

namespace eng {

class HandlerPool {
public:
    static HandlerPool& shared();

    // Runs job on a worker thread, never on the caller's stack. Exceptions
    // from the job are caught and logged.
    void post(std::function<void()> job);

    int workerCount() const;
    // True on one of the pool's threads.
    static bool onWorkerThread();

    HandlerPool(const HandlerPool&) = delete;
    HandlerPool& operator=(const HandlerPool&) = delete;

private:
    HandlerPool() = default;
    struct State;
    State& state() const;
    void workerLoop();
};

}  // namespace eng
