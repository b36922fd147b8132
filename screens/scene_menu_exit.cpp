// The main menu's exit flow: the back key opens the house-ads exit popup or
// the menu's own dialog (they alternate while the popup's picture is cached),
// and closes whichever is open. Leaving goes to the goodbye screen.

#include "ads/tarvo_internal_ads.h"
#include "core/global_var.h"
#include "core/tarvo_audio.h"
#include "platform/actions/interval_actions.h"
#include "platform/actions/vocabulary.h"
#include "screens/scene_menu.h"
#include "screens/placement.h"
#include "screens/scene_menu_layout.h"
#include "screens/screen_button.h"

namespace L = menu_layout;

namespace {

constexpr float kExitLockSeconds = 0.5f;
constexpr float kDimSeconds = 0.25f;
constexpr float kPanelInSeconds = 0.35f;
constexpr float kTextInSeconds = 0.25f;
constexpr float kButtonsInDelay = 0.35f;
constexpr float kButtonsInSeconds = 0.15f;
constexpr float kPartsOutDelay = 0.25f;
constexpr float kOutSeconds = 0.25f;

// The exit unit of the popup for the interface language.
int exitUnit() {
    return GlobalVar::language == GlobalVar::kLanguageEnglish ? TarvoInternalAds::kExitUnitEnglish
                                                              : TarvoInternalAds::kExitUnitOther;
}

// A dialog button answers only when grown and still.
bool readyToPress(const eng::Node* button) {
    return button->getScale() >= 0.5f && button->getNumberOfRunningActions() == 0;
}

}  // namespace

using namespace eng::act;

void SceneMenu::addExitDialog() {
    exitDim = place(*this, L::kDim);
    exitDim->setOpacity(0);
    exitPanel = place(*this, L::kPanel);
    exitTitle = place(*this, L::kDialogTitle);
    exitText = place(*this, L::kDialogText);

    eng::Ptr<eng::MenuItemSprite> close =
        screenButton(this, L::kCloseButton.picture, &SceneMenu::ButtonCloseCallback, L::kCloseButton.position);
    close->setScale(0);
    eng::Ptr<eng::MenuItemSprite> review =
        screenButton(this, L::kReviewButton.picture, &SceneMenu::ButtonReviewCallback, L::kReviewButton.position);
    review->setScale(0);
    eng::Ptr<eng::MenuItemSprite> leave =
        screenButton(this, L::kExitPicture, &SceneMenu::ButtonExitCallback, L::exitButtonHidden());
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
    exitMenu = menu;
    addChild(menu, L::kDialogMenuZ);
}

void SceneMenu::onBackKey() {
    if (exitBusy()) return;
    if (!freeze) {
        showExit();
    } else {
        hideExit();
    }
}

// The exit flow reaches `next` once `seconds` have passed; reaching Closed also unfreezes the menu.
void SceneMenu::afterExitMove(float seconds, ExitState next) {
    runAction(after(seconds, [this, next] {
        exitState_ = next;
        if (next == ExitState::Closed) unfreeze();
    }));
}

void SceneMenu::showExit() {
    // Not over a menu that is leaving, and never twice.
    if (exitState_ != ExitState::Closed || isLeaving()) return;
    freeze = 1;
    exitState_ = ExitState::Opening;
    buttonTropi->setVisible(false);
    TarvoInternalAds::setSideAdsVisible(this, false);

    if (!TarvoInternalAds::shouldShowExitAds) {
        TarvoInternalAds::shouldShowExitAds = true;
        openOwnDialog();
    } else if (TarvoInternalAds::isAdLoaded(exitUnit())) {
        TarvoInternalAds::showExitAds(this, [this](eng::MenuItem* sender) { ButtonCloseCallback(sender); },
                                      L::kPanel.picture, L::kCloseButton.picture, 1.0f);
    } else {
        openOwnDialog();
    }
    afterExitMove(kExitLockSeconds, ExitState::Open);
}

void SceneMenu::openOwnDialog() {
    exitDim->runAction(eng::FadeIn::create(kDimSeconds));
    exitPanel->runAction(moveTo(kPanelInSeconds, L::kPanelShown));
    exitTitle->runAction(moveTo(kPanelInSeconds, L::kDialogTitleShown));
    exitText->runAction(moveTo(kTextInSeconds, L::kDialogTextShown));
    for (eng::MenuItemSprite* button : {buttonClose, buttonReview}) {
        button->runAction(sequence({delay(kButtonsInDelay), scaleTo(kButtonsInSeconds, 1, Ease::BackOut)}));
    }
    buttonExit->runAction(
        sequence({delay(kButtonsInDelay), moveTo(kButtonsInSeconds, L::exitButtonShown(), Ease::BackOut)}));
}

void SceneMenu::hideExit() {
    // Only an open dialog closes: a request while it moves, or while none is
    // open, would push the hidden parts further off screen.
    if (exitState_ != ExitState::Open) return;
    exitState_ = ExitState::Closing;
    buttonTropi->setVisible(true);
    TarvoInternalAds::setSideAdsVisible(this, true);
    if (TarvoInternalAds::isShowingExitAds) {
        TarvoInternalAds::hideExitAds(this);
    } else {
        closeOwnDialog();
    }
    afterExitMove(kExitLockSeconds, ExitState::Closed);
}

void SceneMenu::closeOwnDialog() {
    exitDim->runAction(eng::FadeOut::create(kOutSeconds));
    const std::pair<eng::Sprite*, eng::Vec2> parts[] = {
        {exitPanel, L::kPanel.position}, {exitTitle, L::kDialogTitle.position}, {exitText, L::kDialogText.position}};
    for (const auto& [part, rest] : parts) {
        part->runAction(sequence({delay(kPartsOutDelay), moveTo(kOutSeconds, rest)}));
    }
    for (eng::MenuItemSprite* button : {buttonClose, buttonReview}) button->runAction(scaleTo(kOutSeconds, 0));
    buttonExit->runAction(moveTo(kOutSeconds, L::exitButtonHidden()));
}

void SceneMenu::ButtonCloseCallback(eng::MenuItem*) {
    if (exitState_ != ExitState::Open) return;
    if (!TarvoInternalAds::isShowingExitAds && !readyToPress(buttonClose)) return;
    hideExit();
    TarvoAudio::playEffect("sfx/touch");
}

void SceneMenu::ButtonReviewCallback(eng::MenuItem*) {
    if (exitState_ != ExitState::Open || !readyToPress(buttonReview)) return;
    GlobalVar::jniShowRate();
    TarvoAudio::playEffect("sfx/touch");
}

void SceneMenu::ButtonExitCallback(eng::MenuItem*) {
    if (exitState_ != ExitState::Open || TarvoInternalAds::isShowingExitAds || !readyToPress(buttonExit)) return;
    if (!beginLeave(kToGoodbye)) return;
    playClosing();
    TarvoAudio::playEffect("sfx/touch");
}
