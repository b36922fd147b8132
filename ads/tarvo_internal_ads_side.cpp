// The main menu's house-ads side panel: a dark strip along the window's left
// edge with the more-games and shop buttons and, once every icon unit's
// picture is cached, one button per icon unit.

#include <string>
#include <vector>

#include "ads/house_ads_parts.h"
#include "ads/tarvo_internal_ads.h"
#include "core/global_var.h"
#include "core/tarvo_res.h"
#include "platform/actions/interval_actions.h"
#include "platform/actions/vocabulary.h"
#include "platform/menu/menu.h"
#include "platform/scene/director.h"
#include "platform/scene/layer.h"
#include "screens/scene_more.h"
#include "screens/scene_toko_tarvo.h"

using namespace eng::act;
using namespace house_ads;

namespace {

// setSideAdsVisible finds the strip by this name.
constexpr const char* kStripName = "LAYER_MORE";
constexpr float kStripWidth = 130;
constexpr eng::Color4B kStripLeft{0, 0, 0, 255};
constexpr eng::Color4B kStripRight{102, 51, 51, 255};
constexpr uint8_t kStripOpacity = 155;

constexpr const char* kMoreGames = "internal/PanelMoreGames.png";
constexpr const char* kShop = "internal/store/menu/PanelToko.png";
constexpr float kSmallAdMarkScale = 0.65f;
constexpr eng::Vec2 kShopMarkOffset{0, 30};
constexpr eng::Vec2 kMoreIconOffset{-2, 23};
constexpr const char* kMoreIcons[] = {"SceneMenu/IconMore1.png", "SceneMenu/IconMore2.png",
                                      "SceneMenu/IconMore3.png"};
constexpr float kMoreIconSeconds = 1;

constexpr float kFadeSeconds = 0.25f;
constexpr float kMoreGamesDelay = 0.15f;
constexpr float kShopDelay = 0.17f;
constexpr float kPopSeconds = 0.5f;

constexpr const char* kShopFront = "internal/store/menu/PanelTokoDepan.png";
constexpr const char* kShopFrontEnglish = "internal/store/menu/EN_PanelTokoDepan.png";
constexpr eng::Vec2 kShopFrontOffset{0, -25};
constexpr float kShopFrontPulse = 1.05f;
constexpr float kShopFrontSeconds = 0.35f;

// The two shop items show pictures from two sets in turn; the tag says which.
struct ItemSet {
    const char* first;   // shown with tag 1
    const char* second;  // shown with tag 2
};
constexpr ItemSet kItemsA{"internal/store/menu/ItemBajuA.png", "internal/store/menu/ItemBukuA.png"};
constexpr ItemSet kItemsB{"internal/store/menu/ItemBajuB.png", "internal/store/menu/ItemBukuB.png"};
constexpr int kFirstPicture = 1;
constexpr int kSecondPicture = 2;
constexpr float kItemRotation = 15;
constexpr float kWiggle = 5;
constexpr float kWiggleSeconds = 0.25f;

constexpr const char* kIconButton = "internal/PanelIconAds.png";
constexpr float kIconX = 65;
constexpr float kIconGap = 32;
constexpr float kIconDelay = 0.18f;
constexpr float kIconDelayStep = 0.1f;
constexpr const char* kPanelPicture = "internal/data/PanelGameAd.png";
constexpr float kPanelPictureBelow = 575;

// Grows from nothing after `wait`.
void popIn(eng::Node* node, float wait) {
    node->setScale(0);
    node->runAction(sequence({delay(wait), scaleTo(kPopSeconds, 1, Ease::BackOut)}));
}

// The next picture of the set: the second after the first, the first after anything else.
void turnItem(eng::Sprite* item, const ItemSet& set) {
    // The tag is the only record of which picture is up, so texture and tag have to change
    // together. Both cycles call this while the item is at scale 0, which keeps the swap out of
    // sight.
    const bool showsFirst = item->getTag() == kFirstPicture;
    item->setTexture(showsFirst ? set.second : set.first);
    item->setTag(showsFirst ? kSecondPicture : kFirstPicture);
}

// The four turns add up to zero, so the item ends each wiggle at the angle it started from and
// does not drift over many cycles. From -15 with a first turn of -5 it goes -20, -15, -20, -15, in
// one second.
Step wiggle(float first) {
    return sequence({eng::RotateBy::create(kWiggleSeconds, first), eng::RotateBy::create(kWiggleSeconds, -first),
                     eng::RotateBy::create(kWiggleSeconds, first), eng::RotateBy::create(kWiggleSeconds, -first)});
}

// 4.5 s a cycle each, the second half a second behind the first.
Step firstItemCycle(eng::Sprite* item) {
    // Grows from 0 to 0.5, wiggles from 1.5 to 2.5, shrinks from 3.5 to 4 and swaps at 4.5
    // seconds. The item runs this action itself, so the bare pointer in the call stays good for as
    // long as the action runs.
    return forever({scaleTo(0.5, 1, Ease::BackOut), delay(1), wiggle(-kWiggle), delay(1),
                    scaleTo(0.5, 0, Ease::BackIn), delay(0.5), call([item] { turnItem(item, kItemsA); })});
}
Step secondItemCycle(eng::Sprite* item) {
    // Grows from 0.5 to 1, wiggles from 1.5 to 2.5 and shrinks from 4 to 4.5 seconds. The wiggle
    // thus falls together with the first item's, in the opposite direction. Both cycles must keep
    // the same total, or the pair drifts apart.
    return forever({delay(0.5), scaleTo(0.5, 1, Ease::BackOut), delay(0.5), wiggle(kWiggle), delay(1.5),
                    scaleTo(0.5, 0, Ease::BackIn), call([item] { turnItem(item, kItemsB); })});
}

void addShopItem(eng::MenuItemSprite* shop, const char* picture, float rotation, Step (*cycle)(eng::Sprite*)) {
    eng::Ptr<eng::Sprite> item = eng::Sprite::create(picture);
    GlobalVar::addChildNodeToButton(item, shop, false, 0, 0);
    // With the anchor at the middle of the bottom edge the item grows and wiggles about its foot.
    GlobalVar::setAnchor(item, {0.5f, 0});
    item->setRotation(rotation);
    // The cycles begin by growing to 1, so the item has to start from nothing. Tag 1 makes the
    // first swap choose the second picture of the cycle's set.
    item->setScale(0);
    item->setTag(kFirstPicture);
    item->runAction(cycle(item));
}

void decorateMoreGames(eng::MenuItemSprite* more, bool complete) {
    const eng::Size size = more->getContentSize();
    // The corner mark is there only while the icon buttons are missing; the small mark further
    // down is added in both cases.
    if (!complete) {
        eng::Ptr<eng::Sprite> corner = adMark();
        const eng::Size m = corner->getContentSize();
        GlobalVar::addChildFromParent(corner, more, -size.width / 2 + kCornerInset * m.width,
                                      size.height / 2 - kCornerInset * m.height);
    }
    eng::Ptr<eng::Sprite> icon = TarvoRes::createSprite(kMoreIcons[0]);
    GlobalVar::addChildNodeToButton(icon, more, false, kMoreIconOffset.x, kMoreIconOffset.y);
    // The icon runs the action that holds this pointer; a counted one would make the icon keep
    // itself alive.
    eng::Sprite* shown = icon;
    const auto show = [shown](const char* picture) { return call([shown, picture] { TarvoRes::initSprite(shown, picture); }); };
    // One round takes three seconds. It ends on the first picture because each new round begins
    // with a wait, during which that picture has to be up.
    icon->runAction(forever({delay(kMoreIconSeconds), show(kMoreIcons[1]), delay(kMoreIconSeconds), show(kMoreIcons[2]),
                             delay(kMoreIconSeconds), show(kMoreIcons[0])}));
    eng::Ptr<eng::Sprite> small = adMark(kSmallAdMarkScale);
    GlobalVar::addChildNodeToButton(small, more, false, 22 - size.width / 2, size.height / 2 - 20);
}

void decorateShop(eng::MenuItemSprite* shop) {
    eng::Ptr<eng::Sprite> badge = adMark();
    GlobalVar::addChildFromParent(badge, shop, kShopMarkOffset.x, kShopMarkOffset.y);
    addShopItem(shop, kItemsB.first, -kItemRotation, &firstItemCycle);
    addShopItem(shop, kItemsA.first, kItemRotation, &secondItemCycle);
    eng::Ptr<eng::Sprite> front =
        eng::Sprite::create(GlobalVar::language == GlobalVar::kLanguageEnglish ? kShopFrontEnglish : kShopFront);
    GlobalVar::addChildNodeToButton(front, shop, false, kShopFrontOffset.x, kShopFrontOffset.y);
    front->runAction(forever({scaleTo(kShopFrontSeconds, kShopFrontPulse), scaleTo(kShopFrontSeconds, 1)}));
}

// Every icon unit is asked, also after a false answer: each cached one's view ping goes out.
bool allIconsCached(const std::vector<TarvoInternalAds::AdsStruct>& units) {
    // An empty list, as before a feed has been parsed, counts as incomplete. A list with exit
    // units alone counts as complete and yields no icon buttons.
    bool complete = !units.empty();
    for (const auto& unit : units) {
        // The kind is tested first, so an exit unit is never asked here and its view ping is not
        // sent by the side panel.
        if (unit.kind == HouseAdsUnit::kIcon && !TarvoInternalAds::isAdLoaded(unit.id)) complete = false;
    }
    return complete;
}

// One button per icon unit, hanging below the more-games button; an exit unit leaves its place empty.
void addIconButtons(eng::Menu* menu, const std::vector<TarvoInternalAds::AdsStruct>& units, float top) {
    for (size_t n = 0; n < units.size(); ++n) {
        if (units[n].kind != HouseAdsUnit::kIcon) continue;
        eng::Ptr<eng::MenuItemSprite> button = plainButton(kIconButton, [](eng::MenuItem* sender) {
            TarvoInternalAds::openAd(sender->getUserObject());
        });
        // The button carries the unit's id, not its place in the list: the handler captures
        // nothing and still works after this copy of the list is gone.
        button->setUserObject(units[n].id);
        eng::Ptr<eng::Sprite> picture = eng::Sprite::create(TarvoInternalAds::getAdImagePath(units[n].id));
        GlobalVar::addChildNodeToButton(picture, button, false, 0, 0);
        const float bh = button->getContentSize().height;
        const float index = static_cast<float>(n);
        // Places count down from the more-games button's lower edge. With top 600 and a button 100
        // high, place 0 is centred at 600 - 50 - 32 = 518 and place 1 at 518 - 132 = 386; they
        // start to grow after 0.18 and 0.28 seconds.
        button->setPosition(kIconX, top - bh / 2 - kIconGap - index * (bh + kIconGap));
        popIn(button, kIconDelay + kIconDelayStep * index);
        menu->addChild(button);
    }
}

}  // namespace

