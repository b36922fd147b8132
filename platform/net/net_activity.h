#pragma once
// A count of work in flight that tests can wait on. A request or download
// counts from its start until its handler has returned.

#include <chrono>
#include <condition_variable>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <vector>

namespace eng {

class NetActivity {
public:
    void begin();
    void end();
    int inFlight() const;
    // False when work is still in flight after the time-out.
    bool waitUntilIdle(std::chrono::milliseconds timeout) const;

private:
    mutable std::mutex mutex_;
    mutable std::condition_variable idle_;
    int inFlight_ = 0;
};

// Every request and download of the process.
const std::shared_ptr<NetActivity>& networkActivity();
inline int networkInFlight() { return networkActivity()->inFlight(); }
inline bool waitUntilNetworkIdle(std::chrono::milliseconds timeout) {
    return networkActivity()->waitUntilIdle(timeout);
}

// Counts one piece of work in each activity for as long as it lives.
class ActivityTicket {
public:
    explicit ActivityTicket(std::initializer_list<std::shared_ptr<NetActivity>> activities);
    ~ActivityTicket();
    ActivityTicket(const ActivityTicket&) = delete;
    ActivityTicket& operator=(const ActivityTicket&) = delete;

private:
    std::vector<std::shared_ptr<NetActivity>> activities_;
};

}  // namespace eng
