#pragma once
// The engine's simulated clock in seconds. The director advances it by one
// animation interval per frame; other facilities (audio) read it from any thread.

#include <cstdint>

namespace eng {

class EngineTime {
public:
    static double now();
    static uint64_t frame();
    // Director only.
    static void advance(double seconds);
    static void reset();
};

}  // namespace eng
