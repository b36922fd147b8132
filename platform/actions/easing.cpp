/*
 * Maps linear progress to curved progress, and EaseAction feeds the curved value to the action it
 * wraps. The range checks in the curves pin both ends exactly and hold progress outside 0 to 1 at
 * the nearer end.
 */
#include "platform/actions/easing.h"

#include <cmath>
#include <numbers>

namespace eng {
namespace easing {
namespace {
constexpr float kOvershoot = 1.70158f;
constexpr float kPi = std::numbers::pi_v<float>;
}  // namespace

float backIn(float t) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    // Dips below zero first: at t = 0.5 this is 0.25 · (1.35079 − 1.70158), about −0.088.
    return t * t * ((kOvershoot + 1.0f) * t - kOvershoot);
}

float backOut(float t) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    const float u = t - 1.0f;
    return u * u * ((kOvershoot + 1.0f) * u + kOvershoot) + 1.0f;
}

float elasticOut(float t, float period) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    // The quarter-period shift makes the sine −1 at t = 0, so the curve starts from 0; at t = 1 a
    // small ripple would remain, hence the early return.
    const float s = period / 4.0f;
    return std::pow(2.0f, -10.0f * t) * std::sin((t - s) * 2.0f * kPi / period) + 1.0f;
}

float sineIn(float t) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    return 1.0f - std::cos(t * kPi / 2.0f);
}

float sineOut(float t) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    return std::sin(t * kPi / 2.0f);
}

}  // namespace easing

EaseAction::EaseAction(IntervalAction* inner) : IntervalAction(inner ? inner->getDuration() : 0.0), inner_(inner) {}

void EaseAction::start(Node* target) {
    IntervalAction::start(target);
    if (inner_) {
        adoptChild(inner_.get());
        inner_->start(target);
    }
}

void EaseAction::update(float t) {
    if (inner_) updateWrapped(*inner_, ease(t));
}

}  // namespace eng
