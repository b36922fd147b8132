/*
 * Shows a waving figure on white and starts two timers, one for the sound and one that ends the
 * application. init reports failure before any of this when the base screen fails.
 */
#include "screens/scene_bye.h"

#include "ads/tarvo_ads.h"
#include "core/custom_var.h"
#include "core/global_var.h"
#include "core/tarvo_audio.h"
#include "platform/actions/vocabulary.h"
#include "platform/scene/layer.h"

namespace {
constexpr float kSoundAfter = 0.3f;
constexpr float kEndAfter = 2.0f;
}  // namespace

void SceneBye::beforeListeners() {
    TarvoAds::hideBanner();
    TarvoAudio::stopBackgroundMusic();
}

bool SceneBye::init() {
    if (!ScreenFrame::init()) return false;
    // White over the whole window, whatever its width.
    eng::Ptr<eng::LayerColor> white =
        eng::LayerColor::create({255, 255, 255, 255}, GlobalVar::winSize.width, GlobalVar::winSize.height);
    // The window reaches jarakX beyond the design frame on the left, so the layer must start
    // there: with jarakX at 100 it begins at x = -100.
    white->setPosition(static_cast<float>(-CustomVar::jarakX), 0);
    addChild(white, 0);

    eng::Ptr<eng::SkeletonAnimation> waving = eng::SkeletonAnimation::createWithJsonFile("spine/bye.json", "spine/bye.atlas");
    waving->setScale(0.9f);
    waving->setAnimation(0, "Bye", true);
    waving->setPosition(512, 256);
    bye = waving;
    addChild(waving, 0);

    playOpening();
    return true;
}

void SceneBye::playOpening() {
    freeze = 1;
    // Both waits begin now, so the sound comes at 0.3 s and the exit at 2 s, leaving the sound 1.7
    // s to be heard.
    runAction(eng::act::after(kSoundAfter, [this] { playClosing(); }));
    runAction(eng::act::after(kEndAfter, [this] { afterOpening(); }));
}

void SceneBye::playClosing() { TarvoAudio::playEffect("sfx/bye"); }

// Ends the audio engine and the engine, and with them the application.
void SceneBye::afterOpening() {
    freeze = 0;
    GlobalVar::jniExitApp();
}

void SceneBye::afterClosing() { stopForClosing(); }

void SceneBye::unfreeze() { freeze = 0; }
