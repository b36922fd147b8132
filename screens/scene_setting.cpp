/*
 * Builds the links page: three turning panels with buttons above them, two more buttons below and
 * a close button. Tables hold the positions, pictures and handlers; init places the still
 * pictures, then the panels, then one menu with all buttons. Each link handler passes a plain
 * function to openLink, which does the shared work of checking freeze and playing the touch sound.
 * The buttons are not children of the panels, so they stand still while the panels turn.
 */
#include "screens/scene_setting.h"

#include "build_settings.h"
#include "core/global_var.h"
#include "core/tarvo_audio.h"
#include "core/tarvo_res.h"
#include "platform/actions/interval_actions.h"
#include "platform/actions/vocabulary.h"
#include "platform/base/random.h"
#include "platform/menu/menu.h"
#include "screens/placement.h"
#include "screens/screen_button.h"

using namespace eng::act;

namespace {

constexpr Placement kBackground{.picture = "SceneKhususOrangTua/BGScenePersetujuan.jpg", .position = {512, 384}};
constexpr Placement kHeading{.picture = "SceneSetting/TextSetting.png", .position = {510, 517}};
constexpr Placement kTitle{.picture = "SceneInfo/TitleHaloAyahBunda.png", .position = {506, 657}};
constexpr const char* kPanelPicture = "SceneSetting/PanelButtonSetting.png";
constexpr const char* kOrnamentPicture = "SceneSetting/OrnamenButtonSetting.png";
// From left to right, one for each entry of panels; the Google+, Facebook and Twitter buttons lie
// over them at nearly the same points.
constexpr eng::Vec2 kPanelsAt[] = {{309, 342}, {512, 342}, {714, 342}};
constexpr float kOrnamentAbove = 70;
// Each visit: a start angle and a turn every tenth of a second, drawn per panel.
constexpr int kMaxStartAngle = 359;
// Equal to 30 to 60 degrees a second, so a full turn takes between 12 and 6 seconds.
constexpr int kMinTurn = 3, kMaxTurn = 6;
constexpr double kTurnSeconds = 0.1;

constexpr const char* kBadgeFile = "internal/AdTrans.png";
constexpr float kBadgeScale = 0.75f;
constexpr float kBadgeAbove = 40;
constexpr eng::Vec2 kCloseAt{70, 715};  // at the design frame's edge, whatever the window

enum class Badge { None, AboveCentre, TopRightCorner };
// The handler is a member function pointer, so one table can name the picture, place and action of
// a button together.
struct LinkButton {
    const char* picture;
    void (SceneSetting::*handler)(eng::MenuItem*);
    eng::Vec2 position;
    Badge badge;
};
// In the menu's order, after close.
constexpr LinkButton kLinks[] = {
    {"SceneSetting/ButtonTarvo1.png", &SceneSetting::ButtonTarvoCallback, {771, 201}, Badge::TopRightCorner},
    {"SceneSetting/ButtonEmail1.png", &SceneSetting::ButtonEmailCallback, {377, 201}, Badge::None},
    {"SceneSetting/ButtonFacebook1.png", &SceneSetting::ButtonFacebookCallback, {512, 341}, Badge::AboveCentre},
    {"SceneSetting/ButtonG1.png", &SceneSetting::ButtonGCallback, {309, 341}, Badge::AboveCentre},
    {"SceneSetting/ButtonTwitter1.png", &SceneSetting::ButtonTwitterCallback, {714, 341}, Badge::AboveCentre},
};

// The badge becomes a child of the button, so its position counts from the button's lower left
// corner, not from the screen. In the corner case the centre is moved in by half the scaled size:
// a badge 40 wide is shown 30 wide and sits 15 from the right edge.
void addBadge(eng::MenuItemSprite& button, Badge badge) {
    if (badge == Badge::None) return;
    eng::Ptr<eng::Sprite> mark = eng::Sprite::create(kBadgeFile);
    mark->setScale(kBadgeScale);
    const eng::Size size = button.getContentSize(), own = mark->getContentSize();
    const float half = kBadgeScale / 2;
    mark->setPosition(badge == Badge::TopRightCorner
                          ? eng::Vec2{size.width - half * own.width, size.height - half * own.height}
                          : eng::Vec2{size.width / 2, size.height / 2 + kBadgeAbove});
    button.addChild(mark, 0);
}

// jniShowUrl takes an address, while openLink expects a function without parameters; this wrapper
// fits the one to the other.
void openSite() { GlobalVar::jniShowUrl(settings::kMakerSiteUrl); }

}  // namespace

