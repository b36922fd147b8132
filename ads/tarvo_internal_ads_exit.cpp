// The house-ads exit popup over the main menu: a dimmer, the panel coming
// down from above, and the unit's picture with Exit, Install and Close.

#include <string>

#include "ads/house_ads_parts.h"
#include "ads/tarvo_internal_ads.h"
#include "core/global_var.h"
#include "core/tarvo_audio.h"
#include "core/tarvo_res.h"
#include "platform/actions/instant_actions.h"
#include "platform/actions/interval_actions.h"
#include "platform/actions/vocabulary.h"
#include "platform/menu/menu.h"
#include "platform/scene/director.h"
#include "platform/scene/layer.h"
#include "screens/scene_bye.h"

using namespace eng::act;
using namespace house_ads;

namespace {

constexpr const char* kPopupName = "LAYER_EXIT";
// hideExitAds gives the leaving popup this name, so a second hide during the 0.35 seconds finds
// nothing and a popup shown meanwhile is not mistaken for the old one.
constexpr const char* kRemovedName = "LAYER_USED";
constexpr const char* kMenuName = "MENU";
constexpr const char* kCloseName = "CLOSE";
constexpr int kPopupZ = 99;
constexpr int kMenuZ = 1;
// hideExitAds knows the dimmer by this tag and fades it; the popup's other children move up
// instead.
constexpr int kDimTag = 5;
constexpr uint8_t kDimOpacity = 125;
constexpr float kDimSeconds = 0.35f;

constexpr float kPanelStartY = 1152;
// From 1152 the drop of 768 ends at 384, the middle of a window 768 high. The close button is
// placed for that spot, so start and drop must change together.
constexpr eng::Vec2 kPanelDrop{0, -768};
constexpr float kPanelDelay = 0.15f;
constexpr float kPanelSeconds = 0.25f;
constexpr float kCloseInset = 25;
constexpr float kUnitY = 434;
constexpr const char* kExitButton = "internal/ButtonExit.png";
constexpr const char* kInstallButton = "internal/ButtonInstall.png";
constexpr float kButtonsY = 212;
constexpr float kButtonsApart = 120;
constexpr float kGrowDelay = 0.25f;
constexpr float kGrowSeconds = 0.25f;

constexpr float kGoodbyeFade = 0.2f;
constexpr eng::Vec2 kLeaveMove{0, 768};
constexpr float kLeaveSeconds = 0.35f;

void growIn(eng::Node* node) {
    node->setScale(0);
    // Growth runs from 0.25 to 0.5 seconds and the panel lands at 0.15 + 0.25 = 0.4, so the
    // buttons reach full size just after the panel is in place.
    node->runAction(sequence({delay(kGrowDelay), scaleTo(kGrowSeconds, 1, Ease::BackOut)}));
}

eng::Ptr<eng::MenuItemSprite> popupButton(const std::string& picture, TarvoRes::Handler handler, eng::Vec2 at) {
    eng::Ptr<eng::MenuItemSprite> button = plainButton(picture.c_str(), std::move(handler));
    button->setPosition(at);
    growIn(button);
    return button;
}

// The unit of the language at the moment of the press.
void openExitUnit(eng::MenuItem*) { TarvoInternalAds::openAd(TarvoInternalAds::exitUnit()); }

// Leaves once: the popup's buttons are off from the first press on.
void leaveToGoodbye(eng::Node* layer, eng::Menu* buttons) {
    buttons->setEnabled(false);
    GlobalVar::layerCleanup(layer);
    TarvoAudio::stopAllEffects();
    TarvoAudio::stopBackgroundMusic();
    // The goodbye scene is built after both stops, so a sound it starts while being built is not
    // cut off.
    eng::Director::instance().replaceScene(SceneBye::scene(), kGoodbyeFade);
}

}  // namespace

