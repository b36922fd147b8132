/*
 * Shows one promotion page and offers two ways on: the shop link and the return to the menu. init
 * reads the language once and passes it to the three add methods, which pick the English file or
 * text where there is one, so a page already built doesn't follow a later language change. Both
 * ways back, button and key, meet in leave, which lets the first caller through and fades to a new
 * menu scene.
 */
#include "screens/scene_promo.h"

#include <string>

#include "build_settings.h"
#include "core/game_servers.h"
#include "core/global_var.h"
#include "core/tarvo_audio.h"
#include "core/tarvo_res.h"
#include "platform/actions/vocabulary.h"
#include "platform/menu/menu.h"
#include "platform/scene/layer.h"
#include "platform/sprite/sprite.h"
#include "screens/scene_menu.h"

using namespace eng::act;

namespace {

constexpr eng::Color4B kWhite{255, 255, 255, 255};
constexpr eng::Color3B kPromoBlue{0, 173, 249};

// The pictures in the order they are added, at design points plus (rx, ry).
struct PromoPicture {
    const char* file;
    // Without an English variant the plain file serves both languages; addPictures tests this
    // pointer before using it.
    const char* englishFile;  // null: no variant
    eng::Vec2 at;
    bool tinted = false;
    eng::Color3B tint{255, 255, 255};
};
constexpr PromoPicture kPictures[] = {
    {"FGPromoSetColor.png", nullptr, {760, 384}, true, kPromoBlue},
    {"OrnamenPromo.png", nullptr, {211, 251}},
    {"PanelGarisHarga.png", nullptr, {321, 383}},
    {"PanelKode.png", nullptr, {759, 235}},
    {"TextPromoA.png", "EN_TextPromoA.png", {759, 295}},
    {"TextPromoB.png", "EN_TextPromoB.png", {759, 117}},
    {"TextPromoWeb.png", nullptr, {759, 134}, true, {255, 232, 0}},
    {"TitleGame.png", "EN_TitleGame.png", {775, 548}},
    {"TitlePromo.png", "EN_TitlePromo.png", {284, 571}},
};
// Index of TitleGame.png in kPictures, the one picture that is scaled and floats. It has to change
// when a row is added or removed before it.
constexpr size_t kGameTitle = 7;
constexpr float kGameTitleWidth = 400;
constexpr float kFloatSeconds = 1.75f;
constexpr float kFloatRise = 40;

constexpr const char* kFont = "DEBUSSY.TTF";
// The text is aligned inside a fixed box, so with left alignment both price texts start at the
// same x although their lengths differ.
struct PromoLabel {
    eng::Vec2 at;
    float size;
    eng::Size box;
    eng::TextHAlignment align;
    eng::Color3B colour;
};
constexpr PromoLabel kCode{{758, 234}, 40, {300, 50}, eng::TextHAlignment::Center, {63, 33, 33}};
constexpr PromoLabel kPrice{{330, 420}, 50, {310, 50}, eng::TextHAlignment::Left, kPromoBlue};
constexpr const char* kPriceText = "Rp 90.000";
constexpr const char* kPriceTextEnglish = "IDR 90,000";

constexpr const char* kShop = "ButtonBelanja.png";
constexpr const char* kShopEnglish = "EN_ButtonBelanja.png";
constexpr eng::Vec2 kShopAt{236, 66};
constexpr float kShopPulseSeconds = 0.75f;
constexpr float kShopPulseSmall = 0.9f;
constexpr const char* kBadge = "internal/AdColor.png";
constexpr float kBadgeScale = 0.75f;
constexpr const char* kBack = "ButtonKembali.png";
constexpr const char* kBackEnglish = "EN_ButtonKembali.png";
constexpr eng::Vec2 kBackAt{80, 727};  // from the window's edge: no rx

std::string inFolder(const char* file) { return std::string(ScenePromo::kFolder) + file; }

// Moves a design point by the window margin. Since the frame's own shift is switched off, a new
// node that should follow the margin has to pass through here.
eng::Vec2 shifted(eng::Vec2 at) { return at + GlobalVar::relativeSize; }

eng::Ptr<eng::Label> promoLabel(const std::string& text, const PromoLabel& look) {
    eng::Ptr<eng::Label> label =
        eng::Label::createWithTTF(text, inFolder(kFont), look.size, look.box, look.align, eng::TextVAlignment::Center);
    label->setPosition(shifted(look.at));
    label->setColor(look.colour);
    return label;
}

}  // namespace

