#pragma once
// The few words screens build their timed steps from. Each makes an action
// to hand to runAction; they are the engine's own actions, so the usual
// timing holds: a step first acts in the frame after it was run, and what one
// member of a sequence leaves over passes into the next.
//
//   using namespace eng::act;
//   runAction(after(2.0, [this] { afterOpening(); }));
//   title->runAction(sequence({scaleTo(0.35, 0.5f), scaleTo(0.45, 0.75f, Ease::BackOut),
//                              delay(0.5), call([this] { subTitle(); })}));
//   shadow->runAction(forever({scaleTo(2, 1.1f, 1), scaleTo(2, 1, 1)}));
//
// Jumps, turns, fades and the rest come from their own create() and mix
// freely with these. A call may add or stop actions and add or remove nodes,
// its own node included.

#include <functional>
#include <initializer_list>
#include <vector>

#include "platform/base/geometry.h"
#include "platform/scene/action.h"

namespace eng::act {

using Step = Ptr<Action>;

// One after the other.
Step sequence(std::initializer_list<Step> steps);
Step sequence(const std::vector<Step>& steps);
// All at once; done when the longest is.
Step together(std::initializer_list<Step> steps);
// The steps one after the other, over and over until stopped.
Step forever(std::initializer_list<Step> steps);

Step delay(double seconds);
Step call(std::function<void()> fn);
// The call once `seconds` have passed: delay then call.
Step after(double seconds, std::function<void()> fn);

// How a move runs over its time. Back and elastic curves overshoot and come
// back; every move still ends exactly on its end value.
enum class Ease { Linear, BackIn, BackOut, ElasticOut, SineIn, SineOut };
Step eased(Ease ease, const Ptr<IntervalAction>& action);
Step moveTo(double seconds, Vec2 end, Ease ease = Ease::Linear);
Step moveBy(double seconds, Vec2 delta, Ease ease = Ease::Linear);
Step scaleTo(double seconds, float scale, Ease ease = Ease::Linear);
Step scaleTo(double seconds, float scaleX, float scaleY, Ease ease = Ease::Linear);

}  // namespace eng::act
