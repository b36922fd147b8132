/*
 * Simulates particles on the CPU. Each update emits what the rate allows, advances the emitter's
 * clock, then steps the particles, and a finished system removes itself from its parent. A
 * particle's random values are drawn once, in emitOne; after that it changes by fixed rates and
 * gravity. Positions are kept relative to the emitter as it stood at emission, and drawnPosition
 * corrects for later movement.
 */
#include "platform/particles/particle_system.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/particles/default_particle_texture.h"
#include "platform/particles/particle_random.h"

namespace eng {
namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
// Far more than any screen shows; a bad count must not exhaust memory.
constexpr int kMostParticles = 100000;

// Holds raw pointers without owning them: the constructor adds and the destructor removes. The
// list is never destroyed, so an emitter that dies during exit can still take itself out.
std::vector<ParticleSystem*>& registry() {
    static auto* list = new std::vector<ParticleSystem*>();
    return *list;
}

// Gives a value in [base - variance, base + variance): base 5 with variance 2 yields 3 up to just
// under 7.
float spread(float base, float variance) { return base + variance * particle_random::minusOneToOne(); }

Color4F spread(Color4F base, Color4F variance) {
    return {spread(base.r, variance.r), spread(base.g, variance.g), spread(base.b, variance.b),
            spread(base.a, variance.a)};
}

float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

}  // namespace

Ptr<ParticleSystem> ParticleSystem::create(const ParticleParams& params) {
    return Ptr<ParticleSystem>(new ParticleSystem(params));
}

ParticleSystem::ParticleSystem(const ParticleParams& params) : params_(params) {
    // Goes through the setter so that the count copied into params_ is clamped.
    setTotalParticles(params.totalParticles);
    setTexture(nullptr);
    registry().push_back(this);
}

ParticleSystem::~ParticleSystem() {
    auto& list = registry();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

std::vector<ParticleSystem*> ParticleSystem::liveEmitters() { return registry(); }

// Lowering the count below the number alive drops the surplus from the end of the list at once.
void ParticleSystem::setTotalParticles(int count) {
    params_.totalParticles = std::clamp(count, 0, kMostParticles);
    if (particles_.size() > static_cast<size_t>(params_.totalParticles))
        particles_.resize(static_cast<size_t>(params_.totalParticles));
}

void ParticleSystem::setTexture(const Ptr<Texture2D>& texture) {
    // texture_ is set on either path, which the next line relies on.
    texture_ = texture ? texture.get() : defaultParticleTexture();
    textureRect_ = Rect(Vec2{}, texture_->getContentSize());
}

void ParticleSystem::setTextureWithRect(const Ptr<Texture2D>& texture, Rect rect) {
    setTexture(texture);
    // The rectangle belongs to the given texture, so it is ignored when the default dot takes its
    // place.
    if (texture) textureRect_ = rect;
}

void ParticleSystem::resetSystem() {
    particles_.clear();
    elapsed_ = 0.0f;
    emitCounter_ = 0.0f;
    emitting_ = true;
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void ParticleSystem::emitOne() {
    Particle p;
    p.life = std::max(0.0f, spread(params_.life, params_.lifeVar));
    p.position = {params_.posVar.x * particle_random::minusOneToOne(), params_.posVar.y * particle_random::minusOneToOne()};
    // Remembered so that drawnPosition can tell how far the emitter has moved since.
    p.emittedAt = getPosition();
    const float direction = spread(params_.angle, params_.angleVar) * kDegToRad;
    const float speed = spread(params_.speed, params_.speedVar);
    p.velocity = Vec2{std::cos(direction), std::sin(direction)} * speed;

    p.color = spread(params_.startColor, params_.startColorVar);
    const Color4F end = spread(params_.endColor, params_.endColorVar);
    p.size = std::max(0.0f, spread(params_.startSize, params_.startSizeVar));
    // With the marker value the size stays constant, since the difference below comes out as zero.
    const float endSize = params_.endSize == ParticleParams::kEndSizeSameAsStart
                              ? p.size
                              : std::max(0.0f, spread(params_.endSize, params_.endSizeVar));
    // A zero life would divide by zero. Such a particle needs no rates, as stepParticles removes
    // it before it is drawn.
    if (p.life > 0.0f) {
        const float inv = 1.0f / p.life;
        p.colorDelta = {(end.r - p.color.r) * inv, (end.g - p.color.g) * inv, (end.b - p.color.b) * inv,
                        (end.a - p.color.a) * inv};
        p.sizeDelta = (endSize - p.size) * inv;
    } else {
        p.colorDelta = {0, 0, 0, 0};
    }
    particles_.push_back(p);
}

void ParticleSystem::stepParticles(float dt) {
    for (size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.life -= dt;
        if (p.life <= 0.0f) {
            // The last particle fills the gap, which avoids shifting the rest but does not keep
            // their order. The index stays put so that the moved particle gets its own step.
            p = particles_.back();
            particles_.pop_back();
            continue;
        }
        // Velocity changes before position, so gravity already counts in this step's movement.
        p.velocity += params_.gravity * dt;
        p.position += p.velocity * dt;
        p.color = {p.color.r + p.colorDelta.r * dt, p.color.g + p.colorDelta.g * dt, p.color.b + p.colorDelta.b * dt,
                   p.color.a + p.colorDelta.a * dt};
        p.size = std::max(0.0f, p.size + p.sizeDelta * dt);
        ++i;
    }
}

void ParticleSystem::update(float dt) {
    if (emitting_ && params_.emissionRate > 0.0f) {
        const float interval = 1.0f / params_.emissionRate;
        const auto total = static_cast<size_t>(params_.totalParticles);
        // The counter stands still while the system is full; otherwise the waiting time would pile
        // up and come out as a burst once particles die.
        if (particles_.size() < total) emitCounter_ += dt;
        // The remainder carries over to the next frame: at 7000 per second a frame of 1/60 s emits
        // about 116 and keeps roughly two thirds of an interval.
        while (particles_.size() < total && emitCounter_ > interval) {
            emitOne();
            emitCounter_ -= interval;
        }
    }
    if (emitting_) {
        elapsed_ += dt;
        // Tested after emission, so the frame that crosses the duration still emits its share; a
        // burst shorter than one frame would otherwise produce nothing.
        if (params_.duration != kDurationInfinity && elapsed_ >= params_.duration) emitting_ = false;
    }
    stepParticles(dt);
    // Must stay last, because leaving the parent may release the final reference to this object.
    if (isFinished() && getParent()) removeFromParent();
}

Vec2 ParticleSystem::drawnPosition(const Particle& p) const {
    // Shifts the particle back by the emitter's own movement, so it stays where it was emitted.
    // The shift is divided by the scale because the node's scale is applied on top: emitted at x
    // 100, with the emitter now at 130 and scale 2, it is -15 local units, or -30 in the parent.
    const Vec2 moved = p.emittedAt - getPosition();
    const float sx = getScaleX() != 0.0f ? getScaleX() : 1.0f;
    const float sy = getScaleY() != 0.0f ? getScaleY() : 1.0f;
    return p.position + Vec2{moved.x / sx, moved.y / sy};
}

// Clamped here and not in the particle, so that the stored colour keeps moving in a straight line
// towards its end value.
Color4F ParticleSystem::drawnColor(const Particle& p) {
    return {clamp01(p.color.r), clamp01(p.color.g), clamp01(p.color.b), clamp01(p.color.a)};
}

}  // namespace eng
