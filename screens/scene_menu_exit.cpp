// The main menu's exit flow: the back key opens the house-ads exit popup or
// the menu's own dialog (they alternate while the popup's picture is cached),
// and closes whichever is open. Leaving goes to the goodbye screen.

#include "ads/tarvo_internal_ads.h"
#include "core/global_var.h"
#include "core/tarvo_audio.h"
#include "core/tarvo_res.h"
#include "platform/actions/composite_actions.h"
#include "platform/actions/easing.h"
#include "platform/actions/instant_actions.h"
#include "platform/actions/interval_actions.h"
#include "screens/scene_menu.h"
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

eng::Ptr<eng::Sprite> dialogPicture(const L::DialogPart& part) {
    eng::Ptr<eng::Sprite> sprite = TarvoRes::createSprite(part.picture);
    sprite->setPosition(part.hidden);
    return sprite;
}

}  // namespace

void SceneMenu::addExitDialog() {
    eng::Ptr<eng::Sprite> dim = dialogPicture(L::kDim);
    dim->setOpacity(0);
    eng::Ptr<eng::Sprite> panel = dialogPicture(L::kPanel);
    eng::Ptr<eng::Sprite> heading = dialogPicture(L::kDialogTitle);
    eng::Ptr<eng::Sprite> text = dialogPicture(L::kDialogText);
    exitDim = dim;
    exitPanel = panel;
    exitTitle = heading;
    exitText = text;
    addChild(dim, L::kDialogZ);
    for (eng::Sprite* part : {exitPanel, exitTitle, exitText}) {
        part->setScale(L::kDialogScale);
        addChild(part, L::kDialogZ);
    }

    eng::Ptr<eng::MenuItemSprite> close =
        screenButton(this, L::kCloseButton.picture, &SceneMenu::ButtonCloseCallback, L::kCloseButton.hidden);
    close->setScale(0);
    eng::Ptr<eng::MenuItemSprite> review =
        screenButton(this, L::kReviewButton.picture, &SceneMenu::ButtonReviewCallback, L::kReviewButton.hidden);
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
    runAction(eng::Sequence::create({eng::DelayTime::create(seconds), eng::CallFunc::create([this, next] {
                                         exitState_ = next;
                                         if (next == ExitState::Closed) unfreeze();
                                     })}));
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
    exitPanel->runAction(eng::MoveTo::create(kPanelInSeconds, L::kPanel.shown));
    exitTitle->runAction(eng::MoveTo::create(kPanelInSeconds, L::kDialogTitle.shown));
    exitText->runAction(eng::MoveTo::create(kTextInSeconds, L::kDialogText.shown));
    for (eng::MenuItemSprite* button : {buttonClose, buttonReview}) {
        button->runAction(eng::Sequence::create({eng::DelayTime::create(kButtonsInDelay),
                                                 eng::EaseBackOut::create(eng::ScaleTo::create(kButtonsInSeconds, 1))}));
    }
    buttonExit->runAction(eng::Sequence::create(
        {eng::DelayTime::create(kButtonsInDelay),
         eng::EaseBackOut::create(eng::MoveTo::create(kButtonsInSeconds, L::exitButtonShown()))}));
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
        {exitPanel, L::kPanel.hidden}, {exitTitle, L::kDialogTitle.hidden}, {exitText, L::kDialogText.hidden}};
    for (const auto& [part, rest] : parts) {
        part->runAction(
            eng::Sequence::create({eng::DelayTime::create(kPartsOutDelay), eng::MoveTo::create(kOutSeconds, rest)}));
    }
    for (eng::MenuItemSprite* button : {buttonClose, buttonReview}) {
        button->runAction(eng::ScaleTo::create(kOutSeconds, 0));
    }
    buttonExit->runAction(eng::MoveTo::create(kOutSeconds, L::exitButtonHidden()));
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