bool ScenePromo::init() {
    if (!ScreenFrame::init()) return false;
    const bool english = GlobalVar::getLanguage() == GlobalVar::kLanguageEnglish;
    const eng::Size window = eng::Director::instance().getWinSize();
    // Added first and as large as the window, so it lies under the pictures and also covers the
    // margins.
    addChild(eng::LayerColor::create(kWhite, window.width, window.height));
    addPictures(english);
    addLabels(english);
    addButtons(english);
    return true;
}

void ScenePromo::addPictures(bool english) {
    for (size_t i = 0; i < std::size(kPictures); ++i) {
        const PromoPicture& p = kPictures[i];
        eng::Ptr<eng::Sprite> picture = eng::Sprite::create(inFolder(english && p.englishFile ? p.englishFile : p.file));
        picture->setPosition(shifted(p.at));
        if (p.tinted) picture->setColor(p.tint);
        if (i == kGameTitle) {
            const float width = picture->getContentSize().width;
            // Brings either language's title to the same width: a picture 500 wide gets scale 0.8
            // and is shown 400 wide. The test avoids a division by zero for a picture without
            // width.
            if (width > 0) picture->setScale(kGameTitleWidth / width);
            // Down 40 and up 40 again, 3.5 seconds a round; the two moves cancel out, so the title
            // doesn't drift away over time.
            picture->runAction(forever({moveBy(kFloatSeconds, {0, -kFloatRise}), moveBy(kFloatSeconds, {0, kFloatRise})}));
        }
        // All pictures share z 0, so the table order decides which one covers another.
        addChild(picture, 0);
    }
}

void ScenePromo::addLabels(bool english) {
    eng::Ptr<eng::Label> code = promoLabel(settings::kDiscountCode, kCode);
    eng::Ptr<eng::Label> price = promoLabel(english ? kPriceTextEnglish : kPriceText, kPrice);
    addChild(code, 0);
    addChild(price, 0);
    // The plain pointers stay valid because the layer holds the labels as children.
    codeLabel = code;
    priceLabel = price;
}

void ScenePromo::addButtons(bool english) {
    eng::Ptr<eng::Menu> menu = eng::Menu::createWithItems({});
    // With the menu at the origin, the buttons' positions count from the layer's corner, like
    // those of the pictures.
    menu->setPosition(0, 0);
    addChild(menu, 1);

    eng::Ptr<eng::MenuItemSprite> shop = TarvoRes::createButton(
        inFolder(english ? kShopEnglish : kShop), [this](eng::MenuItem* s) { buttonShopCallback(s); },
        TarvoRes::kAnchorCentre, TarvoRes::kPlainFile);
    shop->setPosition(shifted(kShopAt));
    eng::Ptr<eng::MenuItemSprite> back = TarvoRes::createButton(
        inFolder(english ? kBackEnglish : kBack), [this](eng::MenuItem* s) { buttonBackCallback(s); },
        TarvoRes::kAnchorCentre, TarvoRes::kPlainFile);
    back->setPosition(kBackAt);
    menu->addChild(shop);
    menu->addChild(back);
    buttonShop = shop;
    buttonBack = back;

    // A round of 1.5 seconds between full size and 0.9. The badge is a child of the button and
    // pulses with it.
    shop->runAction(forever({scaleTo(kShopPulseSeconds, kShopPulseSmall), scaleTo(kShopPulseSeconds, 1)}));
    // The badge's scaled top-right corner meets the button's.
    eng::Ptr<eng::Sprite> badge = eng::Sprite::create(kBadge);
    badge->setScale(kBadgeScale);
    const eng::Size button = shop->getContentSize();
    const eng::Size mark = badge->getContentSize();
    // Half the badge's scaled size, taken from its centre. For a button of 200 by 80 and a badge
    // of 40 by 40 the inset is 0.375 * 40 = 15, so the centre sits at (185, 65) and the 30 point
    // wide badge ends at 200 and 80.
    const float inset = kBadgeScale / 2;
    badge->setPosition(button.width - inset * mark.width, button.height - inset * mark.height);
    shop->addChild(badge);
}

void ScenePromo::buttonShopCallback(eng::MenuItem*) {
    TarvoAudio::playEffect("sfx/touch");
    GlobalVar::jniShowUrl(storeRedirectUrl().c_str());
}

// The first leave wins: a back key in the same frame as the button builds no second menu.
void ScenePromo::leave() {
    if (!beginLeave(closeCode)) return;
    if (eng::Ptr<eng::Scene> next = SceneMenu::scene()) replaceWithFade(next);
}

void ScenePromo::buttonBackCallback(eng::MenuItem*) {
    // A second tap during the fade stops here, before the touch sound. The back key goes straight
    // to leave and makes no sound.
    if (isLeaving()) return;
    leave();
    TarvoAudio::playEffect("sfx/touch");
}

void ScenePromo::onBackKey() { leave(); }