// A null layer returns before either flag changes. A popup already on the layer is not looked for,
// so callers have to go by the flags.
void TarvoInternalAds::showExitAds(eng::Node* layer, eng::MenuItem::Handler closeHandler,
                                   const std::string& panelPicture, const std::string& closePicture, float scale) {
    if (!layer) return;
    shouldShowExitAds = false;
    isShowingExitAds = true;
    const eng::Size window = GlobalVar::winSize;
    const float centreX = window.width / 2;

    eng::Ptr<eng::Layer> popup = eng::Layer::create();
    popup->setName(kPopupName);
    // Cancels the layer's sideways shift, so the children use window x: with the layer at 171 the
    // popup sits at -171.
    popup->setPosition(-layer->getPositionX(), 0);
    layer->addChild(popup, kPopupZ);

    eng::Ptr<eng::LayerColor> dim = eng::LayerColor::create({0, 0, 0, 255}, window.width, window.height);
    dim->setOpacity(0);
    dim->setTag(kDimTag);
    dim->runAction(eng::FadeTo::create(kDimSeconds, kDimOpacity));
    popup->addChild(dim);

    eng::Ptr<eng::Sprite> panel = TarvoRes::createSprite(panelPicture);
    panel->setPosition(centreX, kPanelStartY);
    panel->setScale(scale);
    panel->runAction(sequence({delay(kPanelDelay), moveBy(kPanelSeconds, kPanelDrop, Ease::SineOut)}));
    popup->addChild(panel);
    const eng::Size panelSize = panel->getContentSize();

    eng::Ptr<eng::Menu> menu = eng::Menu::create();
    menu->setPosition(0, 0);
    menu->setName(kMenuName);
    popup->addChild(menu, kMenuZ);

    // The panel's size is unscaled, hence the factor in the position. On a 1024 x 768 window a 600
    // x 400 panel at scale 1 puts this button at 512 + 300 - 25 = 787 and 384 + 200 - 25 = 559.
    eng::Ptr<eng::MenuItemSprite> close = TarvoRes::createButton(closePicture, std::move(closeHandler),
                                                                 TarvoRes::kAnchorCentre, TarvoRes::kPictureName);
    close->setName(kCloseName);
    // 25 points inside the top-right corner of the panel's final place.
    close->setPosition(centreX + scale * panelSize.width / 2 - kCloseInset,
                       window.height / 2 + scale * panelSize.height / 2 - kCloseInset);
    growIn(close);

    eng::Ptr<eng::MenuItemSprite> unit = popupButton(getAdImagePath(exitUnit()), &openExitUnit, {centreX, kUnitY});
    // The handler keeps a bare pointer: the menu holds the button and the button its handler, so a
    // counted pointer back to the menu would close a ring.
    eng::Menu* buttons = menu;
    eng::Ptr<eng::MenuItemSprite> leave = popupButton(
        kExitButton, [layer, buttons](eng::MenuItem*) { leaveToGoodbye(layer, buttons); },
        {centreX - kButtonsApart, kButtonsY});
    eng::Ptr<eng::MenuItemSprite> install =
        popupButton(kInstallButton, &openExitUnit, {centreX + kButtonsApart, kButtonsY});

    eng::Ptr<eng::Sprite> mark = adMark();
    const eng::Size i = install->getContentSize();
    const eng::Size m = mark->getContentSize();
    GlobalVar::addChildFromParent(mark, install, i.width / 2 - kCornerInset * m.width,
                                  i.height / 2 - kCornerInset * m.height);

    for (const auto& button : {close, unit, leave, install}) menu->addChild(button);
}

// Runs the caller's close handler through the close button, then sends the popup away. The flag is
// already false when that handler runs, but the popup still has its old name, so a handler that
// calls back here must test isShowingExitAds first or it would enter again without end.
void TarvoInternalAds::hideExitAds(eng::Node* layer) {
    if (!layer) return;
    eng::Node* popup = layer->getChildByName(kPopupName);
    if (!popup) return;
    isShowingExitAds = false;
    if (eng::Node* menu = popup->getChildByName(kMenuName)) {
        if (auto* close = dynamic_cast<eng::MenuItem*>(menu->getChildByName(kCloseName))) close->activate();
    }
    popup->setName(kRemovedName);
    for (const auto& child : popup->getChildren()) {
        if (child->getTag() == kDimTag) {
            child->runAction(eng::FadeOut::create(kLeaveSeconds));
        } else {
            child->runAction(moveBy(kLeaveSeconds, kLeaveMove));
        }
    }
    // The wait equals the children's leaving time, so the popup goes only when they are done. It
    // does not move itself, as that would drag the dimmer along.
    popup->runAction(sequence({delay(kLeaveSeconds), eng::RemoveSelf::create()}));
}