void TarvoInternalAds::addSideAds(eng::Node* layer, eng::Vec2 shopPosition, int z) {
    if (!layer) return;
    // The check and the buttons use this one copy. If the list were read again for the buttons, a
    // feed arriving in between could bring in units whose pictures were never checked.
    const std::vector<AdsStruct> list = units();
    const bool complete = allIconsCached(list);
    const float height = GlobalVar::winSize.height;

    eng::Ptr<eng::LayerGradient> strip = eng::LayerGradient::create(kStripLeft, kStripRight, {1, 0});
    strip->setContentSize({kStripWidth, height});
    // At opacity 0 the strip is still needed: it holds the menu with the more-games and shop
    // buttons, which are built in both cases.
    strip->setOpacity(complete ? kStripOpacity : 0);
    strip->setName(kStripName);
    // Cancels the layer's own shift: the strip starts at the window's left edge.
    strip->setPosition(-layer->getPositionX(), 0);
    layer->addChild(strip, z);

    eng::Ptr<eng::Menu> menu = eng::Menu::create();
    menu->setPosition(0, 0);
    strip->addChild(menu);

    eng::Ptr<eng::MenuItemSprite> more = plainButton(
        kMoreGames, [](eng::MenuItem*) { eng::Director::instance().replaceScene(SceneMore::scene(), kFadeSeconds); },
        TarvoRes::kAnchorTopLeft);
    const eng::Size moreSize = more->getContentSize();
    more->setPosition(moreSize.width / 2, height - moreSize.height / 2);
    popIn(more, kMoreGamesDelay);
    menu->addChild(more);

    eng::Ptr<eng::MenuItemSprite> shop = plainButton(
        kShop, [](eng::MenuItem*) { eng::Director::instance().replaceScene(SceneTokoTarvo::scene(), kFadeSeconds); });
    // The shop's place is given in the layer's coordinates, but the strip has undone the layer's
    // shift. With the layer at 171, an x of 500 becomes 671 in the strip, which is 500 on the
    // layer again.
    shop->setPosition(shopPosition.x + layer->getPositionX(), shopPosition.y);
    popIn(shop, kShopDelay);
    menu->addChild(shop);

    decorateMoreGames(more, complete);
    decorateShop(shop);

    // Pictures that arrive later do not change this strip; the icon buttons appear only when the
    // panel is built anew.
    if (!complete) return;
    // The lower edge of the more-games button: in a window 768 high with a button 150 high, 768 -
    // 75 - 75 = 618. The panel picture is then centred at 618 - 575 = 43.
    const float top = more->getPositionY() - moreSize.height / 2;
    addIconButtons(menu, list, top);
    // Added after the menu, so it is drawn over the buttons.
    eng::Ptr<eng::Sprite> panel = eng::Sprite::create(kPanelPicture);
    panel->setPosition(kIconX, top - kPanelPictureBelow);
    strip->addChild(panel);
}

// Hides or shows the buttons along with the strip, since they are its descendants. Does nothing
// when the layer has no strip yet.
void TarvoInternalAds::setSideAdsVisible(eng::Node* layer, bool visible) {
    if (!layer) return;
    if (eng::Node* strip = layer->getChildByName(kStripName)) strip->setVisible(visible);
}
