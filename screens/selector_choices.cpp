/*
 * Builds the turning pictures and tracks one press across them. addChoice returns pointers that
 * startTurning uses to set the turns going; SelectorChoices then takes points from the touch
 * handlers, finds the choice beneath by its box and updates every look. Choices count from 1 in
 * it, so 0 can mean none.
 */
#include "screens/selector_choices.h"

#include "core/global_var.h"
#include "core/tarvo_res.h"
#include "platform/actions/interval_actions.h"
#include "platform/actions/vocabulary.h"

using namespace eng::act;

namespace {

constexpr double kTurnStepSeconds = 0.1;
constexpr float kPressedScale = 0.85f;
constexpr uint8_t kFadedOpacity = 200;
constexpr eng::Color3B kGrey{200, 200, 200};
constexpr eng::Color3B kWhite{255, 255, 255};

void turnForever(eng::Node* node, float degrees) {
    if (degrees != 0) node->runAction(forever({eng::RotateBy::create(kTurnStepSeconds, degrees)}));
}

}  // namespace

BuiltChoice addChoice(eng::Node& layer, const TurningChoice& choice) {
    BuiltChoice built;
    built.choice = place(layer, choice.picture);
    eng::Ptr<eng::Sprite> copy = TarvoRes::createSprite(choice.picture.picture);
    GlobalVar::addChildFromParent(copy, built.choice, true);
    built.copy = copy;
    for (const Rider& rider : choice.riders) {
        eng::Ptr<eng::Sprite> picture = TarvoRes::createSprite(rider.picture);
        picture->setScale(rider.scale);
        GlobalVar::addChildFromParent(picture, built.choice, rider.offset.x, rider.offset.y);
        built.riders.push_back(picture);
    }
    return built;
}

void startTurning(const BuiltChoice& built, const TurningChoice& choice) {
    turnForever(built.choice, choice.turn);
    turnForever(built.copy, choice.copyTurn);
    // A choice turning 3 degrees a step has riders turning -3 inside it, which sums to 0 on
    // screen.
    for (eng::Sprite* rider : built.riders) turnForever(rider, -choice.turn);
}

// The point must be in the space of the choices' parent, since that is where getBoundingBox gives
// its box.
int SelectorChoices::under(eng::Vec2 point) const {
    int found = 0;
    for (size_t i = 0; i < choices_.size(); ++i) {
        if (choices_[i]->getBoundingBox().containsPoint(point)) found = static_cast<int>(i) + 1;
    }
    return found;
}

void SelectorChoices::showLooks(int pressedChoice) {
    for (size_t i = 0; i < choices_.size(); ++i) {
        eng::Node* choice = choices_[i];
        const bool pressed = static_cast<int>(i) + 1 == pressedChoice;
        choice->setScale(pressed ? kPressedScale : 1.0f);
        if (look_ == PressLook::Faded) {
            choice->setOpacity(pressed ? kFadedOpacity : 255);
        } else {
            choice->setColor(pressed ? kGrey : kWhite);
        }
    }
}

void SelectorChoices::press(eng::Vec2 point) {
    const int choice = under(point);
    if (choice == 0) return;
    pressed_ = true;
    showLooks(choice);
}

void SelectorChoices::follow(eng::Vec2 point) {
    // Off every choice, under gives 0 and all look normal, but the hold stays: sliding back onto
    // one presses it again.
    if (pressed_) showLooks(under(point));
}

int SelectorChoices::release(eng::Vec2 point) {
    if (!pressed_) return 0;
    pressed_ = false;
    // Found before the looks are reset, because the pressed scale of 0.85 shrinks the box being
    // tested.
    const int choice = under(point);
    showLooks(0);
    return choice;
}

void SelectorChoices::letGo() {
    if (!pressed_) return;
    pressed_ = false;
    showLooks(0);
}
