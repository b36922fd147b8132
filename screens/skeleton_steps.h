#pragma once
// Skeleton steps the screens share.

#include <functional>
#include <string>
#include <vector>

namespace eng {
class SkeletonAnimation;
}

// How much of its setup pose a skeleton goes back to: bones and slots, or the slots alone.
enum class SetupPose { Whole, SlotsOnly };

// Clears every track and puts the skeleton back in its setup pose, so the
// next animation starts from rest.
void restartFromSetupPose(eng::SkeletonAnimation& skeleton, SetupPose pose);

// Plays `once` on track 0 and queues `idle`, looped, behind it; `whenIdle`
// runs when the idle animation starts. When the idle animation cannot be
// queued (an unknown name, a skeleton that failed to load) `whenIdle` runs at
// once instead, so a busy flag it clears is never left set.
void playOnceThenIdle(eng::SkeletonAnimation& skeleton, const std::string& once, const std::string& idle,
                      const std::function<void()>& whenIdle);

// The same with several animations played in turn, each once, before `idle`.
void playInTurnThenIdle(eng::SkeletonAnimation& skeleton, const std::vector<std::string>& inTurn,
                        const std::string& idle, const std::function<void()>& whenIdle);
