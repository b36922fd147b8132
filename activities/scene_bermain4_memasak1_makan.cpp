/*
 * Builds the table with one dish on it, lets the child feed it to the character and then leaves
 * for another screen. A drag runs from onTouchBegan through carried to dropDish, which either
 * sends the dish home or starts the chain pudoMakan, cheer, finish, where a callback or timer of
 * one step starts the next. freeze turns new touches away, busy silences taps on the character,
 * and dishInMouth keeps an eaten dish from being taken again. Leaving passes through beginLeave
 * and ends in a switch on closeCode.
 */
#include "activities/scene_bermain4_memasak1_makan.h"

#include <string>

#include "activities/scene_bermain4_memasak.h"
#include "core/custom_var.h"
#include "core/tarvo_audio.h"
#include "core/tarvo_res.h"
#include "platform/actions/instant_actions.h"
#include "platform/actions/interval_actions.h"
#include "platform/actions/vocabulary.h"
#include "platform/base/random.h"
#include "screens/placement.h"
#include "screens/result_buttons.h"
#include "screens/skeleton_steps.h"

using namespace eng::act;

namespace {

// The dish lies at 2, between the bowl's back at 1 and its front at 3, so it looks sunk in the
// bowl; while carried it is at 4, above both. After a miss it goes to 1 and stays there until it
// is taken again.
constexpr int kBowlZ = 1, kDishZ = 2, kBowlFrontZ = 3, kCarriedDishZ = 4, kReturningDishZ = 1, kMenuZ = 15;

constexpr Placement kBackground{.picture = "SceneBermain4Memasak1Makan/BGSceneBermain4Makan.png",
                                .position = {512, 384}};
constexpr Placement kTable{.picture = "SceneBermain4Memasak1Makan/MejaMakan.png", .position = {512, 241}};
constexpr Placement kBowlShadow{
    .picture = "SceneBermain4Memasak1Makan/MangkokBayangan.png", .position = {512, 287}, .z = kBowlZ};
constexpr Placement kBowlBack{
    .picture = "SceneBermain4Memasak1Makan/MangkokBelakang.png", .position = {512, 337}, .z = kBowlZ};
constexpr Placement kBowlFront{
    .picture = "SceneBermain4Memasak1Makan/MangkokDepan.png", .position = {512, 311}, .z = kBowlFrontZ};
constexpr Placement kPlate{
    .picture = "SceneBermain4Memasak1Makan/Piring.png", .position = {512, 313}, .z = kBowlFrontZ};
constexpr Placement kPlateShadow{
    .picture = "SceneBermain4Memasak1Makan/PiringBayangan.png", .position = {512, 295}, .z = kBowlFrontZ};

constexpr eng::Vec2 kPudoAt{512, 310};
constexpr float kPudoScale = 0.85f;
constexpr const char* kPudoAaa = "PudoMemasak1MakanAaa";
constexpr const char* kPudoIdle = "PudoMemasak1MakanIdle";
constexpr const char* kPudoKlik = "PudoMemasak1MakanKlik";
constexpr const char* kPudoKunyah = "PudoMemasak1MakanKunyah";

// The dish: cooked in the pan it shows cooked, boiled in the pot it keeps its raw picture.
constexpr eng::Vec2 kDishAt{512.34619f, 350.71606f};
constexpr float kDishScale = 0.4f;
std::string dishPicture() {
    // With sayurJenis 1 and sayurMakan 7 the result is SceneBermain4Memasak/MemasakMatang7.png;
    // with sayurJenis 0 the same dish gives MemasakMentah7.png.
    const char* kind =
        CustomVar::sayurJenis != 0 ? "SceneBermain4Memasak/MemasakMatang" : "SceneBermain4Memasak/MemasakMentah";
    return kind + std::to_string(CustomVar::sayurMakan) + ".png";
}

// The mouth: 100 wide and 150 high, 100 above the plate, from its left edge.
constexpr float kMouthAbovePlate = 100, kMouthWidth = 100, kMouthHeight = 150;

// A dish eaten: it shrinks away while it jumps once towards the mouth.
constexpr double kIntoMouth = 0.5;
constexpr float kIntoMouthHeight = 60;
constexpr eng::Vec2 kIntoMouthAboveHome{0, 98};
// A dish that missed: it shrinks away, reappears at home and grows back.
constexpr double kReturnShrink = 0.225, kReturnGrow = 0.225;
constexpr double kResultAfterCheer = 1.5;

constexpr int kStars = 5;
constexpr game::ResultButtonTimes kResultButtons{.mainTheme = 7.5, .playAgain = 7.5, .back = 7.5};

constexpr const char* kBackPicture = "ButtonBack1.png";
constexpr float kBackY = 715;
constexpr const char* kLagiPicture = "SceneResult/ButtonMainLagi1.png";
constexpr eng::Vec2 kLagiAt{512, 190};

}  // namespace

