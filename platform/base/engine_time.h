#pragma once
// The engine's simulated clock in seconds. The director advances it by one
// animation interval per frame; other facilities (audio, the game's ad
// timers) read it or wait on it from any thread.

#include <cstdint>
#include <stop_token>

namespace eng {

class EngineTime {
public:
    static double now();
    static uint64_t frame();
    // Director only.
    static void advance(double seconds);
    static void reset();

    // Blocks the calling thread until the clock reaches `time` (within the
    // frame tolerance) or a stop is requested. True when the time came. A
    // stopped loop stops the clock, so a waiter waits on with it.
    static bool waitUntil(double time, std::stop_token stop);
};

}  // namespace eng
