/*
 * Builds the parents' screen and turns touches into a scene change or an outside link. The panels
 * must be made before the store link, which hangs on the middle one. Touches and buttons are
 * ignored while freeze is set. Releasing a press on the middle panel opens the store, and on the
 * right panel leaves for the links page. Each way out goes through leave, whose code afterClosing
 * looks up in the route table.
 */
#include "screens/scene_khusus_orang_tua.h"

#include <string>

#include "core/custom_var.h"
#include "core/global_var.h"
#include "core/store_link.h"
#include "core/tarvo_audio.h"
#include "core/tarvo_res.h"
#include "platform/actions/composite_actions.h"
#include "platform/actions/interval_actions.h"
#include "platform/actions/vocabulary.h"
#include "platform/menu/menu.h"
#include "screens/placement.h"
#include "screens/scene_laporan_penggunaan.h"
#include "screens/scene_menu.h"
#include "screens/scene_setting.h"
#include "screens/screen_button.h"

using namespace eng::act;

namespace {

constexpr Placement kBackground{.picture = "SceneKhususOrangTua/BGScenePersetujuan.jpg", .position = {512, 384}};
constexpr Placement kBoard{.picture = "SceneKhususOrangTua/PanelKhususOrangTua.png", .position = {512, 559}};
constexpr Placement kCaptionLeft{.picture = "SceneKhususOrangTua/TextMusik.png", .position = {283, 280}};
constexpr Placement kCaptionRight{.picture = "SceneKhususOrangTua/TextPengaturan.png", .position = {740, 280}};
constexpr Placement kTitle{.picture = "SceneInfo/TitleHaloAyahBunda.png", .position = {506, 654}};

// Degrees turned every tenth of a second; a child's turn adds to its parent's.
struct TurningPanel {
    eng::Vec2 position;
    float scale;
    float rotation;
    float turn;
    // Relative to the panel, since the copy is its child. On the left panel 45 cancels the panel's
    // -45 and -5 cancels its 5, so that copy stays upright on screen while the panel turns behind
    // it.
    float copyRotation;
    float copyTurn;
};
constexpr const char* kPanelPicture = "SceneKhususOrangTua/PanelPohon.png";
constexpr TurningPanel kLeft{.position = {284, 409}, .scale = 0.85f, .rotation = -45, .turn = 5,
                             .copyRotation = 45, .copyTurn = -5};
// The panel itself must not turn, because the store label and the ornament are its children and
// would turn with it. Only the copy moves, -7 degrees each 0.1 s, or 70 degrees a second.
constexpr TurningPanel kMiddle{.position = {512, 409}, .scale = 1, .rotation = 0, .turn = 0,
                               .copyRotation = -45, .copyTurn = -7};
constexpr TurningPanel kRight{.position = {740, 409}, .scale = 0.85f, .rotation = 0, .turn = 6,
                              .copyRotation = 0, .copyTurn = -6};
constexpr double kTurnSeconds = 0.1;

struct Gear {
    const char* picture;
    eng::Vec2 offset;  // from the right panel's centre
    float turn;
};
// The right panel's own turn of 6 adds to these: -9 gives -3 on screen and -3 gives 3, so the two
// gears turn in opposite directions at the same speed. Changing the panel's turn changes both.
constexpr Gear kGears[] = {{"SceneKhususOrangTua/SettingPutarA.png", {-12, -3}, -9},
                           {"SceneKhususOrangTua/SettingPutarB.png", {46, -26}, -3}};

// Pressed looks of the two panels that answer a touch.
constexpr float kMiddlePressed = 0.85f, kMiddleReleased = 1.0f;
constexpr float kRightPressed = 0.75f, kRightReleased = 0.85f;
constexpr eng::Color3B kGrey{200, 200, 200}, kWhite{255, 255, 255};

constexpr const char* kMusicOff = "SceneKhususOrangTua/Musik0.png";
constexpr const char* kMusicOn = "SceneKhususOrangTua/Musik1.png";
constexpr eng::Vec2 kMusicAt{278, 420};
// Position of the "on" picture in the toggle's item list, which is built as off, on. Reordering
// that list would invert the switch.
constexpr size_t kOn = 1;
// The switch's sway: four one-hop jumps of 2 s, ending where it began.
struct Hop {
    eng::Vec2 by;
    float height;
};
// The switch goes right over the top, back underneath, left over the top and back underneath, 8 s
// a round. The offsets must add up to zero, or it would drift further with each repeat.
constexpr Hop kSway[] = {{{30, 0}, 20}, {{-30, 0}, -20}, {{-30, 0}, 20}, {{30, 0}, -20}};
constexpr double kHopSeconds = 2;

constexpr eng::Vec2 kCloseAt{70, 715};  // at the design frame's edge, whatever the window
constexpr eng::Vec2 kReportAt{512, 198};

constexpr const char* kStoreFont = "fonts/riffic.otf";
constexpr float kStoreFontSize = 22;
constexpr float kStoreLabelBelow = 125;
constexpr const char* kOrnamentFile = "internal/data/ScenePromo/OrnamenPromo.png";
constexpr float kOrnamentWidth = 150;

constexpr const char* kVersionFont = "fonts/Si Kancil.ttf";
constexpr float kVersionFontSize = 20;
constexpr int kVersionOutline = 3;

struct Route {
    int code;
    eng::Ptr<eng::Scene> (*scene)();
};
// Each code passed to leave needs a row here; without one the closing would run and no new scene
// would follow. Holding functions rather than scenes means the target is made only when it is
// needed.
constexpr Route kRoutes[] = {
    {SceneKhususOrangTua::kToMenu, &SceneMenu::scene},
    {SceneKhususOrangTua::kToLinksPage, &SceneSetting::scene},
    {SceneKhususOrangTua::kToUsageReport, &SceneLaporanPenggunaan::scene},
};

// A language other than these two gives an empty label.
std::string storeText(int language) {
    if (language == GlobalVar::kLanguageIndonesian) return "Belanja Merchandise";
    if (language == GlobalVar::kLanguageEnglish) return "Official Store";
    return "";
}

// Puts a second copy of the picture inside the panel, so the copy follows the panel's place, scale
// and turn and adds its own. The plain pointer returned relies on the layer keeping its child.
eng::Sprite* addTurningPanel(eng::Node& layer, const TurningPanel& look) {
    eng::Ptr<eng::Sprite> panel = TarvoRes::createSprite(kPanelPicture);
    panel->setPosition(look.position);
    panel->setScale(look.scale);
    layer.addChild(panel, 0);
    eng::Ptr<eng::Sprite> copy = TarvoRes::createSprite(kPanelPicture);
    const eng::Size size = panel->getContentSize();
    // A child's position counts from the panel's corner, so half the size puts it in the centre.
    copy->setPosition(size.width / 2, size.height / 2);
    panel->addChild(copy, 0);
    panel->setRotation(look.rotation);
    copy->setRotation(look.copyRotation);
    if (look.turn != 0) panel->runAction(forever({eng::RotateBy::create(kTurnSeconds, look.turn)}));
    copy->runAction(forever({eng::RotateBy::create(kTurnSeconds, look.copyTurn)}));
    return panel;
}

// The point must be in the layer's coordinates, as touchInLayer gives it.
bool contains(const eng::Sprite* panel, eng::Vec2 point) { return panel->getBoundingBox().containsPoint(point); }

}  // namespace