bool SceneBermain4Memasak1Makan::init() {
    if (!ScreenFrame::init()) return false;
    busy = eaten = dishInMouth = 0;
    carried = {};
    place(*this, kBackground);
    addNativeAdBoard(NativeAdBoard::Row::SceneBermain4Memasak1Makan);
    addPictures();
    addButtons();
    TarvoAudio::playEffect("sfx/pudo_wow");
    playOnceThenIdle(*pudo, kPudoAaa, kPudoIdle, {});
    // freeze is back at 0 before this call returns, so nothing has to finish before the first
    // touch counts.
    playOpening();
    return true;
}

void SceneBermain4Memasak1Makan::addPictures() {
    eng::Ptr<eng::SkeletonAnimation> character =
        eng::SkeletonAnimation::createWithJsonFile("spine/Pudo.json", "spine/Pudo.atlas");
    character->setPosition(kPudoAt);
    character->setScale(kPudoScale);
    addChild(character);
    pudo = character;
    place(*this, kTable);
    place(*this, kBowlShadow);
    place(*this, kBowlBack);
    eng::Ptr<eng::Sprite> food = TarvoRes::createSprite(dishPicture());
    food->setPosition(kDishAt);
    food->setScale(kDishScale);
    food->setRotation(static_cast<float>(eng::Random::intIn(0, 359)));
    addChild(food, kDishZ);
    dish = food;
    place(*this, kBowlFront);
    // The plate stays hidden, but mouthArea measures from its position and width, so it has to
    // exist before the first drop.
    plate = place(*this, kPlate);
    plate->setVisible(false);
    place(*this, kPlateShadow)->setVisible(false);
}

void SceneBermain4Memasak1Makan::addButtons() {
    game::addBackAndPlayAgain(*this, {kBackPicture, {leftEdgeX(), kBackY}}, {kLagiPicture, kLagiAt}, kMenuZ);
}

// The screen takes touches from the start.
void SceneBermain4Memasak1Makan::playOpening() {
    freeze = 1;
    afterOpening();
}

void SceneBermain4Memasak1Makan::afterOpening() { freeze = 0; }
void SceneBermain4Memasak1Makan::unfreeze() { freeze = 0; }

eng::Rect SceneBermain4Memasak1Makan::mouthArea() const {
    const eng::Vec2 at = plate->getPosition();
    // The plate stands at (512, 313), so the area runs from y 413 to 563 and, for a plate w wide,
    // from x 512 − w / 2 to 100 further right.
    return {at.x - plate->getContentSize().width / 2, at.y + kMouthAbovePlate, kMouthWidth, kMouthHeight};
}

bool SceneBermain4Memasak1Makan::onTouchBegan(eng::Touch* touch, eng::Event*) {
    if (freeze) return false;
    const eng::Vec2 point = touchInLayer(touch);
    // The dish is tested before busy, so it can be picked up while the character is still playing
    // its answer to a tap.
    if (!dishInMouth && dish->getBoundingBox().containsPoint(point)) {
        TarvoAudio::playEffect("sfx/drag");
        carried.take(dish, *touch, point);
        dish->setLocalZOrder(kCarriedDishZ);
        return true;
    }
    if (busy) return true;
    if (pudo->getBoundingBox().containsPoint(point)) klikPudo();
    return true;
}

void SceneBermain4Memasak1Makan::onTouchMoved(eng::Touch* touch, eng::Event*) {
    carried.follow(*touch, touchInLayer(touch));
}

void SceneBermain4Memasak1Makan::onTouchEnded(eng::Touch* touch, eng::Event*) {
    // letGo tells whether this touch was the one carrying the dish; another finger lifted
    // meanwhile drops nothing.
    if (carried.letGo(*touch)) dropDish();
}

// A cancelled drag feeds nobody: the dish goes home as after a miss.
void SceneBermain4Memasak1Makan::onTouchCancelled(eng::Touch* touch, eng::Event*) {
    if (carried.letGo(*touch)) sendDishHome();
}

