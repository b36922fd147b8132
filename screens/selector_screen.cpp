/*
 * Runs a selector screen from its rules_: entrance, character, choices and the way out. The add
 * methods have to come before playOpening, because startEntrance uses the title and home button
 * and the touch handlers use the character. Touches restart the idle timer and feed choices; a
 * release on a choice, the home button or the back key ends in leaveBy, and afterClosing looks up
 * the route for the recorded code.
 */
#include "screens/selector_screen.h"

#include <string>

#include "core/tarvo_audio.h"
#include "platform/actions/vocabulary.h"
#include "screens/placement.h"
#include "screens/screen_button.h"
#include "screens/skeleton_steps.h"

using namespace eng::act;

namespace {

constexpr Placement kBackground{.picture = "SceneMenu/BGSceneMenu.jpg", .position = {512, 384}};
constexpr const char* kHomePicture = "ButtonHome1.png";
constexpr float kHomeY = 715;
constexpr int kHomeMenuZ = 1;

// The entrance: the title drops in, the choices and captions pop up, the
// home button comes in from the top left.
constexpr eng::Vec2 kTitleDrop{0, -450};
constexpr double kTitleDropSeconds = 0.85;
constexpr double kPopAfter = 0.25, kPopSeconds = 0.5;
constexpr eng::Vec2 kHomeComesBy{450, -450};
constexpr double kHomeSeconds = 0.85;

}  // namespace

void SelectorScreen::addBackground() { background = place(*this, kBackground); }

void SelectorScreen::addTitleAndCaptions(const Placement& titlePicture, std::span<const Placement> captionPictures) {
    for (const Placement& caption : captionPictures) captions.push_back(place(*this, caption));
    title = place(*this, titlePicture);
}

void SelectorScreen::addCharacter() {
    const Character& c = rules_.character;
    eng::Ptr<eng::SkeletonAnimation> skeleton = eng::SkeletonAnimation::createWithJsonFile(c.json, c.atlas);
    skeleton->setPosition(c.position);
    skeleton->setScale(c.scale);
    skeleton->setAnimation(0, c.idle, true);
    character = skeleton;
    addChild(skeleton, 0);
}

void SelectorScreen::addHomeButton() {
    eng::Ptr<eng::MenuItemSprite> home =
        screenButton(this, kHomePicture, &SelectorScreen::ButtonHomeCallback, {leftEdgeX(), kHomeY});
    buttonHome = home;
    eng::Ptr<eng::Menu> menu = eng::Menu::createWithItems({home});
    menu->setPosition(0, 0);
    menuHome = menu;
    addChild(menu, kHomeMenuZ);
}

void SelectorScreen::startEntrance() {
    // Starts off by the reverse of the move, so the drop ends where it was placed: a title at y
    // 600 starts at 1050 and comes down 450.
    title->setPosition(title->getPosition() - kTitleDrop);
    title->runAction(moveBy(kTitleDropSeconds, kTitleDrop, Ease::BackOut));
    std::vector<eng::Node*> popping(choices.all());
    popping.insert(popping.end(), captions.begin(), captions.end());
    for (eng::Node* node : popping) {
        node->setScale(0);
        node->runAction(sequence({delay(kPopAfter), scaleTo(kPopSeconds, 1, Ease::BackOut)}));
    }
    // With jarakX at 0 the button is placed at (70, 715), so it starts at (-380, 1165), up and to
    // the left.
    buttonHome->setPosition(buttonHome->getPosition() - kHomeComesBy);
    buttonHome->runAction(moveBy(kHomeSeconds, kHomeComesBy, Ease::BackOut));
}

void SelectorScreen::playOpening() {
    freeze = 1;
    if (rules_.titleCallOrder == TitleCall::BeforeEntrance) TarvoAudio::playEffect(rules_.titleCall);
    startEntrance();
    if (rules_.titleCallOrder == TitleCall::AfterEntrance) TarvoAudio::playEffect(rules_.titleCall);
    // Touches are taken while the entrance still plays.
    afterOpening();
}

