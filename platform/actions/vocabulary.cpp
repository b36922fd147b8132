/*
 * Builds the short screen vocabulary on top of the action classes. The functions create and
 * combine actions; nothing moves until the result is run on a node. The timed moves create their
 * plain action first and pass it through eased(), which is where the curve is chosen.
 */
#include "platform/actions/vocabulary.h"

#include "platform/actions/composite_actions.h"
#include "platform/actions/easing.h"
#include "platform/actions/instant_actions.h"
#include "platform/actions/interval_actions.h"

namespace eng::act {

Step sequence(std::initializer_list<Step> steps) { return Sequence::create(steps); }
Step sequence(const std::vector<Step>& steps) { return Sequence::create(steps); }
Step together(std::initializer_list<Step> steps) { return Spawn::create(steps); }
// RepeatForever takes one action, so the steps are first joined into a sequence.
Step forever(std::initializer_list<Step> steps) { return RepeatForever::create(Sequence::create(steps)); }

Step delay(double seconds) { return DelayTime::create(seconds); }
Step call(std::function<void()> fn) { return CallFunc::create(std::move(fn)); }
Step after(double seconds, std::function<void()> fn) { return sequence({delay(seconds), call(std::move(fn))}); }

// Linear needs no wrapper and returns the action itself; the other curves return a new action
// around it, so the caller must run the returned one.
Step eased(Ease ease, const Ptr<IntervalAction>& action) {
    switch (ease) {
        case Ease::Linear: return action;
        case Ease::BackIn: return EaseBackIn::create(action.get());
        case Ease::BackOut: return EaseBackOut::create(action.get());
        case Ease::ElasticOut: return EaseElasticOut::create(action.get());
        case Ease::SineIn: return EaseSineIn::create(action.get());
        case Ease::SineOut: return EaseSineOut::create(action.get());
    }
    // Reached for a value outside the enum, which then runs linearly.
    return action;
}

Step moveTo(double seconds, Vec2 end, Ease ease) { return eased(ease, MoveTo::create(seconds, end)); }
Step moveBy(double seconds, Vec2 delta, Ease ease) { return eased(ease, MoveBy::create(seconds, delta)); }
Step scaleTo(double seconds, float scale, Ease ease) { return eased(ease, ScaleTo::create(seconds, scale)); }
Step scaleTo(double seconds, float scaleX, float scaleY, Ease ease) {
    return eased(ease, ScaleTo::create(seconds, scaleX, scaleY));
}

}  // namespace eng::act