// Any overlap with the mouth counts.
void SceneBermain4Memasak1Makan::dropDish() {
    if (!dish->getBoundingBox().intersectsRect(mouthArea())) {
        sendDishHome();
        return;
    }
    // Set before the jump and not cleared again on this screen. freeze is still 0 while the dish
    // jumps, so this flag alone stops a second take.
    dishInMouth = 1;
    TarvoAudio::playEffect("sfx/drag");
    // The jump ends 98 above home: from y 350.7 the dish reaches about 448.7, inside the mouth's
    // 413 to 563. Chewing waits until both half-second actions are over.
    dish->runAction(sequence(
        {together({scaleTo(kIntoMouth, 0),
                   eng::JumpTo::create(kIntoMouth, carried.home() + kIntoMouthAboveHome, kIntoMouthHeight, 1)}),
         call([this] { pudoMakan(); })}));
}

void SceneBermain4Memasak1Makan::sendDishHome() {
    // Touches are refused for the 0.45 seconds of the return; a take in the middle would leave the
    // drag and these actions both moving the dish.
    freeze = 1;
    dish->setLocalZOrder(kReturningDishZ);
    // The dish is put home at scale 0, so the leap from the finger is not seen. carried.home() is
    // read after letGo, so it has to outlast the release.
    dish->runAction(sequence({scaleTo(kReturnShrink, 0), eng::Place::create(carried.home()),
                              scaleTo(kReturnGrow, kDishScale), call([this] { unfreeze(); })}));
}

void SceneBermain4Memasak1Makan::pudoMakan() {
    TarvoAudio::playEffect("sfx/makan");
    busy = 1;
    restartFromSetupPose(*pudo, SetupPose::SlotsOnly);
    // The chewing animation is listed twice to make the meal last longer, and cheer is the
    // callback for its end.
    playInTurnThenIdle(*pudo, {kPudoKunyah, kPudoKunyah}, kPudoAaa, [this] { cheer(); });
}

// Pudo has eaten: from here only the buttons, the back key and the ad board answer.
void SceneBermain4Memasak1Makan::cheer() {
    TarvoAudio::playEffect("sfx/pudo_yiha");
    // busy can drop here because freeze takes over on the next line and is not lifted again.
    busy = 0;
    freeze = 1;
    eaten = 1;
    runAction(after(kResultAfterCheer, [this] { finish(); }));
}

void SceneBermain4Memasak1Makan::klikPudo() {
    // Holds off further taps until the callback clears it, so a running answer is not restarted by
    // the next tap.
    busy = 1;
    restartFromSetupPose(*pudo, SetupPose::SlotsOnly);
    playOnceThenIdle(*pudo, kPudoKlik + std::to_string(eng::Random::intIn(1, 2)), kPudoIdle, [this] { busy = 0; });
}

void SceneBermain4Memasak1Makan::finish() {
    // Back is out of the way while the result is shown and returns together with play again, at
    // the times in kResultButtons.
    buttonBack->setVisible(false);
    CustomVar::showResult(this, kStars);
    game::bringBackResultButtons(*this, *buttonBack, *buttonLagi, kResultButtons);
}

// Before the dish is eaten back leads to another cooking game, after it to the play selector.
void SceneBermain4Memasak1Makan::ButtonBackCallback(eng::MenuItem*) {
    // When beginLeave refuses, nothing below runs, so a second press neither closes again nor
    // makes a sound.
    if (!beginLeave(eaten ? kCloseToSelector : kCloseToCooking)) return;
    playClosing();
    TarvoAudio::playEffect("sfx/touch");
}

void SceneBermain4Memasak1Makan::ButtonLagiCallback(eng::MenuItem*) {
    if (!beginLeave(kClosePlayAgain)) return;
    buttonLagi->setVisible(false);
    playClosing();
    TarvoAudio::playEffect("sfx/touch");
}

void SceneBermain4Memasak1Makan::onBackKey() { ButtonBackCallback(buttonBack); }

void SceneBermain4Memasak1Makan::playClosing() {
    freeze = 1;
    afterClosing();
}

void SceneBermain4Memasak1Makan::afterClosing() {
    stopForClosing();
    // Another cooking game is a plain replacement with a fade, skipped if no scene could be made.
    // The other two go through leavePlayActivity, which is given the cooking scene's factory just
    // for play again.
    switch (closeCode) {
        case kCloseToCooking:
            if (eng::Ptr<eng::Scene> next = SceneBermain4Memasak::scene()) replaceWithFade(next);
            break;
        case kCloseToSelector:
            game::leavePlayActivity(game::PlayLeave::ToSelector, {}, nullptr);
            break;
        case kClosePlayAgain:
            game::leavePlayActivity(game::PlayLeave::PlayAgain, {}, &SceneBermain4Memasak::scene);
            break;
        default:
            break;
    }
}
