/*
 * Builds or styles the shared overlay pieces and hands them back without adding them to a layer or
 * starting an action, so z order and timing stay with the caller.
 */
#include "core/effect_parts.h"

#include <string>

#include "core/tarvo_res.h"
#include "platform/base/log.h"
#include "platform/particles/particle_system.h"
#include "platform/skeleton/skeleton_animation.h"

namespace effects {

namespace {
constexpr const char* kMascotJson = "spine/Tovika.json";
constexpr const char* kMascotAtlas = "spine/Tovika.atlas";
}  // namespace

eng::Ptr<eng::Sprite> makeDimmer() {
    eng::Ptr<eng::Sprite> dimmer = TarvoRes::createSprite(kDimmerPicture);
    dimmer->setPosition(kScreenCentre);
    return dimmer;
}

eng::Ptr<eng::SkeletonAnimation> makeMascot(float dataScale) {
    return eng::SkeletonAnimation::createWithJsonFile(kMascotJson, kMascotAtlas, dataScale);
}

void giveFireworkLook(eng::ParticleSystem& emitter) {
    // With these variances a start channel ranges from 0 to 1 and an end channel from 0 to 4.4, so
    // particles can brighten past full white as they age.
    emitter.setStartColor({0.5f, 0.5f, 0.5f, 0.5f});
    emitter.setStartColorVar({0.5f, 0.5f, 0.5f, 0.5f});
    emitter.setEndColor({2.2f, 2.2f, 2.2f, 0.5f});
    emitter.setEndColorVar({2.2f, 2.2f, 2.2f, 0.5f});
    emitter.setBlend(eng::ParticleBlend::Additive);
}

bool hasLayer(const eng::Node* layer, const char* operation) {
    if (layer) return true;
    // The operation is turned into a std::string here, so it must not be null.
    eng::logWarning(kLogTag, std::string(operation) + ": no layer to add to");
    return false;
}

}  // namespace effects