bool SceneKhususOrangTua::init() {
    if (!ScreenFrame::init()) return false;
    pressing = false;
    addPictures();
    addButtons();
    addStoreLink();
    addVersion();
    playOpening();
    return true;
}

void SceneKhususOrangTua::addPictures() {
    place(*this, kBackground);
    place(*this, kBoard);
    leftPanel = addTurningPanel(*this, kLeft);
    middlePanel = addTurningPanel(*this, kMiddle);
    rightPanel = addTurningPanel(*this, kRight);
    const eng::Size size = rightPanel->getContentSize();
    for (const Gear& gear : kGears) {
        // The wheels are children of the turning panel, so they also circle its centre at their
        // offsets.
        eng::Ptr<eng::Sprite> wheel = TarvoRes::createSprite(gear.picture);
        wheel->setPosition(eng::Vec2{size.width / 2, size.height / 2} + gear.offset);
        rightPanel->addChild(wheel, 0);
        wheel->runAction(forever({eng::RotateBy::create(kTurnSeconds, gear.turn)}));
    }
    place(*this, kCaptionLeft);
    place(*this, kCaptionRight);
    place(*this, kTitle);
}

void SceneKhususOrangTua::addButtons() {
    // Each state shows its own picture, pressed or not.
    auto state = [](const char* picture) {
        return eng::MenuItemSprite::create(TarvoRes::createSprite(picture), TarvoRes::createSprite(picture));
    };
    eng::Ptr<eng::MenuItemSprite> off = state(kMusicOff), on = state(kMusicOn);
    eng::Ptr<eng::MenuItemToggle> music =
        eng::MenuItemToggle::create({off.get(), on.get()}, [this](eng::MenuItem* sender) { ButtonMusikCallback(sender); });
    music->setPosition(kMusicAt);
    buttonMusik = music;
    eng::Ptr<eng::MenuItemSprite> close = screenButton(this, "ButtonClose1.png", &SceneKhususOrangTua::ButtonCloseCallback, kCloseAt);
    buttonClose = close;
    eng::Ptr<eng::MenuItemSprite> report =
        screenButton(this, "SceneKhususOrangTua/ButtonLaporanPenggunaan1.png",
                     &SceneKhususOrangTua::ButtonLaporanPenggunaanCallback, kReportAt);
    buttonLaporan = report;
    eng::Ptr<eng::Menu> menu = eng::Menu::createWithItems({music, close, report});
    menu->setPosition(0, 0);
    addChild(menu, 1);

    std::vector<Step> sway;
    for (const Hop& hop : kSway) sway.push_back(eng::JumpBy::create(kHopSeconds, hop.by, hop.height, 1));
    music->runAction(eng::RepeatForever::create(sequence(sway)));
    // The off picture comes first in the toggle, so only enabled music needs the index changed.
    if (TarvoAudio::isMusicEnabled()) music->setSelectedIndex(kOn);
}

