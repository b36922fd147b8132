/*
 * Runs a spelling screen: a vegetable is shown with a name label, and tapping it plays a sound and
 * an animation, and starts the spelling again if it was finished. init resets the counters, builds
 * the nodes and ends in playOpening, which holds touches back until the spelling starts. Three
 * flags gate input: freeze and trophyShowing refuse a touch, while busy accepts it without acting.
 * Leaving passes through beginLeave, playClosing and afterClosing, where the close code decides
 * what follows.
 */
#include "activities/scene_eja_nama.h"

#include "activities/scene_eja_nama_layout.h"
#include "core/progress.h"
#include "core/tarvo_audio.h"
#include "platform/actions/interval_actions.h"
#include "platform/actions/vocabulary.h"
#include "platform/base/random.h"
#include "platform/menu/menu.h"
#include "screens/learn_way_back.h"
#include "screens/screen_button.h"
#include "screens/skeleton_steps.h"

using namespace eng::act;
using namespace spelling_layout;

// Three names use other words than the vegetables' own (8, 10 and 18).
const std::array<SceneEjaNama::Spelling, 21> SceneEjaNama::kSpellings = {{
    {"BAWANG MERAH", {255, 27, 0}},   {"BAWANG PUTIH", {255, 233, 233}}, {"BAYAM", {0, 153, 51}},
    {"BROKOLI", {0, 173, 76}},        {"CABAI", {255, 0, 0}},            {"JAGUNG", {255, 149, 20}},
    {"JAMUR", {172, 80, 67}},         {"KANGKUNG", {0, 173, 76}},        {"KACANG TANAH", {246, 128, 80}},
    {"KENTANG", {255, 149, 0}},       {"KOLBIS", {194, 248, 128}},       {"LABU", {255, 81, 0}},
    {"LOBAK", {255, 229, 229}},       {"PAPRIKA", {240, 55, 0}},         {"PARE", {109, 233, 50}},
    {"SAWI", {41, 211, 49}},          {"SAWI PUTIH", {70, 255, 70}},     {"TERONG", {163, 0, 183}},
    {"MENTIMUN", {0, 164, 83}},       {"TOMAT", {255, 21, 0}},           {"WORTEL", {255, 72, 0}},
}};
// Breaks the build when a vegetable is added or removed without its spelling. Only the count is
// compared, so the order of the two tables has to be kept by hand.
static_assert(SceneEjaNama::kSpellings.size() == game::kVegetables.size(), "one spelling per vegetable");

bool SceneEjaNama::init() {
    if (!ScreenFrame::init()) return false;
    busy = finished = trophyShowing = 0;
    current = letterIndex = nameLength = completions = 0;
    // Drawn here rather than at each tap; with 2, for example, tapVegetable plays "sfx/buah2".
    tapSound = eng::Random::intIn(1, 3);
    game::countUse(game::kSpellNames);
    rebuild();
    addPictures();
    addNameLabel();
    addVegetables();
    addButtons();
    playOpening();
    return true;
}

void SceneEjaNama::addPictures() {
    background = place(*this, kBackground);
    nextGlow = place(*this, kNextGlow);
    previousGlow = place(*this, kPreviousGlow);
    for (eng::Sprite* glow : {nextGlow, previousGlow}) {
        // Each round ends at full opacity, where the next begins, so the pulse has no visible
        // jump.
        glow->runAction(forever({eng::FadeTo::create(kGlowFade, kGlowDimmed), eng::FadeIn::create(kGlowFade)}));
    }
}

void SceneEjaNama::addNameLabel() {
    eng::Ptr<eng::Label> label = eng::Label::createWithTTF("", kFont, kFontSize, kLabelBox, eng::TextHAlignment::Center,
                                                           eng::TextVAlignment::Center);
    label->setTextColor(kLabelColour);
    label->setPosition(kLabelParked);
    addChild(label);
    nameLabel = label;
}

