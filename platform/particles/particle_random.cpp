/*
 * Draws from one generator with a fixed starting seed, so the same sequence of calls gives the
 * same values on each run.
 */
#include "platform/particles/particle_random.h"

#include <random>

namespace eng::particle_random {
namespace {

std::mt19937& generator() {
    static std::mt19937 g(20240611u);
    return g;
}

}  // namespace

float minusOneToOne() {
    const uint32_t bits = generator()() >> 8;  // 24 bits: exact in a float
    // 0 maps to -1, and the largest value, 16777215, to just under 1.
    return static_cast<float>(bits) * (2.0f / 16777216.0f) - 1.0f;
}

void seed(uint32_t value) { generator().seed(value); }

}  // namespace eng::particle_random
