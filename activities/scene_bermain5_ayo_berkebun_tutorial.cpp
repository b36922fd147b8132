// The gardening tutorial: a spotlight in a dimmed window and three arrows
// guide the child through one cycle on the first plot; only the thing the
// guide shows can be taken, and a drop in the wrong place steps it back.

#include "activities/scene_bermain5_ayo_berkebun.h"
#include "core/custom_var.h"
#include "core/game_tables.h"
#include "core/tarvo_audio.h"
#include "core/tarvo_res.h"
#include "activities/watering_probe.h"
#include "platform/actions/instant_actions.h"
#include "platform/actions/interval_actions.h"
#include "platform/actions/vocabulary.h"
#include "platform/store/key_value_store.h"
#include "core/global_var.h"

using namespace eng::act;
using garden::PlotState;

namespace {

constexpr const char* kSpotlightPicture = "SceneBermain5AyoBerkebun/Helper.png";
constexpr float kSpotlightScale = 1.5f;
// The dim is drawn at z 5 and a guided item is held at z 6, so whatever the finger carries stays
// bright above the shade.
constexpr int kOverlayZ = 5, kGuidedHeldZ = 6;
constexpr uint8_t kDimOpacity = 127;
constexpr double kSpotlightIn = 0.35, kSpotlightSlide = 0.35;

constexpr const char* kArrowPicture = "help.png";
constexpr float kFirstArrowX = 724, kArrowStep = 103, kArrowY = 338;
constexpr double kArrowBob = 1.25, kArrowFade = 1;
constexpr eng::Vec2 kArrowBobBy{0, -50};
// The arrows' fades carry this tag, so a new fade replaces the last without stopping the bobbing.
constexpr int kArrowFadeTag = 1;
constexpr float kArrowBelowPlot = 130;
constexpr double kEndFade = 0.5;

}  // namespace

// Builds the overlay once and leaves it unseen, so the later steps only change opacity, position
// and visibility. The spotlight sprite does two jobs: it is the stencil that cuts the hole and
// also a picture drawn in its own right. Outside a tutorial its scale starts at 0.
void SceneBermain5AyoBerkebun::addTutorialOverlay() {
    eng::Ptr<eng::Sprite> light = TarvoRes::createSprite(kSpotlightPicture);
    light->setScale(tutorial ? kSpotlightScale : 0);
    light->setVisible(false);
    light->setOpacity(0);
    spotlight = light;

    eng::Ptr<eng::LayerColor> shade =
        eng::LayerColor::create({0, 0, 0, 255}, GlobalVar::winSize.width, GlobalVar::winSize.height);
    shade->setPosition(-static_cast<float>(CustomVar::jarakX), 0);
    shade->setOpacity(0);
    shade->setVisible(false);
    dim = shade;
    eng::Ptr<eng::ClippingNode> window = eng::ClippingNode::create(light);
    // An inverted clipper draws its child only where the stencil is not, so the shade covers the
    // window except for the spotlight's shape.
    window->setInverted(true);
    window->addChild(shade);
    clipper = window;
    addChild(window, kOverlayZ);
    addChild(light, kOverlayZ);

    for (int k = 0; k < kSeeds; ++k) {
        eng::Ptr<eng::Sprite> arrow = TarvoRes::createSprite(kArrowPicture);
        // The three arrows stand at x 724, 827 and 930.
        arrow->setPosition(kFirstArrowX + kArrowStep * static_cast<float>(k), kArrowY);
        arrow->setOpacity(0);
        // Down 50 and up 50 again, 2.5 seconds a round; the equal and opposite moves keep the
        // arrow from drifting however long it runs.
        arrow->runAction(forever({moveBy(kArrowBob, kArrowBobBy), moveBy(kArrowBob, -kArrowBobBy)}));
        addChild(arrow, kOverlayZ);
        arrows[k] = arrow;
    }
}

void SceneBermain5AyoBerkebun::afterOpening() {
    freeze = 0;
    if (!tutorial) return;
    TarvoAudio::playEffect("sfx/narasi_mulai_menggali");
    helps();
}

// Jumps the light to the target and fades both parts in, the light to 255 and the dim to 127. The
// position is copied as it stands, so the target must share the spotlight's parent coordinates.
void SceneBermain5AyoBerkebun::spotlightOn(const eng::Node* target) {
    // A slide or fade left over from the last step would otherwise keep pulling the light away
    // from its new place.
    spotlight->stopAllActions();
    spotlight->setPosition(target->getPosition());
    spotlight->setVisible(true);
    dim->setVisible(true);
    spotlight->runAction(eng::FadeIn::create(kSpotlightIn));
    dim->runAction(eng::FadeTo::create(kSpotlightIn, kDimOpacity));
}

void SceneBermain5AyoBerkebun::fadeOverlay(double seconds) {
    spotlight->runAction(eng::FadeOut::create(seconds));
    dim->runAction(eng::FadeOut::create(seconds));
}

void SceneBermain5AyoBerkebun::stopOverlay() {
    spotlight->stopAllActions();
    dim->stopAllActions();
}

// The guide's next step after a while; nothing once the tutorial is over.
void SceneBermain5AyoBerkebun::guideLater(double seconds) {
    // The step is read when the delay ends, not when it is scheduled, so a step changed in between
    // decides what is shown.
    runAction(after(seconds, [this] { helps(); }));
}

