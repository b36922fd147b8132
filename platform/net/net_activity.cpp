/*
 * Counts work in flight under a mutex and wakes waiters when the count falls to zero. A ticket
 * calls begin when built and end when destroyed, so the count follows its lifetime and early
 * returns or exceptions cannot unbalance it.
 */
#include "platform/net/net_activity.h"

namespace eng {

void NetActivity::begin() {
    std::lock_guard lock(mutex_);
    ++inFlight_;
}

void NetActivity::end() {
    std::lock_guard lock(mutex_);
    // Only the step from 1 to 0 notifies; an end without a begin leaves the count at 0.
    if (inFlight_ > 0 && --inFlight_ == 0) idle_.notify_all();
}

int NetActivity::inFlight() const {
    std::lock_guard lock(mutex_);
    return inFlight_;
}

bool NetActivity::waitUntilIdle(std::chrono::milliseconds timeout) const {
    std::unique_lock lock(mutex_);
    return idle_.wait_for(lock, timeout, [this] { return inFlight_ == 0; });
}

const std::shared_ptr<NetActivity>& networkActivity() {
    // Never destroyed: workers end their work during exit.
    static auto* activity = new std::shared_ptr<NetActivity>(std::make_shared<NetActivity>());
    return *activity;
}

ActivityTicket::ActivityTicket(std::initializer_list<std::shared_ptr<NetActivity>> activities)
    : activities_(activities) {
    for (const auto& activity : activities_) activity->begin();
}

ActivityTicket::~ActivityTicket() {
    for (const auto& activity : activities_) activity->end();
}

}  // namespace eng
