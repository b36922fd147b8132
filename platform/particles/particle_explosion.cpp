/*
 * Fills in the parameters of a burst and passes them to ParticleSystem, which does the simulating.
 */
#include "platform/particles/particle_explosion.h"

namespace eng {

ParticleParams ParticleExplosion::presetParams() {
    ParticleParams p;
    p.totalParticles = 700;
    p.duration = 0.1f;
    p.emissionRate = 700 / 0.1f;  // the whole burst inside the duration
    p.gravity = {0, 0};
    p.angle = 90.0f;
    // The spread runs from -270 to 450 degrees, two full turns, so directions are even.
    p.angleVar = 360.0f;
    p.speed = 70.0f;
    p.speedVar = 40.0f;
    p.life = 5.0f;
    // Lives fall between 3 and 7 seconds, long after emission has stopped.
    p.lifeVar = 2.0f;
    p.startSize = 15.0f;
    p.startSizeVar = 10.0f;
    p.endSize = ParticleParams::kEndSizeSameAsStart;
    p.startColor = {0.7f, 0.1f, 0.2f, 1.0f};
    // Red can start anywhere from 0.2 to 1.2; the excess is clamped only for drawing.
    p.startColorVar = {0.5f, 0.5f, 0.5f, 0.0f};
    p.endColor = {0.5f, 0.5f, 0.5f, 0.0f};
    p.endColorVar = {0.5f, 0.5f, 0.5f, 0.0f};
    p.blend = ParticleBlend::Normal;
    return p;
}

ParticleExplosion::ParticleExplosion() : ParticleSystem(presetParams()) {}

Ptr<ParticleExplosion> ParticleExplosion::create() { return Ptr<ParticleExplosion>(new ParticleExplosion()); }

}  // namespace eng
