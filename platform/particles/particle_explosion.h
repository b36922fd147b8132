#pragma once
// The ready-made explosion: one short, dense burst in every direction from
// the emitter, with the project's sizes, life, speed and colours; callers
// change what they need.

#include "platform/particles/particle_system.h"

namespace eng {

class ParticleExplosion : public ParticleSystem {
public:
    [[nodiscard]] static Ptr<ParticleExplosion> create();
    static ParticleParams presetParams();
    const char* kind() const override { return "ParticleExplosion"; }

private:
    ParticleExplosion();
};

}  // namespace eng
