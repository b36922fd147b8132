#include "platform/net/handler_pool.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>

#include "platform/base/log.h"

namespace eng {
namespace {

constexpr auto kIdleLifetime = std::chrono::seconds(10);
thread_local bool t_onWorker = false;

}  // namespace

struct HandlerPool::State {
    mutable std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::function<void()>> jobs;
    int workers = 0;
    int idle = 0;
};

HandlerPool& HandlerPool::shared() {
    static HandlerPool* pool = new HandlerPool();  // never destroyed: detached workers use it
    return *pool;
}

HandlerPool::State& HandlerPool::state() const {
    static State* s = new State();
    return *s;
}

bool HandlerPool::onWorkerThread() { return t_onWorker; }

int HandlerPool::workerCount() const {
    std::lock_guard lock(state().mutex);
    return state().workers;
}

void HandlerPool::post(std::function<void()> job) {
    State& s = state();
    bool startWorker = false;
    {
        std::lock_guard lock(s.mutex);
        s.jobs.push_back(std::move(job));
        // Every queued job needs an idle worker of its own.
        if (static_cast<int>(s.jobs.size()) > s.idle) {
            ++s.workers;
            startWorker = true;
        }
    }
    s.wake.notify_one();
    if (!startWorker) return;
    try {
        std::thread([this] { workerLoop(); }).detach();
    } catch (const std::exception& e) {
        // No thread to be had: an existing worker takes the job when it frees up.
        std::lock_guard lock(s.mutex);
        --s.workers;
        logError("net", std::string("could not start a handler thread: ") + e.what());
    }
}

void HandlerPool::workerLoop() {
    t_onWorker = true;
    State& s = state();
    std::unique_lock lock(s.mutex);
    for (;;) {
        ++s.idle;
        const bool gotJob = s.wake.wait_for(lock, kIdleLifetime, [&s] { return !s.jobs.empty(); });
        --s.idle;
        if (!gotJob) break;
        std::function<void()> job = std::move(s.jobs.front());
        s.jobs.pop_front();
        lock.unlock();
        try {
            job();
        } catch (const std::exception& e) {
            logError("net", std::string("a network handler threw: ") + e.what());
        } catch (...) {
            logError("net", "a network handler threw");
        }
        job = nullptr;  // what the job held is released before the worker counts as idle
        lock.lock();
    }
    --s.workers;
}

}  // namespace eng