// Makes two skeletons of the same vegetable at the same spot. Only sayur is animated and shown;
// spare is added after it and would cover it if it were not hidden.
void SceneEjaNama::addVegetables() {
    const std::string name = vegetableName();
    for (eng::SkeletonAnimation** skeleton : {&sayur, &spare}) {
        eng::Ptr<eng::SkeletonAnimation> made =
            eng::SkeletonAnimation::createWithJsonFile(skeletonJson(name), skeletonAtlas(name), kSkeletonDataScale);
        made->setPosition(kVegetableAt);
        addChild(made);
        *skeleton = made;
    }
    sayur->setAnimation(0, "Idle" + name, true);
    spare->setVisible(false);
}

void SceneEjaNama::addButtons() {
    eng::Ptr<eng::MenuItemSprite> back =
        screenButton(this, kBackPicture, &SceneEjaNama::ButtonBackCallback, {leftEdgeX(), kBackY});
    eng::Ptr<eng::MenuItemSprite> next = screenButton(this, kNextPicture, &SceneEjaNama::ButtonNextCallback, kNextAt);
    eng::Ptr<eng::MenuItemSprite> previous =
        screenButton(this, kPreviousPicture, &SceneEjaNama::ButtonPreviousCallback, kPreviousAt);
    buttonBack = back;
    buttonNext = next;
    buttonPrevious = previous;
    eng::Ptr<eng::Menu> menu = eng::Menu::createWithItems({back, next, previous});
    menu->setPosition(0, 0);
    addChild(menu, kMenuZ);
}

// Both actions wait equally long. The spelling is queued first and freeze is lifted second, so
// touches are refused for the whole opening.
void SceneEjaNama::playOpening() {
    freeze = 1;
    runAction(after(kOpening, [this] { mulaiEja(); }));
    runAction(after(kOpening, [this] { afterOpening(); }));
}

void SceneEjaNama::afterOpening() { freeze = 0; }
void SceneEjaNama::unfreeze() { freeze = 0; }

void SceneEjaNama::unShow() {
    // Both flags must be cleared, since onTouchBegan refuses touches while either is set.
    trophyShowing = 0;
    freeze = 0;
}

bool SceneEjaNama::onTouchBegan(eng::Touch* touch, eng::Event*) {
    if (freeze || trophyShowing) return false;
    // A tap during the tap animation, or while an action still runs on the vegetable, is claimed
    // but ignored, so animations do not pile up.
    if (busy || sayur->getNumberOfRunningActions() > 0) return true;
    if (sayur->getBoundingBox().containsPoint(touchInLayer(touch))) tapVegetable();
    return true;
}

// A fruit sound and a tap animation; after a finished spelling the name is spelled again.
void SceneEjaNama::tapVegetable() {
    // Stays set until the tap animation ends and the callback clears it, which is what blocks a
    // second tap.
    busy = 1;
    if (finished) {
        nameLabel->setString("");
        mulaiEja();
    }
    TarvoAudio::playEffect("sfx/buah" + std::to_string(tapSound));
    const std::string name = vegetableName();
    // One of two tap animations is picked by number: for a name X, "Klik2X" plays once and then
    // "IdleX" takes over.
    playOnceThenIdle(*sayur, "Klik" + std::to_string(eng::Random::intIn(1, 2)) + name, "Idle" + name,
                     [this] { busy = 0; });
}

// Leaves at any time but while the trophy popup shows; the first request wins.
void SceneEjaNama::ButtonBackCallback(eng::MenuItem*) {
    // The popup is tested first, so beginLeave is not even called, and no leave is recorded, while
    // a trophy shows.
    if (trophyShowing || !beginLeave(0)) return;
    buttonBack->setVisible(false);
    playClosing();
    TarvoAudio::playEffect("sfx/touch");
}

// Shares the button's path, so the key obeys the same popup and first-request checks.
void SceneEjaNama::onBackKey() { ButtonBackCallback(buttonBack); }

// There is no closing animation to wait for: touches are frozen and afterClosing runs at once.
void SceneEjaNama::playClosing() {
    freeze = 1;
    afterClosing();
}

void SceneEjaNama::afterClosing() {
    stopForClosing();
    // 0 is the code ButtonBackCallback gives to beginLeave; with any other code nothing more
    // happens here.
    if (closeCode == 0) game::leaveLearnActivity();
}
