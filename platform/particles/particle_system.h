#pragma once
// A particle emitter stepped on the engine's frames. Particles are emitted
// at the emission rate up to the total count while the emission lasts (a
// duration of -1 never ends), live for their life, move at their speed in
// their direction under gravity, and change size and colour from start to
// end. Once its emission has ended and its last particle has died, an
// emitter removes itself from its parent, so finished bursts never pile up.

#include <vector>

#include "platform/base/geometry.h"
#include "platform/scene/node.h"
#include "platform/texture/texture.h"

namespace eng {

enum class ParticleBlend { Normal, Additive };

struct ParticleParams {
    static constexpr float kDurationInfinity = -1.0f;
    static constexpr float kEndSizeSameAsStart = -1.0f;

    float duration = kDurationInfinity;  // seconds of emission
    float emissionRate = 10.0f;          // particles per second
    int totalParticles = 100;            // alive at most
    float life = 1.0f, lifeVar = 0.0f;
    float speed = 0.0f, speedVar = 0.0f;
    float angle = 0.0f, angleVar = 0.0f;  // degrees, anticlockwise from +x
    Vec2 gravity;
    Vec2 posVar;  // spread of the emission point
    float startSize = 1.0f, startSizeVar = 0.0f;
    float endSize = kEndSizeSameAsStart, endSizeVar = 0.0f;
    // Components may exceed 1; they are clamped when drawn.
    Color4F startColor, startColorVar{0, 0, 0, 0};
    Color4F endColor, endColorVar{0, 0, 0, 0};
    ParticleBlend blend = ParticleBlend::Normal;
};

struct Particle {
    Vec2 position;   // emitter space, from the emission point
    Vec2 emittedAt;  // the emitter's position in its parent when it was born
    Vec2 velocity;
    Color4F color, colorDelta;
    float size = 0.0f, sizeDelta = 0.0f;
    float life = 0.0f;  // seconds left
};

class ParticleSystem : public Node {
public:
    static constexpr float kDurationInfinity = ParticleParams::kDurationInfinity;

    [[nodiscard]] static Ptr<ParticleSystem> create(const ParticleParams& params);
    ~ParticleSystem() override;
    const char* kind() const override { return "ParticleSystem"; }
    void draw(Canvas& canvas) const override;

    const ParticleParams& getParams() const { return params_; }
    void setDuration(float seconds) { params_.duration = seconds; }
    float getDuration() const { return params_.duration; }
    void setEmissionRate(float perSecond) { params_.emissionRate = perSecond; }
    float getEmissionRate() const { return params_.emissionRate; }
    void setTotalParticles(int count);
    int getTotalParticles() const { return params_.totalParticles; }
    void setLife(float s) { params_.life = s; }
    float getLife() const { return params_.life; }
    void setLifeVar(float s) { params_.lifeVar = s; }
    float getLifeVar() const { return params_.lifeVar; }
    void setSpeed(float s) { params_.speed = s; }
    float getSpeed() const { return params_.speed; }
    void setSpeedVar(float s) { params_.speedVar = s; }
    float getSpeedVar() const { return params_.speedVar; }
    void setAngle(float degrees) { params_.angle = degrees; }
    void setAngleVar(float degrees) { params_.angleVar = degrees; }
    void setGravity(Vec2 g) { params_.gravity = g; }
    void setPosVar(Vec2 v) { params_.posVar = v; }
    void setStartSize(float s) { params_.startSize = s; }
    void setStartSizeVar(float s) { params_.startSizeVar = s; }
    void setEndSize(float s) { params_.endSize = s; }
    void setEndSizeVar(float s) { params_.endSizeVar = s; }
    void setStartColor(Color4F c) { params_.startColor = c; }
    Color4F getStartColor() const { return params_.startColor; }
    void setStartColorVar(Color4F c) { params_.startColorVar = c; }
    Color4F getStartColorVar() const { return params_.startColorVar; }
    void setEndColor(Color4F c) { params_.endColor = c; }
    Color4F getEndColor() const { return params_.endColor; }
    void setEndColorVar(Color4F c) { params_.endColorVar = c; }
    Color4F getEndColorVar() const { return params_.endColorVar; }
    void setBlend(ParticleBlend blend) { params_.blend = blend; }
    bool isBlendAdditive() const { return params_.blend == ParticleBlend::Additive; }

    // The whole texture unless a rectangle (in texture pixels) is given.
    void setTexture(const Ptr<Texture2D>& texture);
    void setTextureWithRect(const Ptr<Texture2D>& texture, Rect rect);
    void setTextureRect(Rect rect) { textureRect_ = rect; }
    Texture2D* getTexture() const { return texture_.get(); }
    Rect getTextureRect() const { return textureRect_; }

    // Emission: running from creation until the duration has passed or it is stopped.
    bool isEmitting() const { return emitting_; }
    // Emission over and every particle dead.
    bool isFinished() const { return !emitting_ && particles_.empty(); }
    void stopSystem() { emitting_ = false; }
    // Emits again from the start, dropping the live particles.
    void resetSystem();
    int getParticleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    // Where a particle is drawn in the emitter's space: particles stay where
    // they were born when the emitter moves on.
    Vec2 drawnPosition(const Particle& p) const;
    static Color4F drawnColor(const Particle& p);

    void update(float dt) override;
    void onEnter() override;

    // Every emitter that exists now (test hook).
    static std::vector<ParticleSystem*> liveEmitters();

protected:
    explicit ParticleSystem(const ParticleParams& params);

private:
    void emitOne();
    void stepParticles(float dt);

    ParticleParams params_;
    Ptr<Texture2D> texture_;
    Rect textureRect_;
    std::vector<Particle> particles_;
    float elapsed_ = 0.0f;
    float emitCounter_ = 0.0f;
    bool emitting_ = true;
};

}  // namespace eng