void SceneKhususOrangTua::addStoreLink() {
    const eng::Size size = middlePanel->getContentSize();
    const eng::Vec2 centre{size.width / 2, size.height / 2};
    eng::Ptr<eng::Label> label = eng::Label::createWithTTF("", kStoreFont, kStoreFontSize);
    label->setString(storeText(GlobalVar::getLanguage()));
    label->setPosition(centre - eng::Vec2{0, kStoreLabelBelow});
    middlePanel->addChild(label, 0);
    storeLabel = label;
    eng::Ptr<eng::Sprite> ornament = eng::Sprite::create(kOrnamentFile);
    const float width = ornament->getContentSize().width;
    // Makes the ornament 150 wide whatever the picture's size: a 300 wide file is scaled by 0.5. A
    // width of zero keeps its scale, which avoids a division by zero.
    if (width > 0) ornament->setScale(kOrnamentWidth / width);
    ornament->setPosition(centre);
    middlePanel->addChild(ornament, 0);
}

// In the window's bottom-right corner, half its height in from the right edge.
void SceneKhususOrangTua::addVersion() {
    eng::Ptr<eng::Label> label = eng::Label::createWithTTF("v" + GlobalVar::jniGetVersion(), kVersionFont, kVersionFontSize);
    label->enableOutline({0, 0, 0, 255}, kVersionOutline);
    const eng::Size size = label->getContentSize();
    // The window's right edge is at 1024 + jarakX. With jarakX 0 and a label of 60 by 20, x is
    // 1024 - 40 = 984, so its right side ends at 1014, 10 short of the edge, and y = 10 sets its
    // bottom on the window's.
    label->setPosition(1024 + static_cast<float>(CustomVar::jarakX) - (size.width / 2 + size.height / 2), size.height / 2);
    addChild(label, 0);
    versionLabel = label;
}

void SceneKhususOrangTua::playOpening() {
    freeze = 1;
    afterOpening();
}

void SceneKhususOrangTua::afterOpening() { freeze = 0; }

void SceneKhususOrangTua::unfreeze() { freeze = 0; }

