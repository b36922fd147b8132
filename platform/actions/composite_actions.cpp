/*
 * Combines actions to run one after another, side by side or several times over. Each advance
 * takes the frame's time and returns a negative value while it is still running, or the unused
 * time once finished. That leftover is what lets consecutive members join without losing part of a
 * frame. Starting resets the progress and adopts the members, so start must come before advance.
 */
#include "platform/actions/composite_actions.h"

#include <algorithm>

namespace eng {

Ptr<Sequence> Sequence::create(std::initializer_list<Ptr<Action>> actions) {
    return create(std::vector<Ptr<Action>>(actions));
}

// Null entries are dropped here, which is why the other methods use members without a check.
Ptr<Sequence> Sequence::create(const std::vector<Ptr<Action>>& actions) {
    std::vector<Ptr<Action>> kept;
    for (const auto& a : actions)
        if (a) kept.push_back(a);
    return Ptr<Sequence>(new Sequence(std::move(kept)));
}

void Sequence::start(Node* target) {
    Action::start(target);
    index_ = 0;
    currentStarted_ = false;
    for (auto& a : actions_) adoptChild(a.get());
}

double Sequence::advance(double dt) {
    double remaining = dt;
    // Several members can finish in one call. With dt 0.4, a first member that needs 0.3 leaves
    // 0.1, and the second is started and advanced by 0.1 at once.
    while (index_ < actions_.size()) {
        Action* current = actions_[index_].get();
        if (!currentStarted_) {
            current->start(target_);
            currentStarted_ = true;
        }
        const double left = current->advance(remaining);
        // A member can cancel this action from within its own step, so this is checked before any
        // progress is changed.
        if (isCancelled() || left < 0.0) return kRunning;
        remaining = left;
        ++index_;
        currentStarted_ = false;
    }
    // An empty sequence gets here directly and returns all of dt.
    return remaining;
}

double Sequence::getDuration() const {
    double total = 0.0;
    for (const auto& a : actions_) total += a->getDuration();
    return total;
}

Ptr<Spawn> Spawn::create(std::initializer_list<Ptr<Action>> actions) {
    std::vector<Ptr<Action>> kept;
    for (const auto& a : actions)
        if (a) kept.push_back(a);
    return Ptr<Spawn>(new Spawn(std::move(kept)));
}

void Spawn::start(Node* target) {
    Action::start(target);
    elapsed_ = 0.0;
    done_.assign(actions_.size(), false);
    for (auto& a : actions_) {
        adoptChild(a.get());
        a->start(target);
    }
}

double Spawn::advance(double dt) {
    elapsed_ += dt;
    bool allDone = true;
    for (size_t i = 0; i < actions_.size(); ++i) {
        // A finished member must not be advanced again while longer ones still run.
        if (done_[i]) continue;
        const double left = actions_[i]->advance(dt);
        if (isCancelled()) return kRunning;
        if (left >= 0.0) {
            done_[i] = true;
        } else {
            allDone = false;
        }
    }
    if (!allDone) return kRunning;
    // Members end at different times, so the leftover is counted from the longest: 1.2 elapsed
    // with a longest of 1.0 leaves 0.2. The lower bound keeps the result from reading as still
    // running.
    return std::max(0.0, elapsed_ - getDuration());
}

double Spawn::getDuration() const {
    double longest = 0.0;
    for (const auto& a : actions_) longest = std::max(longest, a->getDuration());
    return longest;
}

void Repeat::start(Node* target) {
    Action::start(target);
    count_ = 0;
    innerStarted_ = false;
    if (inner_) adoptChild(inner_.get());
}

double Repeat::advance(double dt) {
    if (!inner_) return dt;  // nothing to repeat: done at once, like an empty sequence
    double remaining = dt;
    // With times_ at 0 the loop is skipped and all of dt is handed back.
    while (count_ < times_) {
        if (!innerStarted_) {
            inner_->start(target_);
            innerStarted_ = true;
        }
        const double left = inner_->advance(remaining);
        if (isCancelled() || left < 0.0) return kRunning;
        ++count_;
        innerStarted_ = false;
        // The last pass returns its leftover, so an enclosing sequence can use it for its next
        // member.
        if (count_ >= times_) return left;
        // A member that takes no time would spin for ever within one frame:
        // such a repetition runs once per frame instead.
        if (inner_->getDuration() <= 0.0 && times_ == std::numeric_limits<unsigned>::max()) return kRunning;
        remaining = left;
    }
    return remaining;
}

// An inner action of 0.5 repeated 3 times lasts 1.5.
double Repeat::getDuration() const { return inner_ ? inner_->getDuration() * times_ : 0.0; }

}  // namespace eng
