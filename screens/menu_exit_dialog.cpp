/*
 * Drives the dialog through Closed, Opening, Open and Closing, with open() and close() starting
 * the moves and settleAs() ending them on a timer. An opening shows either the dialog's own parts
 * or the ad popup, and closing undoes whichever is showing. The button callbacks test the state
 * first, so a press during a move does nothing, except for the popup's Close, which is remembered.
 * Each hook runs after the state has changed.
 */
#include "screens/menu_exit_dialog.h"

#include <utility>

#include "ads/tarvo_internal_ads.h"
#include "core/global_var.h"
#include "core/tarvo_audio.h"
#include "platform/actions/interval_actions.h"
#include "platform/actions/vocabulary.h"
#include "screens/placement.h"
#include "screens/scene_menu_layout.h"
#include "screens/screen_button.h"

namespace L = menu_layout;
using namespace eng::act;

namespace {

// Matches the longest moves: the buttons arrive after 0.35 + 0.15 = 0.5 seconds, and the panel is
// gone after 0.25 + 0.25 = 0.5. Lengthening a move without this would let the state settle while
// parts still travel.
constexpr float kLockSeconds = 0.5f;
constexpr float kDimSeconds = 0.25f;
constexpr float kPanelInSeconds = 0.35f;
constexpr float kTextInSeconds = 0.25f;
constexpr float kButtonsInDelay = 0.35f;
constexpr float kButtonsInSeconds = 0.15f;
constexpr float kPartsOutDelay = 0.25f;
constexpr float kOutSeconds = 0.25f;

// A dialog button answers only when grown and still.
bool readyToPress(const eng::Node* button) {
    return button->getScale() >= 0.5f && button->getNumberOfRunningActions() == 0;
}

void run(const std::function<void()>& hook) {
    if (hook) hook();
}

}  // namespace

eng::Ptr<MenuExitDialog> MenuExitDialog::create(Hooks hooks) {
    eng::Ptr<MenuExitDialog> dialog = eng::make<MenuExitDialog>(std::move(hooks));
    dialog->addParts();
    return dialog;
}

// Puts every part at its hidden rest place: the dimmer transparent, close and review at scale 0,
// the exit button at its hidden position. slideIn() starts from here and slideOut() returns here.
void MenuExitDialog::addParts() {
    dim = place(*this, L::kDim);
    dim->setOpacity(0);
    panel = place(*this, L::kPanel);
    title = place(*this, L::kDialogTitle);
    text = place(*this, L::kDialogText);

    eng::Ptr<eng::MenuItemSprite> close = screenButton(this, L::kCloseButton.picture,
                                                       &MenuExitDialog::ButtonCloseCallback, L::kCloseButton.position);
    close->setScale(0);
    eng::Ptr<eng::MenuItemSprite> review = screenButton(
        this, L::kReviewButton.picture, &MenuExitDialog::ButtonReviewCallback, L::kReviewButton.position);
    review->setScale(0);
    eng::Ptr<eng::MenuItemSprite> leave =
        screenButton(this, L::kExitPicture, &MenuExitDialog::ButtonExitCallback, L::exitButtonHidden());
    buttonClose = close;
    buttonReview = review;
    buttonExit = leave;

    eng::Ptr<eng::Sprite> mark = eng::Sprite::create(L::kReviewMark);
    mark->setScale(L::kAdMarkScale);
    const eng::Size button = review->getContentSize();
    const eng::Size size = mark->getContentSize();
    GlobalVar::addChildFromParent(mark, review, button.width / 2 - L::kReviewMarkInset * size.width,
                                  button.height / 2 - L::kReviewMarkInset * size.height);

    eng::Ptr<eng::Menu> menu = eng::Menu::createWithItems({close, review, leave});
    menu->setPosition(0, 0);
    buttons = menu;
    addChild(menu, L::kDialogButtonsZ);
}

void MenuExitDialog::settleAs(State next) {
    // The timer is an action of the dialog itself, so stopping the dialog's actions midway would
    // leave it in Opening or Closing, where open() and close() are both ignored.
    runAction(after(kLockSeconds, [this, next] {
        // Set before the hook and the close() below, which both rely on it: a closed hook may open
        // the dialog again, and close() acts only in Open.
        state_ = next;
        if (next == State::Closed) run(hooks_.closed);
        // The exchange clears the request as it reads it, so one early press closes one opening
        // only.
        if (next == State::Open && std::exchange(closeWhenOpen_, false)) close();
    }));
}