void SelectorScreen::afterOpening() {
    freeze = 0;
    timerAuto();
}

void SelectorScreen::unfreeze() {
    freeze = 0;
    timerAuto();
}

// At most one timer is ever pending: arming stops the one before.
void SelectorScreen::timerAuto() {
    armIdleTimer([this] { characterIdleTimer(); });
}

// busyCharacter keeps a tap from breaking into this animation. The callback arms the timer again,
// so on an untouched screen the next showing comes 8 s after this one ends.
void SelectorScreen::characterIdleTimer() {
    const Character& c = rules_.character;
    busyCharacter = 1;
    restartFromSetupPose(*character, SetupPose::SlotsOnly);
    TarvoAudio::playEffect(c.idleTimerSound);
    playOnceThenIdle(*character, c.idleTimerAnimation, c.idle, [this] {
        busyCharacter = 0;
        timerAuto();
    });
}

void SelectorScreen::characterTap() {
    const Character& c = rules_.character;
    busyCharacter = 1;
    restartFromSetupPose(*character, SetupPose::Whole);
    // Drawn once and used for both names, so a draw of 2 plays the sound and the animation that
    // end in 2.
    const std::string k = std::to_string(c.drawTap());
    TarvoAudio::playEffect(c.tapSound + k);
    playOnceThenIdle(*character, c.tapAnimation + k, c.idle, [this] { busyCharacter = 0; });
}

bool SelectorScreen::onTouchBegan(eng::Touch* touch, eng::Event*) {
    const eng::Vec2 point = touchInLayer(touch);
    // Comes before the freeze test, so a refused touch also puts off the idle animation.
    timerAuto();
    if (freeze) return false;
    // A tap on the character does not use up the touch: a choice under the same point is pressed
    // too.
    if (!busyCharacter && character->getBoundingBox().containsPoint(point)) characterTap();
    choices.press(point);
    return true;
}

void SelectorScreen::onTouchMoved(eng::Touch* touch, eng::Event*) {
    timerAuto();
    choices.follow(touchInLayer(touch));
}

void SelectorScreen::onTouchEnded(eng::Touch* touch, eng::Event*) {
    timerAuto();
    if (const int chosen = choices.release(touchInLayer(touch))) leaveBy(chosen);
}

void SelectorScreen::onTouchCancelled(eng::Touch*, eng::Event*) {
    timerAuto();
    choices.letGo();
}

// Home acts even while the screen is frozen; the first leave still wins.
void SelectorScreen::ButtonHomeCallback(eng::MenuItem*) {
    // Tested here as well as in beginLeave, so a late request does not hide the button.
    if (isLeaving()) return;
    if (rules_.home == HomeButton::Hides) buttonHome->setVisible(false);
    leaveBy(kToMenu);
}

void SelectorScreen::onBackKey() { ButtonHomeCallback(buttonHome); }

void SelectorScreen::leaveBy(int code) {
    if (!beginLeave(code)) return;
    playClosing();
    // Follows playClosing, whose stopForClosing would silence it.
    TarvoAudio::playEffect("sfx/touch");
}

void SelectorScreen::playClosing() {
    freeze = 1;
    afterClosing();
}

void SelectorScreen::afterClosing() {
    // Has to come first: it stops all effects, and would cut the narration started below.
    stopForClosing();
    for (const Route& route : rules_.routes) {
        if (route.code != closeCode) continue;
        // A theme of 0 leaves the music as it is and skips the narration.
        if (route.theme != 0) {
            TarvoAudio::stopBackgroundMusic();
            TarvoAudio::playGameTheme(route.theme);
            TarvoAudio::playEffect(route.narration);
        }
        if (eng::Ptr<eng::Scene> next = route.scene()) replaceWithFade(next);
        return;
    }
}
