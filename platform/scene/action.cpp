#include "platform/scene/action.h"

#include "platform/scene/timing.h"

namespace eng {

void Action::start(Node* target) {
    target_ = target;
    // A fresh run of a whole action (not a member restarted by its composite)
    // is no longer stopped: a finished or stopped action may be run again.
    if (!root_) cancelled_ = false;
}

void IntervalAction::start(Node* target) {
    Action::start(target);
    elapsed_ = 0.0;
    atEnd_ = false;
}

double IntervalAction::advance(double dt) {
    elapsed_ += dt;
    if (timing::reached(elapsed_, duration_)) {
        const double leftover = elapsed_ > duration_ ? elapsed_ - duration_ : 0.0;
        elapsed_ = duration_;
        atEnd_ = true;
        update(1.0f);
        return leftover;
    }
    update(static_cast<float>(elapsed_ / duration_));
    return kRunning;
}

double InstantAction::advance(double dt) {
    fire();
    return dt;
}

}  // namespace eng
