#pragma once
// The one shared Mersenne-twister generator of the game. The draws map its
// 32-bit outputs themselves, so a sequence is the same with every standard
// library. Safe from any thread.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace eng {

class Random {
public:
    static constexpr uint32_t kDefaultSeed = 5489u;

    // Uniform integer in [low, high], both inclusive (low > high is swapped).
    static int intIn(int low, int high);
    // Uniform float in [0, 1), from the high 24 bits of one output.
    static float unit();
    // Uniform integer in [0, 2147483647], for shuffles.
    static int draw31();

    // Test hooks.
    static void seed(uint32_t value);
    // Queues the next integer draws; a queued value outside the asked range
    // is reported through scriptViolations() and clamped.
    static void scriptInts(const std::vector<int>& values);
    // When on, an unscripted intIn() is recorded as a violation.
    enum class Mode { Free, Strict };
    static void setMode(Mode mode);
    static std::vector<std::string> scriptViolations();

    struct Draw {
        int low;
        int high;
        int value;
    };
    static std::vector<Draw> drawLog();
    static void clearDrawLog();
};

}  // namespace eng
