#pragma once
// `tovika run`: the game headless on simulated time, driven by a script.
// Frames are drawn only for shots, so waits cost no drawing.

#include "options.h"

namespace tovika {

// The process exit status: 0 done (also when the game ended before the script
// did: the rest is left out), 2 bad input or a failed command, 1 the game failed to start.
int runHeadless(const RunnerOptions& options);

}  // namespace tovika