bool SceneKhususOrangTua::onTouchBegan(eng::Touch* touch, eng::Event*) {
    if (freeze) return false;
    const eng::Vec2 point = touchInLayer(touch);
    if (contains(middlePanel, point) || contains(rightPanel, point)) {
        pressing = true;
        showPressed(point);
    }
    // Also true for a touch off both panels; pressing then stays false and the later handlers
    // ignore it.
    return true;
}

void SceneKhususOrangTua::onTouchMoved(eng::Touch* touch, eng::Event*) {
    // A touch that began off the panels gives no pressed look when it slides onto one.
    if (pressing) showPressed(touchInLayer(touch));
}

// The release point decides, not the starting one: a press begun on the right panel and lifted on
// the middle one opens the store, and one lifted off both does nothing.
void SceneKhususOrangTua::onTouchEnded(eng::Touch* touch, eng::Event*) {
    if (!pressing) return;
    const eng::Vec2 point = touchInLayer(touch);
    // Where the panels overlap, the middle one acts alone.
    if (contains(middlePanel, point)) {
        GlobalVar::jniShowUrl(storeLink().c_str());
        TarvoAudio::playEffect("sfx/touch");
    } else if (contains(rightPanel, point)) {
        leave(kToLinksPage);
    }
    // Reached by every release of a press, so the panels return to rest even when the finger lifts
    // elsewhere.
    showReleased();
}

void SceneKhususOrangTua::onTouchCancelled(eng::Touch*, eng::Event*) { showReleased(); }

// The look follows the finger onto either panel, whichever the touch began on.
void SceneKhususOrangTua::showPressed(eng::Vec2 point) {
    // Tested once and kept, because setScale changes the box: a second test for the colour could
    // disagree with the scale. A point in the overlap gives both panels the pressed look.
    const bool onMiddle = contains(middlePanel, point), onRight = contains(rightPanel, point);
    middlePanel->setScale(onMiddle ? kMiddlePressed : kMiddleReleased);
    middlePanel->setColor(onMiddle ? kGrey : kWhite);
    rightPanel->setScale(onRight ? kRightPressed : kRightReleased);
    rightPanel->setColor(onRight ? kGrey : kWhite);
}

void SceneKhususOrangTua::showReleased() {
    pressing = false;
    middlePanel->setScale(kMiddleReleased);
    middlePanel->setColor(kWhite);
    rightPanel->setScale(kRightReleased);
    rightPanel->setColor(kWhite);
}

void SceneKhususOrangTua::ButtonMusikCallback(eng::MenuItem*) {
    if (freeze) return;
    TarvoAudio::playEffect("sfx/touch");
    // The toggle has already switched when this runs, so the index is the new state.
    if (buttonMusik->getSelectedIndex() == kOn) {
        TarvoAudio::setMusicEnabled(true);
        // Music that is already playing goes on instead of starting over.
        if (!TarvoAudio::isBackgroundMusicPlaying()) TarvoAudio::playMainTheme();
    } else {
        TarvoAudio::setMusicEnabled(false);
        if (TarvoAudio::isBackgroundMusicPlaying()) TarvoAudio::stopBackgroundMusic();
    }
}

void SceneKhususOrangTua::ButtonCloseCallback(eng::MenuItem*) {
    if (freeze) return;
    leave(kToMenu);
}

void SceneKhususOrangTua::ButtonLaporanPenggunaanCallback(eng::MenuItem*) {
    if (freeze) return;
    leave(kToUsageReport);
}

// Shares the close button's path, including its freeze check; the handler ignores the sender.
void SceneKhususOrangTua::onBackKey() { ButtonCloseCallback(buttonClose); }

void SceneKhususOrangTua::leave(int code) {
    // Must come before the closing, which chooses its scene by closeCode. When it refuses, nothing
    // happens, not even the touch sound.
    if (!beginLeave(code)) return;
    playClosing();
    TarvoAudio::playEffect("sfx/touch");
}

void SceneKhususOrangTua::playClosing() {
    // There is no closing animation, so afterClosing follows in the same call, with freeze already
    // blocking further input.
    freeze = 1;
    afterClosing();
}

void SceneKhususOrangTua::afterClosing() {
    stopForClosing();
    for (const Route& route : kRoutes) {
        // The codes 0, 2 and 3 differ, so at most one scene is made.
        if (route.code == closeCode) replaceWithFade(route.scene());
    }
}
