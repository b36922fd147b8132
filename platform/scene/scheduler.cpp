/*
 * Runs actions and timed callbacks as entries owned by two lists, while byNode_ indexes the live
 * ones by plain pointer. New entries go to pending_; beginFrame() moves them to active_, where
 * tick() steps them, so beginFrame() has to come first in a frame. Stopping goes through kill(),
 * which marks an entry and unlists it at once, while compact() frees it after the tick's loop.
 * Work from other threads arrives by a separate locked queue.
 */
#include "platform/scene/scheduler.h"

#include <algorithm>

#include "platform/base/process_state.h"
#include "platform/scene/action.h"
#include "platform/scene/node.h"
#include "platform/scene/timing.h"

namespace eng {

// Allocated and never deleted, so nodes destroyed during process exit can still call forgetNode().
Scheduler& Scheduler::instance() {
    static Scheduler* s = new Scheduler();
    return *s;
}

Scheduler::Entry* Scheduler::addEntry(std::unique_ptr<Entry> entry) {
    Entry* raw = entry.get();
    // Indexed at once, so queries and stops find the entry before its first step.
    byNode_[raw->target].push_back(raw);
    pending_.push_back(std::move(entry));
    return raw;
}

// The flag is set before cancel(), so a nested kill of the same entry returns at once. The entry's
// memory stays, because tick() may be in the middle of stepping it.
void Scheduler::kill(Entry* entry) {
    if (entry->dead) return;
    entry->dead = true;
    if (entry->action) entry->action->cancel();
    auto it = byNode_.find(entry->target);
    if (it != byNode_.end()) {
        auto& list = it->second;
        list.erase(std::remove(list.begin(), list.end(), entry), list.end());
        if (list.empty()) byNode_.erase(it);
    }
}

void Scheduler::addAction(Action* action, Node* target) {
    if (!action || !target) return;
    auto entry = std::make_unique<Entry>();
    entry->target = target;
    entry->action = action;
    addEntry(std::move(entry));
}

// Goes through both lists to the end, so an action run on several nodes stops on all of them.
void Scheduler::stopAction(Action* action) {
    if (!action) return;
    // Searched by the action itself: until its first step its target is the
    // one of an earlier run, if any, not the node it was run on now.
    for (auto* list : {&active_, &pending_})
        for (auto& e : *list)
            if (!e->dead && e->action.get() == action) kill(e.get());
}

void Scheduler::stopActionsByTag(const Node* target, int tag) {
    auto it = byNode_.find(target);
    if (it == byNode_.end()) return;
    // kill() edits this list and may erase it from the map, so the loop needs a copy.
    const auto copy = it->second;
    for (Entry* e : copy)
        if (e->action && e->action->getTag() == tag) kill(e);
}

void Scheduler::stopAllActions(const Node* target) {
    auto it = byNode_.find(target);
    if (it == byNode_.end()) return;
    const auto copy = it->second;
    for (Entry* e : copy)
        if (e->action) kill(e);
}

Action* Scheduler::actionByTag(const Node* target, int tag) const {
    auto it = byNode_.find(target);
    if (it == byNode_.end()) return nullptr;
    for (Entry* e : it->second)
        if (e->action && e->action->getTag() == tag) return e->action.get();
    return nullptr;
}

size_t Scheduler::runningActionCount(const Node* target) const {
    auto it = byNode_.find(target);
    if (it == byNode_.end()) return 0;
    return static_cast<size_t>(std::count_if(it->second.begin(), it->second.end(), [](Entry* e) { return e->action; }));
}

std::vector<Action*> Scheduler::runningActions(const Node* target) const {
    std::vector<Action*> out;
    auto it = byNode_.find(target);
    if (it == byNode_.end()) return out;
    for (Entry* e : it->second)
        if (e->action) out.push_back(e->action.get());
    return out;
}

Scheduler::Entry* Scheduler::findCallback(const Node* target, const std::string& key) const {
    auto it = byNode_.find(target);
    if (it == byNode_.end()) return nullptr;
    for (Entry* e : it->second)
        if (!e->action && e->key == key) return e;
    return nullptr;
}

void Scheduler::schedule(Node* target, const std::string& key, const Callback& callback, float interval,
                         unsigned repeats, float delay) {
    if (!target || !callback) return;
    const double every = interval < 0.0f ? 0.0 : interval;
    if (Entry* existing = findCallback(target, key)) {
        // Time already counted is kept: at 0.8 s of a 1 s interval, a change to 0.5 makes the next
        // tick fire.
        existing->interval = every;
        return;
    }
    auto entry = std::make_unique<Entry>();
    entry->target = target;
    entry->callback = callback;
    entry->key = key;
    entry->interval = every;
    entry->repeatsLeft = repeats;
    entry->delay = delay;
    addEntry(std::move(entry));
}

void Scheduler::unschedule(const Node* target, const std::string& key) {
    if (Entry* e = findCallback(target, key)) kill(e);
}

void Scheduler::unscheduleAll(const Node* target) {
    auto it = byNode_.find(target);
    if (it == byNode_.end()) return;
    const auto copy = it->second;
    for (Entry* e : copy)
        if (!e->action) kill(e);
}

bool Scheduler::isScheduled(const Node* target, const std::string& key) const {
    return findCallback(target, key) != nullptr;
}

std::vector<std::string> Scheduler::scheduledKeys(const Node* target) const {
    std::vector<std::string> keys;
    auto it = byNode_.find(target);
    if (it == byNode_.end()) return keys;
    for (Entry* e : it->second)
        if (!e->action) keys.push_back(e->key);
    return keys;
}

// Moving the unique_ptr leaves the entry at its address, so the pointers in byNode_ stay good. An
// entry killed while pending comes along and goes with the next compact().
void Scheduler::beginFrame() {
    for (auto& e : pending_) active_.push_back(std::move(e));
    pending_.clear();
}

void Scheduler::stepAction(Entry& entry, float dt) {
    // Keep both alive through the step: a call inside may remove the node.
    const Ptr<Node> holdTarget(entry.target);
    const Ptr<Action> hold(entry.action);
    // start() is put off to the first step, so it sees the node as it is then, not as it was when
    // the action was added.
    if (!entry.started) {
        entry.started = true;
        hold->start(entry.target);
    }
    const double left = hold->advance(dt);
    // Zero or more means the action has ended; a negative result keeps it for the next frame.
    if (left >= 0.0 || hold->isCancelled()) kill(&entry);
}

void Scheduler::stepCallback(Entry& entry, float dt) {
    const Ptr<Node> holdTarget(entry.target);
    const Callback callback = entry.callback;  // the call may unschedule itself
    if (entry.interval <= 0.0 && entry.delay <= 0.0) {
        callback(dt);
        // The call may have killed the entry. Otherwise a repeat count of 2 gives three calls: 2,
        // 1, 0, then kill().
        if (!entry.dead && entry.repeatsLeft != kForever) {
            if (entry.repeatsLeft == 0) kill(&entry); else --entry.repeatsLeft;
        }
        return;
    }
    entry.elapsed += dt;
    // A delay replaces the interval for the first call only.
    const double wait = entry.fired || entry.delay <= 0.0 ? entry.interval : entry.delay;
    if (!timing::reached(entry.elapsed, wait)) return;
    const double firedAfter = entry.elapsed;
    // With a wait of 0.1 and 0.12 elapsed, the callback gets 0.12 and 0.02 carries over. reached()
    // accepts a time slightly short of the wait, so the difference can fall just below zero.
    entry.elapsed = std::max(0.0, entry.elapsed - wait);
    entry.fired = true;
    callback(static_cast<float>(firedAfter));
    if (entry.dead || entry.repeatsLeft == kForever) return;
    if (entry.repeatsLeft == 0) kill(&entry); else --entry.repeatsLeft;
}

void Scheduler::tick(float dt) {
    const size_t count = active_.size();  // entries added now wait for the next frame
    for (size_t i = 0; i < count; ++i) {
        Entry& entry = *active_[i];
        // The dead flag is tested first, since a dead entry's target may be destroyed already. The
        // entry of an inactive target stays and gathers no time.
        if (entry.dead || !entry.target->isActive()) continue;
        if (entry.action) {
            stepAction(entry, dt);
        } else {
            stepCallback(entry, dt);
        }
    }
    compact();
}

void Scheduler::compact() {
    active_.erase(std::remove_if(active_.begin(), active_.end(), [](const auto& e) { return e->dead; }), active_.end());
}

void Scheduler::post(std::function<void()> work) {
    std::lock_guard lock(postedMutex_);
    posted_.push_back(std::move(work));
}

void Scheduler::runPosted() {
    std::vector<std::function<void()>> work;
    {
        std::lock_guard lock(postedMutex_);
        // Swapped out so that the work runs unlocked: it may call post() itself without a
        // deadlock, and that item waits for the next runPosted().
        work.swap(posted_);
    }
    for (auto& w : work) w();
}

// The node's destructor calls this, so the pointer serves here only as a key.
void Scheduler::forgetNode(const Node* target) {
    auto it = byNode_.find(target);
    if (it == byNode_.end()) return;
    const auto copy = it->second;
    for (Entry* e : copy) kill(e);
}

void Scheduler::reset() {
    for (auto* list : {&active_, &pending_})
        for (auto& e : *list) e->dead = true;
    active_.clear();
    pending_.clear();
    byNode_.clear();
    std::lock_guard lock(postedMutex_);
    posted_.clear();
}

namespace {
[[maybe_unused]] const bool kRestarts = ProcessState::onRestart("Scheduler", [] {
    Scheduler::instance().reset();
}, ProcessState::Stage::Engine);
}  // namespace

}  // namespace eng
