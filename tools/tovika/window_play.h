#pragma once
// `tovika play`: the game in an SDL2 window with an OpenGL ES 2 context, in
// real time; the mouse is the one pointer, Escape and Backspace the back key,
// minimising and restoring the background and foreground events, the sounds
// through SDL2's audio output.

#include "options.h"

namespace tovika {

// The process exit status: 0 closed, 2 bad input or no display, 1 the game failed to start.
int playInWindow(const RunnerOptions& options);

}  // namespace tovika
