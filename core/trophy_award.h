#pragma once
// A trophy won in an activity: stored as earned once, its popup after the
// screen's own delay, and the screen's step for the end of the popup's block
// (as a rule the one that frees its back and play-again buttons).

#include <functional>

namespace eng {
class Node;
}

namespace game {

// How long after the popup starts the screen's buttons stay blocked, as a rule.
inline constexpr double kTrophyBlockSeconds = 6.75;

// When trophy `index` was not yet earned: stores it and runs on `layer` a
// wait of `delaySeconds`, the trophy popup, a wait of `blockSeconds`, then
// `whenBlockEnds`; returns true, and the caller sets its popup flag. False,
// with nothing run, when the trophy was earned already.
bool awardTrophyWithPopup(eng::Node& layer, int index, double delaySeconds, std::function<void()> whenBlockEnds,
                          double blockSeconds = kTrophyBlockSeconds);

}  // namespace game