// Shows the step in tutorialStep, then moves the number on, so between calls it names the next
// step, not the one on screen. Odd example: step 1 lights the shovel and leaves 2; taking the
// shovel at 2 calls this again, which slides the light to the plot and leaves 3.
void SceneBermain5AyoBerkebun::helps() {
    if (!tutorial) return;
    auto fadeArrow = [](eng::Sprite* arrow, eng::Ptr<eng::Action> fade) {
        arrow->stopActionByTag(kArrowFadeTag);
        arrow->runAction(fade, kArrowFadeTag);
    };
    // Both opacities drop to 0 first, so the light fades in at the new target instead of jumping
    // there at full brightness.
    auto hideThenLight = [this](const eng::Node* target, bool stopDim) {
        spotlight->stopAllActions();
        if (stopDim) dim->stopAllActions();
        spotlight->setOpacity(0);
        dim->setOpacity(0);
        spotlight->setVisible(true);
        dim->setVisible(true);
        spotlightOn(target);
    };
    // Used when a tool has just been picked up: the light travels to the first plot while the tool
    // is in hand. Opacities are set outright because stopping may cut a fade short; a shovel
    // grabbed 0.1 s into the 0.35 s fade would leave the dim near 36 instead of 127.
    auto slideToPlot = [this] {
        stopOverlay();
        spotlight->setOpacity(255);
        dim->setOpacity(kDimOpacity);
        spotlight->runAction(moveTo(kSpotlightSlide, plots[0]->getPosition()));
    };
    switch (tutorialStep) {
        case 1: hideThenLight(shovel, true); break;
        case 2: case 6: case 8: slideToPlot(); break;
        case 3:
            for (eng::Sprite* arrow : arrows) fadeArrow(arrow, eng::FadeIn::create(kArrowFade));
            break;
        case 4:
            for (eng::Sprite* arrow : arrows) fadeArrow(arrow, eng::FadeOut::create(kArrowFade));
            spotlightOn(plots[0]);
            break;
        case 5: hideThenLight(shovel, false); break;
        case 7: hideThenLight(can, true); break;
        case 9:
            // Turned half round, because this arrow now sits 130 below the plot's position rather
            // than in the seed row.
            arrows[0]->setRotation(180);
            fadeArrow(arrows[0], eng::FadeIn::create(kArrowFade));
            arrows[0]->setPosition(plots[0]->getPositionX(), plots[0]->getPositionY() - kArrowBelowPlot);
            break;
        case 10:
            stopOverlay();
            spotlight->setScale(kSpotlightScale);
            spotlightOn(basketBack);
            break;
        // A number past 10 shows nothing and is not counted up, so further calls after the basket
        // step are harmless.
        default: return;
    }
    ++tutorialStep;
}

// Handles a touch while the guide runs. Every path returns true, so a touch on anything not
// offered is still claimed but picks nothing up.
bool SceneBermain5AyoBerkebun::tutorialTouchBegan(const eng::Touch& touch, eng::Vec2 point) {
    // Steps 2 and 6 are the ones left after the shovel was lit. The helps() call below moves the
    // number on at once, so a second touch no longer matches this branch.
    if ((tutorialStep == 2 || tutorialStep == 6) && shovel->getBoundingBox().containsPoint(point)) {
        TarvoAudio::playEffect("sfx/dragAlat");
        take(shovel, touch, point, kGuidedHeldZ);
        helps();
        return true;
    }
    if (tutorialStep == 4) {
        for (eng::Sprite* seed : seeds) {
            if (!seed->getBoundingBox().containsPoint(point)) continue;
            TarvoAudio::playEffect("sfx/drag");
            take(seed, touch, point, kGuidedHeldZ);
            helps();
            return true;
        }
    }
    if (tutorialStep == 8 && can->getBoundingBox().containsPoint(point)) {
        TarvoAudio::playEffect("sfx/dragAlat");
        take(can, touch, point, kGuidedHeldZ);
        helps();
        return true;
    }
    // Depends on the plot's state and not on the step number, so a ripe plant can be tapped
    // whatever the guide is showing.
    if (garden::touchRect(plotAt(0)).containsPoint(point) && stateOf(0) == PlotState::Ripe) {
        tapRipe(0);
        return true;
    }
    // The vegetables below have no step number to guard them, so this check keeps a second one
    // from being taken while something is held.
    if (carried.item() != nullptr) return true;
    for (eng::SkeletonAnimation* vegetable : harvested) {
        // Tags from 8 up mark vegetables already in the basket, which stay there.
        if (vegetable->getTag() < kInBasket && vegetable->getBoundingBox().containsPoint(point)) {
            TarvoAudio::playEffect("sfx/drag");
            take(vegetable, touch, point, kGuidedHeldZ);
            helps();
            return true;
        }
    }
    return true;
}

// Fades out the overlay and the one arrow brought back for the harvest. Clearing tutorial also
// silences a helps() call still waiting in guideLater, and the finished state goes both into
// CustomVar for this run and into the key-value store.
void SceneBermain5AyoBerkebun::endTutorial() {
    fadeOverlay(kEndFade);
    arrows[0]->stopActionByTag(kArrowFadeTag);
    arrows[0]->runAction(sequence({eng::FadeOut::create(kEndFade), eng::Hide::create()}), kArrowFadeTag);
    tutorial = 0;
    CustomVar::helpKebun = 1;
    eng::KeyValueStore::shared().setInt(game::keys::kGardenTutorialDone, 1);
}

// These four only play a sound and leave tutorialStep alone, so their timing cannot move the
// guide.
void SceneBermain5AyoBerkebun::sPilihBibit() { TarvoAudio::playEffect("sfx/narasi_pilih_bibit"); }
void SceneBermain5AyoBerkebun::sTanam() { TarvoAudio::playEffect("sfx/narasi_tanam"); }
void SceneBermain5AyoBerkebun::sSiram() { TarvoAudio::playEffect("sfx/narasi_jangan_lupa_menyiram"); }
void SceneBermain5AyoBerkebun::sSiapPanen() { TarvoAudio::playEffect("sfx/narasi_buah_bisa_dipanen"); }
