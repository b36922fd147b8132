// The right-answer cheer and the wrong-answer overlay: a dimmer and the
// mascot popping up for a moment, both removing themselves.

#include <array>

#include "core/custom_var.h"
#include "core/effect_parts.h"
#include "core/tarvo_audio.h"
#include "platform/actions/composite_actions.h"
#include "platform/actions/easing.h"
#include "platform/actions/instant_actions.h"
#include "platform/actions/interval_actions.h"
#include "platform/base/random.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/sprite/sprite.h"

namespace {

// Animation and voice are kept as a pair, so one draw picks both and they cannot get mixed up.
struct Cheer {
    const char* animation;
    const char* voice;
};

// Drawn by number 1 to 4.
constexpr std::array<Cheer, 4> kCheers = {{
    {"TovikaResultSoalBagus", "sfx/bagus"},
    {"TovikaResultSoalHebat", "sfx/hebat"},
    {"TovikaResultSoalPintar", "sfx/pintar"},
    {"TovikaResultSoalLuarBiasa", "sfx/luar_biasa"},
}};

constexpr const char* kTryAgainAnimation = "TovikaResultSoalAyoCobaLagi";
constexpr const char* kTryAgainVoice = "sfx/ayo_coba_lagi";
constexpr const char* kWrongBuzzer = "sfx/tetet";

constexpr float kMascotDataScale = 0.8f;
constexpr eng::Vec2 kMascotPosition{512, 240};
constexpr float kMascotTimeScale = 0.8f;
constexpr int kOverlayZ = 5;

constexpr double kGrowSeconds = 0.25;
constexpr double kHoldSeconds = 1.25;
constexpr double kShrinkSeconds = 0.25;
// Equal to the grow and hold times together (0.25 + 1.25), so the dimmer goes just as the mascot
// starts to shrink.
constexpr double kDimmerSeconds = 1.5;

// The common tail: the mascot grows, holds and shrinks away (1.75 s); the
// dimmer goes after 1.5 s.
void popUpMascot(eng::SkeletonAnimation& mascot, eng::Sprite& dimmer) {
    // BackOut overshoots full size a little and settles, and BackIn swells slightly before it
    // shrinks. RemoveSelf has to stay last, as it takes the mascot and its actions off the layer.
    mascot.runAction(eng::Sequence::create({
        eng::EaseBackOut::create(eng::ScaleTo::create(kGrowSeconds, 1.0f)),
        eng::DelayTime::create(kHoldSeconds),
        eng::EaseBackIn::create(eng::ScaleTo::create(kShrinkSeconds, 0.0f)),
        eng::RemoveSelf::create(),
    }));
    dimmer.runAction(eng::Sequence::create({
        eng::DelayTime::create(kDimmerSeconds),
        eng::RemoveSelf::create(),
    }));
}

// The scale of 0 hides the mascot until popUpMascot grows it, so this comes before the actions
// start.
void placeMascot(eng::SkeletonAnimation& mascot) {
    mascot.setPosition(kMascotPosition);
    mascot.setTimeScale(kMascotTimeScale);
    mascot.setScale(0.0f);
}

}  // namespace

void CustomVar::resultSoalBenar(eng::Node* layer) {
    if (!effects::hasLayer(layer, "resultSoalBenar")) return;
    // The draw is 1 to 4 and the array counts from 0, so a draw of 4 takes entry 3. A new cheer
    // needs the array size and the upper bound raised together.
    const Cheer& cheer = kCheers[static_cast<size_t>(eng::Random::intIn(1, 4) - 1)];

    eng::Ptr<eng::SkeletonAnimation> mascot = effects::makeMascot(kMascotDataScale);
    mascot->setAnimation(0, cheer.animation, true);
    TarvoAudio::playEffect(cheer.voice);

    eng::Ptr<eng::Sprite> dimmer = effects::makeDimmer();
    placeMascot(*mascot);
    layer->addChild(dimmer, kOverlayZ);
    // Both have the same z, so the order of adding decides: the mascot comes second and is drawn
    // over the dimmer.
    layer->addChild(mascot, kOverlayZ);
    popUpMascot(*mascot, *dimmer);
}

void CustomVar::resultSoalSalah(eng::Node* layer) {
    if (!effects::hasLayer(layer, "resultSoalSalah")) return;
    // The voice and the buzzer are started together; neither waits for the other.
    TarvoAudio::playEffect(kTryAgainVoice);
    TarvoAudio::playEffect(kWrongBuzzer);

    eng::Ptr<eng::Sprite> dimmer = effects::makeDimmer();
    layer->addChild(dimmer, kOverlayZ);
    eng::Ptr<eng::SkeletonAnimation> mascot = effects::makeMascot(kMascotDataScale);
    // Played once, unlike the cheers, which loop until the mascot is removed.
    mascot->setAnimation(0, kTryAgainAnimation, false);

    placeMascot(*mascot);
    layer->addChild(mascot, kOverlayZ);
    popUpMascot(*mascot, *dimmer);
}
