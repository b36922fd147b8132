/*
 * Computes what the actions write to their node at a given progress. start() reads the node's
 * present values, so an action begins from wherever the node is at that moment. Position actions
 * and RotateBy add their own change to what the node holds, while scale, skew, fade and tint write
 * a value computed from the start alone, so two of the same kind running together overwrite each
 * other.
 */
#include "platform/actions/interval_actions.h"

#include <cmath>

#include "platform/scene/node.h"

namespace eng {
namespace {

// From a to b at progress t of `action`; exactly b once its time is up.
float lerp(float a, float b, float t, const IntervalAction& action) { return action.atEnd() ? b : a + (b - a) * t; }

uint8_t lerpByte(uint8_t a, uint8_t b, float t, const IntervalAction& action) {
    if (action.atEnd()) return b;
    const float v = static_cast<float>(a) + (static_cast<float>(b) - static_cast<float>(a)) * t;
    // Back and elastic easing push t outside 0 to 1: from 0 to 255 at t = 1.1, v is 280.5, which a
    // byte cannot hold. The clamp makes it 255.
    return static_cast<uint8_t>(std::lround(std::fmin(255.0f, std::fmax(0.0f, v))));
}

// Difference to the end, the shorter way round.
float shorterTurn(float from, float to) {
    // From 350 to 10 the raw −340 becomes 20; from 10 to 350 the raw 340 becomes −20. A half turn
    // keeps its sign.
    float diff = std::fmod(to - from, 360.0f);
    if (diff > 180.0f) diff -= 360.0f;
    if (diff < -180.0f) diff += 360.0f;
    return diff;
}

}  // namespace

void PositionPathAction::start(Node* target) {
    IntervalAction::start(target);
    start_ = target->getPosition();
    lastWritten_ = start_;
    others_ = {};
    fixPath(start_);
}

// Example: a move of 100 in x writes 50 at half way, something else shifts the node to 60, so
// others_ becomes 10 and t = 0.75 writes 85.
void PositionPathAction::update(float t) {
    const Vec2 current = target_->getPosition();
    others_ += current - lastWritten_;
    const Vec2 path = (atEnd() && landsOnEnd_) ? endPosition_ : start_ + offsetAt(t);
    const Vec2 next = path + others_;
    target_->setPosition(next);
    lastWritten_ = next;
}

Vec2 JumpBy::offsetAt(float t) const {
    // With 2 jumps and height 80, t = 0.25 gives f = 0.5 and a peak of 80 above the straight line;
    // at t = 1 f is 0 again.
    const float jumpsDone = t * static_cast<float>(jumps_);
    const float f = jumpsDone - std::floor(jumpsDone);
    const float y = height_ * 4.0f * f * (1.0f - f) + delta_.y * t;
    return {delta_.x * t, y};
}

void BezierTo::fixPath(Vec2 startPosition) {
    c1_ = config_.controlPoint1 - startPosition;
    c2_ = config_.controlPoint2 - startPosition;
    end_ = config_.endPosition - startPosition;
}

Vec2 BezierTo::offsetAt(float t) const {
    const float u = 1.0f - t;
    // The start point's weight u³ is left out because its offset is zero.
    const float b1 = 3.0f * u * u * t, b2 = 3.0f * u * t * t, b3 = t * t * t;
    return c1_ * b1 + c2_ * b2 + end_ * b3;
}

void ScaleTo::start(Node* target) {
    IntervalAction::start(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}

void ScaleTo::update(float t) { target_->setScale(lerp(startX_, endX_, t, *this), lerp(startY_, endY_, t, *this)); }

void ScaleBy::start(Node* target) {
    IntervalAction::start(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}

void ScaleBy::update(float t) {
    target_->setScale(lerp(startX_, startX_ * fx_, t, *this), lerp(startY_, startY_ * fy_, t, *this));
}

void RotateBy::start(Node* target) {
    IntervalAction::start(target);
    done_ = 0.0f;
}

void RotateBy::update(float t) {
    const float want = delta_ * t;
    // Adds just the part of the turn not yet applied, so turns made from elsewhere survive.
    target_->setRotation(target_->getRotation() + (want - done_));
    done_ = want;
}

void RotateTo::start(Node* target) {
    IntervalAction::start(target);
    start_ = target->getRotation3D();
    diff_ = {threeAxes_ ? shorterTurn(start_.x, end_.x) : 0.0f, threeAxes_ ? shorterTurn(start_.y, end_.y) : 0.0f,
             shorterTurn(start_.z, end_.z)};
}

void RotateTo::update(float t) {
    // Writes the end angle itself: turning from 350 to 10 climbs towards 370 and then settles on
    // 10, the same direction.
    if (atEnd()) {
        if (threeAxes_) {
            target_->setRotation3D(end_);
        } else {
            target_->setRotation(end_.z);
        }
        return;
    }
    if (threeAxes_) {
        target_->setRotation3D({start_.x + diff_.x * t, start_.y + diff_.y * t, start_.z + diff_.z * t});
    } else {
        target_->setRotation(start_.z + diff_.z * t);
    }
}

void FadeTo::start(Node* target) {
    IntervalAction::start(target);
    start_ = target->getOpacity();
}

void FadeTo::update(float t) { target_->setOpacity(lerpByte(start_, end_, t, *this)); }

void TintTo::start(Node* target) {
    IntervalAction::start(target);
    start_ = target->getColor();
}

void TintTo::update(float t) {
    target_->setColor({lerpByte(start_.r, end_.r, t, *this), lerpByte(start_.g, end_.g, t, *this),
                       lerpByte(start_.b, end_.b, t, *this)});
}

void SkewTo::start(Node* target) {
    IntervalAction::start(target);
    startX_ = target->getSkewX();
    startY_ = target->getSkewY();
}

void SkewTo::update(float t) {
    target_->setSkewX(lerp(startX_, endX_, t, *this));
    target_->setSkewY(lerp(startY_, endY_, t, *this));
}

}  // namespace eng
