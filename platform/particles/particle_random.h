#pragma once
// The particle simulation's own generator, apart from the game's shared one
// so that sparks never change the game's draws. Its outputs are mapped here,
// so a run looks the same with every standard library. Engine thread only.

#include <cstdint>

namespace eng::particle_random {

// Uniform in [-1, 1).
float minusOneToOne();
void seed(uint32_t value);

}  // namespace eng::particle_random
