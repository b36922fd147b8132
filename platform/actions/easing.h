/*
 * Runs an interval action on a bent timeline: the wrapper takes over the wrapped action's
 * duration, and each update passes the linear progress through ease() and hands the result on. A
 * new easing needs a curve function and a small class overriding ease(). Back and elastic curves
 * leave the 0 to 1 range midway, so wrapped actions must cope with progress below 0 or above 1.
 */
#pragma once
// Easing wrappers: the wrapped action sees the eased progress. Every curve is
// exact at 0 and 1.

#include "platform/scene/action.h"

namespace eng {

namespace easing {
float backIn(float t);
float backOut(float t);
float elasticOut(float t, float period = 0.3f);
float sineIn(float t);
float sineOut(float t);
}  // namespace easing

class EaseAction : public IntervalAction {
public:
    void start(Node* target) override;
    void update(float t) override;

protected:
    // Takes the duration from the wrapped action, or 0 for null; start() and update() then skip
    // the missing action.
    explicit EaseAction(IntervalAction* inner);
    virtual float ease(float t) const = 0;

private:
    Ptr<IntervalAction> inner_;
};

class EaseBackIn : public EaseAction {
public:
    [[nodiscard]] static Ptr<EaseBackIn> create(const Ptr<IntervalAction>& a) { return Ptr<EaseBackIn>(new EaseBackIn(a)); }

private:
    using EaseAction::EaseAction;
    float ease(float t) const override { return easing::backIn(t); }
};

class EaseBackOut : public EaseAction {
public:
    [[nodiscard]] static Ptr<EaseBackOut> create(const Ptr<IntervalAction>& a) { return Ptr<EaseBackOut>(new EaseBackOut(a)); }

private:
    using EaseAction::EaseAction;
    float ease(float t) const override { return easing::backOut(t); }
};

class EaseElasticOut : public EaseAction {
public:
    [[nodiscard]] static Ptr<EaseElasticOut> create(const Ptr<IntervalAction>& a, float period = 0.3f) {
        return Ptr<EaseElasticOut>(new EaseElasticOut(a, period));
    }

private:
    EaseElasticOut(IntervalAction* a, float period) : EaseAction(a), period_(period) {}
    float ease(float t) const override { return easing::elasticOut(t, period_); }
    // Length of one swing as a share of the whole run: 0.3 gives a swing per 30% of the duration.
    // The curve divides by it, so it must not be 0.
    float period_;
};

class EaseSineIn : public EaseAction {
public:
    [[nodiscard]] static Ptr<EaseSineIn> create(const Ptr<IntervalAction>& a) { return Ptr<EaseSineIn>(new EaseSineIn(a)); }

private:
    using EaseAction::EaseAction;
    float ease(float t) const override { return easing::sineIn(t); }
};

class EaseSineOut : public EaseAction {
public:
    [[nodiscard]] static Ptr<EaseSineOut> create(const Ptr<IntervalAction>& a) { return Ptr<EaseSineOut>(new EaseSineOut(a)); }

private:
    using EaseAction::EaseAction;
    float ease(float t) const override { return easing::sineOut(t); }
};

}  // namespace eng
