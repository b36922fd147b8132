/*
 * Works out which part of a sprite a progress bar shows. The setters bring their input into range,
 * so the rectangle calculation can rely on a percentage of 0 to 100 and on midpoint and rate
 * components of 0 to 1.
 */
#include "platform/sprite/progress_timer.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

// NaN passes through std::clamp unchanged, so non-finite input is turned into 0 first; even
// positive infinity gives 0, not 1.
float clamp01(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; }

// The shown span [low, high] of the unit interval along one axis.
void span(float mid, float rate, float alpha, float& low, float& high) {
    // A span that crosses an edge is shifted back, not cut, so it keeps its length. With mid 0,
    // rate 1 and alpha 0.5 the share is 0.5: -0.25 to 0.25 becomes 0 to 0.5. Rate 0 gives the full
    // axis at any alpha.
    const float share = (1.0f - rate) + alpha * rate;
    low = mid - share / 2;
    high = mid + share / 2;
    if (low < 0.0f) {
        high -= low;
        low = 0.0f;
    }
    if (high > 1.0f) {
        low -= high - 1.0f;
        high = 1.0f;
    }
    low = clamp01(low);
}

}  // namespace

Ptr<ProgressTimer> ProgressTimer::create(const Ptr<Sprite>& sprite) { return Ptr<ProgressTimer>(new ProgressTimer(sprite)); }

ProgressTimer::ProgressTimer(Sprite* sprite) {
    setAnchorPoint({0.5f, 0.5f});
    setSprite(sprite);
}

void ProgressTimer::setSprite(Sprite* sprite) {
    sprite_ = sprite;
    // The size is copied at this point, and without a sprite it is zero.
    setContentSize(sprite ? sprite->getContentSize() : Size{});
}

void ProgressTimer::setPercentage(float percentage) {
    percentage_ = std::isfinite(percentage) ? std::clamp(percentage, 0.0f, 100.0f) : 0.0f;
}

void ProgressTimer::setMidpoint(Vec2 midpoint) { midpoint_ = {clamp01(midpoint.x), clamp01(midpoint.y)}; }
void ProgressTimer::setBarChangeRate(Vec2 rate) { rate_ = {clamp01(rate.x), clamp01(rate.y)}; }

Rect ProgressTimer::getShownRect() const {
    const Size size = getContentSize();
    if (type_ == Type::Radial) return {0, 0, size.width, size.height};
    const float alpha = percentage_ / 100.0f;
    float x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    span(midpoint_.x, rate_.x, alpha, x0, x1);
    span(midpoint_.y, rate_.y, alpha, y0, y1);
    return {x0 * size.width, y0 * size.height, (x1 - x0) * size.width, (y1 - y0) * size.height};
}

}  // namespace eng