bool SceneSetting::init() {
    if (!ScreenFrame::init()) return false;
    place(*this, kBackground);
    place(*this, kHeading);
    place(*this, kTitle);
    addPanels();
    addButtons();
    playOpening();
    return true;
}

void SceneSetting::addPanels() {
    for (size_t i = 0; i < panels.size(); ++i) {
        eng::Ptr<eng::Sprite> panel = TarvoRes::createSprite(kPanelPicture);
        panel->setPosition(kPanelsAt[i]);
        addChild(panel, 0);
        eng::Ptr<eng::Sprite> ornament = TarvoRes::createSprite(kOrnamentPicture);
        const eng::Size size = panel->getContentSize();
        ornament->setPosition(size.width / 2, size.height / 2 + kOrnamentAbove);
        // As a child of the panel the ornament turns around the panel's centre, 70 points away
        // from it.
        panel->addChild(ornament, 0);
        panels[i] = panel;
    }
    // All start angles are drawn before the first turn speed. Joining the loops would change the
    // order of the random draws.
    for (eng::Sprite* panel : panels) panel->setRotation(static_cast<float>(eng::Random::intIn(0, kMaxStartAngle)));
    for (eng::Sprite* panel : panels) {
        const float turn = static_cast<float>(eng::Random::intIn(kMinTurn, kMaxTurn));
        // Each panel repeats its own fixed turn; at 4 degrees a step it goes round in 9 seconds.
        panel->runAction(forever({eng::RotateBy::create(kTurnSeconds, turn)}));
    }
}

void SceneSetting::addButtons() {
    eng::Ptr<eng::MenuItemSprite> close = makeCloseButton(kCloseAt);
    std::vector<eng::Ptr<eng::MenuItemSprite>> links;
    // links keeps the order of kLinks, so the badge loop can use one index for both: 3 is Google+,
    // 0 the site. Mail, index 1, has no badge and is left out there.
    for (const LinkButton& link : kLinks) links.push_back(screenButton(this, link.picture, link.handler, link.position));
    // Badges in the order Google+, Facebook, Twitter, then the site.
    for (size_t i : {3u, 2u, 4u, 0u}) addBadge(*links[i], kLinks[i].badge);
    // These are plain pointers; close and links hold the buttons until the menu has been created
    // with them.
    std::vector<eng::MenuItem*> items{close.get()};
    for (const auto& link : links) items.push_back(link.get());
    eng::Ptr<eng::Menu> menu = eng::Menu::createWithItems(items);
    menu->setPosition(0, 0);
    addChild(menu, 1);
}

void SceneSetting::openLink(void (*open)()) {
    // Comes before the sound, so a tap on a page that is leaving has no effect at all.
    if (freeze) return;
    TarvoAudio::playEffect("sfx/touch");
    open();
}

void SceneSetting::ButtonTarvoCallback(eng::MenuItem*) { openLink(&openSite); }
void SceneSetting::ButtonEmailCallback(eng::MenuItem*) { openLink(&GlobalVar::jniShowMail); }
void SceneSetting::ButtonFacebookCallback(eng::MenuItem*) { openLink(&GlobalVar::jniShowFB); }
void SceneSetting::ButtonGCallback(eng::MenuItem*) { openLink(&GlobalVar::jniShowGooglePlus); }
void SceneSetting::ButtonTwitterCallback(eng::MenuItem*) { openLink(&GlobalVar::jniShowTwitter); }
