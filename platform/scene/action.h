#pragma once
// The stepping contract of timed actions, driven by the scheduler beside it;
// the concrete actions (platform/actions) build on it. An action takes its
// first step in the frame after it was run; "to" actions read their start
// value on that first step. Composite actions pass time left over by one step
// into the next, so steps keep exact times however the frames fall.

#include "platform/base/ref.h"

namespace eng {

class Node;

class Action : public Ref {
public:
    // What advance() returns while the action still runs.
    static constexpr double kRunning = -1.0;
    static constexpr int kNoTag = -1;

    // Called on the action's first step, and again each time a repeat restarts it.
    virtual void start(Node* target);
    // Advances by dt seconds. Returns the time left over when the action ended
    // within this step, or kRunning.
    virtual double advance(double dt) = 0;
    virtual double getDuration() const { return 0.0; }

    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    Node* getTarget() const { return target_; }

    // A stopped action (stopped by tag, by its node, or by its node's removal)
    // takes no further step, even in the middle of a composite's step, until
    // it is run again.
    bool isCancelled() const { return root()->cancelled_; }
    void cancel() { root()->cancelled_ = true; }

protected:
    Action* root() const { return root_ ? root_ : const_cast<Action*>(this); }
    void adoptChild(Action* child) const { child->root_ = root(); }

    Node* target_ = nullptr;

private:
    int tag_ = kNoTag;
    Action* root_ = nullptr;
    bool cancelled_ = false;
};

// An action spread over a duration; update() receives the progress 0..1.
class IntervalAction : public Action {
public:
    void start(Node* target) override;
    double advance(double dt) override;
    double getDuration() const override { return duration_; }
    double getElapsed() const { return elapsed_; }
    // Progress 0..1 (easing may pass values outside while it overshoots).
    virtual void update(float progress) = 0;
    // Set for the update in which the elapsed time reaches the duration. Only
    // then do "to" actions land exactly on their end value: an eased progress
    // that passes 1 on the way is a point of the curve, not the end.
    bool atEnd() const { return atEnd_; }

protected:
    explicit IntervalAction(double duration) : duration_(duration < 0.0 ? 0.0 : duration) {}
    // Updates a wrapped action on this action's clock.
    void updateWrapped(IntervalAction& inner, float progress) const {
        inner.atEnd_ = atEnd_;
        inner.update(progress);
    }

private:
    double duration_;
    double elapsed_ = 0.0;
    bool atEnd_ = false;
};

// An action that happens at once.
class InstantAction : public Action {
public:
    double advance(double dt) override;

protected:
    virtual void fire() = 0;
};

}  // namespace eng
