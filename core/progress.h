#pragma once
// The two procedures every activity follows: counting a use and awarding a trophy.

namespace game {

// On entering an activity: stores today's date on the first use, then count + 1.
void countUse(int activity);

// A stored counter plus one, staying at the largest int instead of overflowing.
int countedOnce(int count);

// True when trophy `index` was not yet earned: it is now stored as earned and
// the caller shows its popup. False when already earned (or a bad index).
bool awardTrophy(int index);

}  // namespace game
