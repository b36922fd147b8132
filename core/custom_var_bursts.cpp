// The result's particle bursts: fireworks above the top of the frame,
// cycling across it, and the star bursts where each star lands. Finished
// emitters remove themselves.

#include "core/custom_var.h"
#include "core/effect_parts.h"
#include "core/tarvo_audio.h"
#include "core/tarvo_res.h"
#include "platform/particles/particle_explosion.h"
#include "platform/sprite/sprite.h"

namespace {

constexpr float kFireworkSpeed = 400.0f;
constexpr float kFireworkSeconds = 3.5f;
constexpr float kFireworkY = 850.0f;
constexpr int kFireworkZ = 0;
// CustomVar::posX must start at this value too, or the first round would differ from the later
// ones.
constexpr int kFirstFireworkX = 252;
constexpr int kFireworkStepX = 150;
constexpr int kLastFireworkX = 900;

constexpr const char* kStarPicture = "SceneResult/Bintang.png";
constexpr const char* kStarSound = "sfx/star";
constexpr float kStarBurstSeconds = 1.0f;
constexpr float kStarLife = 0.65f;
// As large as the life itself, so particles live from 0 to 1.3 s and the burst thins out
// gradually.
constexpr float kStarLifeVar = 0.65f;
constexpr float kStarBurstScale = 0.65f;
constexpr int kStarParticles = 100;
constexpr float kStarSpeed = 300.0f;
// One below the stars of showResult (12), so the burst spreads behind its star.
constexpr int kStarBurstZ = 11;

// The star picture's texture and rectangle; a missing picture keeps the
// emitter's own dot.
void giveStarTexture(eng::ParticleSystem& emitter) {
    // The sprite is never added to a layer; it only serves to look up the texture and the
    // rectangle.
    eng::Ptr<eng::Sprite> star = TarvoRes::createSprite(kStarPicture);
    if (star->getTexture()) emitter.setTextureWithRect(star->getTexture(), star->getTextureRect());
}

}  // namespace

void CustomVar::explode(eng::Node* layer) {
    if (!effects::hasLayer(layer, "explode")) return;
    eng::Ptr<eng::ParticleExplosion> firework = eng::ParticleExplosion::create();
    firework->setSpeed(kFireworkSpeed);
    firework->setDuration(kFireworkSeconds);
    effects::giveFireworkLook(*firework);
    layer->addChild(firework, kFireworkZ);
    firework->setPosition(static_cast<float>(posX), kFireworkY);
    // The position is shared by all calls and moves on after each one: 252, 402, 552, 702, 852,
    // then 1002 is past 900 and it returns to 252. That makes five places, so the five bursts of a
    // round in showResult use each place once.
    posX += kFireworkStepX;
    if (posX > kLastFireworkX) posX = kFirstFireworkX;
}

void CustomVar::sBintang(eng::Node* layer, eng::Vec2 position) {
    if (!effects::hasLayer(layer, "sBintang")) return;
    // The sound belongs to the burst, so every star that lands is heard as well as seen.
    TarvoAudio::playEffect(kStarSound);
    eng::Ptr<eng::ParticleExplosion> burst = eng::ParticleExplosion::create();
    giveStarTexture(*burst);
    burst->setDuration(kStarBurstSeconds);
    burst->setLife(kStarLife);
    burst->setLifeVar(kStarLifeVar);
    burst->setScale(kStarBurstScale);
    burst->setTotalParticles(kStarParticles);
    burst->setSpeed(kStarSpeed);
    burst->setPosition(position);
    effects::giveFireworkLook(*burst);
    layer->addChild(burst, kStarBurstZ);
}
