/*
 * Declares the actions that change a node over time. start() captures the node's state, update()
 * then receives the progress, and atEnd() tells that the time is up, which is when the exact end
 * value is written. Position actions share PositionPathAction and supply their path through
 * offsetAt(); MoveTo and JumpTo reuse their "by" class and work out the delta in fixPath(), as the
 * start position is not known earlier. Starting an action again captures afresh, so nothing from
 * an earlier run carries over.
 */
#pragma once
// Moves, jumps, curves, scales, turns, fades, tints and skews.
//
// Position actions compose: each adds the change of its own path since its
// previous step, so concurrent moves and outside position changes add up. A
// "to" action lands on its end value plus what others changed meanwhile;
// running alone it ends exactly on its end value.

#include "platform/base/geometry.h"
#include "platform/scene/action.h"

namespace eng {

// Does nothing but let its duration pass, for instance to space out the members of a sequence.
class DelayTime : public IntervalAction {
public:
    [[nodiscard]] static Ptr<DelayTime> create(double duration) { return Ptr<DelayTime>(new DelayTime(duration)); }
    void update(float) override {}

private:
    using IntervalAction::IntervalAction;
};

// Shared by the position actions: the path is an offset from the start.
class PositionPathAction : public IntervalAction {
public:
    void start(Node* target) override;
    void update(float progress) override;

protected:
    // landsOnEnd makes the last step use endPosition_ in place of start plus offset, which avoids
    // rounding; a subclass passing true must set endPosition_.
    PositionPathAction(double duration, bool landsOnEnd) : IntervalAction(duration), landsOnEnd_(landsOnEnd) {}
    // Offset from the start position at this progress.
    virtual Vec2 offsetAt(float progress) const = 0;
    // Called at start: "to" actions fix their delta here.
    virtual void fixPath(Vec2 /*startPosition*/) {}
    Vec2 endPosition_;

private:
    bool landsOnEnd_;
    Vec2 start_;
    // The position this action wrote last. A difference found at the next update was made by
    // someone else.
    Vec2 lastWritten_;
    // Sum of those outside changes since start, added on top of the path at every step.
    Vec2 others_;
};

class MoveBy : public PositionPathAction {
public:
    [[nodiscard]] static Ptr<MoveBy> create(double duration, Vec2 delta) { return Ptr<MoveBy>(new MoveBy(duration, delta, false)); }

protected:
    // A plain move keeps the caller's delta for good; MoveTo passes an empty one and fills it in
    // at start.
    MoveBy(double duration, Vec2 delta, bool to) : PositionPathAction(duration, to), delta_(delta) {}
    Vec2 offsetAt(float t) const override { return delta_ * t; }
    Vec2 delta_;
};

class MoveTo : public MoveBy {
public:
    [[nodiscard]] static Ptr<MoveTo> create(double duration, Vec2 end) { return Ptr<MoveTo>(new MoveTo(duration, end)); }

private:
    MoveTo(double duration, Vec2 end) : MoveBy(duration, {}, true) { endPosition_ = end; }
    // Runs once the start position has been read: from (10, 0) to (30, 0) delta_ becomes (20, 0).
    void fixPath(Vec2 startPosition) override { delta_ = endPosition_ - startPosition; }
};

// x = dx·t, y = h·4f(1 − f) + dy·t with f = frac(t·jumps).
class JumpBy : public PositionPathAction {
public:
    [[nodiscard]] static Ptr<JumpBy> create(double duration, Vec2 delta, float height, int jumps) {
        return Ptr<JumpBy>(new JumpBy(duration, delta, height, jumps, false));
    }

protected:
    JumpBy(double duration, Vec2 delta, float height, int jumps, bool to)
        : PositionPathAction(duration, to), delta_(delta), height_(height), jumps_(jumps) {}
    Vec2 offsetAt(float t) const override;
    Vec2 delta_;
    // Peak of each hop above the straight line from start to end.
    float height_;
    // Whole hops, so the arc is back at zero height when progress is 1.
    int jumps_;
};

class JumpTo : public JumpBy {
public:
    [[nodiscard]] static Ptr<JumpTo> create(double duration, Vec2 end, float height, int jumps) {
        return Ptr<JumpTo>(new JumpTo(duration, end, height, jumps));
    }

private:
    JumpTo(double duration, Vec2 end, float height, int jumps) : JumpBy(duration, {}, height, jumps, true) {
        endPosition_ = end;
    }
    void fixPath(Vec2 startPosition) override { delta_ = endPosition_ - startPosition; }
};

struct BezierConfig {
    Vec2 controlPoint1;
    Vec2 controlPoint2;
    Vec2 endPosition;
};

// A cubic curve from the position at its start; the points are absolute.
class BezierTo : public PositionPathAction {
public:
    [[nodiscard]] static Ptr<BezierTo> create(double duration, const BezierConfig& config) {
        return Ptr<BezierTo>(new BezierTo(duration, config));
    }

private:
    BezierTo(double duration, const BezierConfig& config) : PositionPathAction(duration, true), config_(config) {
        endPosition_ = config.endPosition;
    }
    void fixPath(Vec2 startPosition) override;
    Vec2 offsetAt(float t) const override;
    // Kept absolute, so that every start can derive c1_, c2_ and end_ anew from where the node
    // then is.
    BezierConfig config_;
    Vec2 c1_, c2_, end_;  // relative to the start
};

class ScaleTo : public IntervalAction {
public:
    [[nodiscard]] static Ptr<ScaleTo> create(double duration, float scale) { return Ptr<ScaleTo>(new ScaleTo(duration, scale, scale)); }
    [[nodiscard]] static Ptr<ScaleTo> create(double duration, float sx, float sy) { return Ptr<ScaleTo>(new ScaleTo(duration, sx, sy)); }
    void start(Node* target) override;
    void update(float t) override;

private:
    ScaleTo(double duration, float sx, float sy) : IntervalAction(duration), endX_(sx), endY_(sy) {}
    float startX_ = 1, startY_ = 1, endX_, endY_;
};

// The end scale is the start scale times the factor, worked out from each start: a factor of 2 run
// twice takes 1 to 2 and then to 4.
class ScaleBy : public IntervalAction {
public:
    [[nodiscard]] static Ptr<ScaleBy> create(double duration, float factor) { return Ptr<ScaleBy>(new ScaleBy(duration, factor, factor)); }
    void start(Node* target) override;
    void update(float t) override;

private:
    ScaleBy(double duration, float fx, float fy) : IntervalAction(duration), fx_(fx), fy_(fy) {}
    float fx_, fy_, startX_ = 1, startY_ = 1;
};

// Adds its turn like the position actions add their paths.
class RotateBy : public IntervalAction {
public:
    [[nodiscard]] static Ptr<RotateBy> create(double duration, float degrees) { return Ptr<RotateBy>(new RotateBy(duration, degrees)); }
    void start(Node* target) override;
    void update(float t) override;

private:
    RotateBy(double duration, float degrees) : IntervalAction(duration), delta_(degrees) {}
    float delta_;
    // Degrees already added to the node in this run; reset by start().
    float done_ = 0;
};

// 2D: the shorter way round. 3-axis: each axis the shorter way.
class RotateTo : public IntervalAction {
public:
    // Puts the angle in z; the x and y differences stay 0 in this form.
    [[nodiscard]] static Ptr<RotateTo> create(double duration, float degrees) {
        return Ptr<RotateTo>(new RotateTo(duration, {0, 0, degrees}, false));
    }
    [[nodiscard]] static Ptr<RotateTo> create(double duration, Vec3 degrees) { return Ptr<RotateTo>(new RotateTo(duration, degrees, true)); }
    void start(Node* target) override;
    void update(float t) override;

private:
    RotateTo(double duration, Vec3 end, bool threeAxes) : IntervalAction(duration), end_(end), threeAxes_(threeAxes) {}
    Vec3 end_;
    bool threeAxes_;
    Vec3 start_, diff_;
};

class FadeTo : public IntervalAction {
public:
    [[nodiscard]] static Ptr<FadeTo> create(double duration, uint8_t opacity) { return Ptr<FadeTo>(new FadeTo(duration, opacity)); }
    void start(Node* target) override;
    void update(float t) override;

protected:
    FadeTo(double duration, uint8_t opacity) : IntervalAction(duration), end_(opacity) {}

private:
    uint8_t end_;
    uint8_t start_ = 255;
};

// Fades from the opacity the node has at start, not from 0, so a node already at 255 shows no
// change.
class FadeIn : public FadeTo {
public:
    [[nodiscard]] static Ptr<FadeIn> create(double duration) { return Ptr<FadeIn>(new FadeIn(duration)); }

private:
    explicit FadeIn(double duration) : FadeTo(duration, 255) {}
};

// Ends at opacity 0 without touching the visible flag that Hide clears.
class FadeOut : public FadeTo {
public:
    [[nodiscard]] static Ptr<FadeOut> create(double duration) { return Ptr<FadeOut>(new FadeOut(duration)); }

private:
    explicit FadeOut(double duration) : FadeTo(duration, 0) {}
};

// The three channels move independently, and opacity is not written.
class TintTo : public IntervalAction {
public:
    [[nodiscard]] static Ptr<TintTo> create(double duration, uint8_t r, uint8_t g, uint8_t b) {
        return Ptr<TintTo>(new TintTo(duration, {r, g, b}));
    }
    void start(Node* target) override;
    void update(float t) override;

private:
    TintTo(double duration, Color3B end) : IntervalAction(duration), end_(end) {}
    Color3B end_, start_;
};

// Angles are interpolated as plain numbers, without the shorter way round that RotateTo takes.
class SkewTo : public IntervalAction {
public:
    [[nodiscard]] static Ptr<SkewTo> create(double duration, float sx, float sy) { return Ptr<SkewTo>(new SkewTo(duration, sx, sy)); }
    void start(Node* target) override;
    void update(float t) override;

private:
    SkewTo(double duration, float sx, float sy) : IntervalAction(duration), endX_(sx), endY_(sy) {}
    float endX_, endY_, startX_ = 0, startY_ = 0;
};

}  // namespace eng