void MenuExitDialog::open() {
    if (state_ != State::Closed) return;
    state_ = State::Opening;
    run(hooks_.opening);
    // The popup goes on the menu, the dialog's parent.
    if (!TarvoInternalAds::shouldShowExitAds) {
        TarvoInternalAds::shouldShowExitAds = true;
        slideIn();
    } else if (TarvoInternalAds::isAdLoaded(TarvoInternalAds::exitUnit())) {
        TarvoInternalAds::showExitAds(getParent(), [this](eng::MenuItem* sender) { ButtonCloseCallback(sender); },
                                      L::kPanel.picture, L::kCloseButton.picture, 1.0f);
    } else {
        // No ad is loaded: the panel stands in, and the flag stays up for the next opening.
        slideIn();
    }
    settleAs(State::Open);
}

void MenuExitDialog::slideIn() {
    dim->runAction(eng::FadeIn::create(kDimSeconds));
    panel->runAction(moveTo(kPanelInSeconds, L::kPanelShown));
    title->runAction(moveTo(kPanelInSeconds, L::kDialogTitleShown));
    text->runAction(moveTo(kTextInSeconds, L::kDialogTextShown));
    for (eng::MenuItemSprite* button : {buttonClose, buttonReview}) {
        // The delay equals the panel's travel time, so the buttons start to grow as the panel
        // comes to rest.
        button->runAction(sequence({delay(kButtonsInDelay), scaleTo(kButtonsInSeconds, 1, Ease::BackOut)}));
    }
    buttonExit->runAction(
        sequence({delay(kButtonsInDelay), moveTo(kButtonsInSeconds, L::exitButtonShown(), Ease::BackOut)}));
}

void MenuExitDialog::close() {
    // A request while it moves, or while none is open, would push the hidden
    // parts further off screen.
    if (state_ != State::Open) return;
    state_ = State::Closing;
    run(hooks_.closing);
    // With the popup up, slideIn() did not run for this opening, so the parts are still at rest
    // and only the popup has to go.
    if (TarvoInternalAds::isShowingExitAds) {
        TarvoInternalAds::hideExitAds(getParent());
    } else {
        slideOut();
    }
    settleAs(State::Closed);
}

void MenuExitDialog::slideOut() {
    dim->runAction(eng::FadeOut::create(kOutSeconds));
    const std::pair<eng::Sprite*, eng::Vec2> parts[] = {
        {panel, L::kPanel.position}, {title, L::kDialogTitle.position}, {text, L::kDialogText.position}};
    for (const auto& [part, rest] : parts) {
        part->runAction(sequence({delay(kPartsOutDelay), moveTo(kOutSeconds, rest)}));
    }
    for (eng::MenuItemSprite* button : {buttonClose, buttonReview}) button->runAction(scaleTo(kOutSeconds, 0));
    buttonExit->runAction(moveTo(kOutSeconds, L::exitButtonHidden()));
}

void MenuExitDialog::ButtonCloseCallback(eng::MenuItem*) {
    // The popup's Close always acts; pressed while the popup opens, it acts once it is open.
    if (state_ == State::Opening && TarvoInternalAds::isShowingExitAds) {
        // The old value tells a first press from a repeated one, so the sound plays once however
        // often Close is pressed.
        if (!std::exchange(closeWhenOpen_, true)) TarvoAudio::playEffect("sfx/touch");
        return;
    }
    if (state_ != State::Open) return;
    // Under the popup the dialog's own close button is still at scale 0 and would fail
    // readyToPress(), so that test is left out there.
    if (!TarvoInternalAds::isShowingExitAds && !readyToPress(buttonClose)) return;
    close();
    TarvoAudio::playEffect("sfx/touch");
}

void MenuExitDialog::ButtonReviewCallback(eng::MenuItem*) {
    // The popup needs no test of its own here: the review button stays at scale 0 beneath it and
    // is not ready.
    if (state_ != State::Open || !readyToPress(buttonReview)) return;
    GlobalVar::jniShowRate();
    TarvoAudio::playEffect("sfx/touch");
}

void MenuExitDialog::ButtonExitCallback(eng::MenuItem*) {
    if (state_ != State::Open || TarvoInternalAds::isShowingExitAds || !readyToPress(buttonExit)) return;
    run(hooks_.leave);
}
