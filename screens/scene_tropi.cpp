/*
 * Shows the trophies and runs one popup shared by them all. init builds the popup's nodes once,
 * hidden; a tap goes from onTouchBegan to infoTrophy, which refills those nodes for the trophy and
 * sets timed fades going. Two flags steer it: freeze refuses taps from the tap until the popup has
 * gone, and ready, set by next once the build ends, lets one touch through to hide. Leaving runs
 * from ButtonHomeCallback through playClosing to afterClosing, which swaps in the menu.
 */
#include "screens/scene_tropi.h"

#include "core/game_tables.h"
#include "core/tarvo_audio.h"
#include "core/tarvo_res.h"
#include "platform/actions/easing.h"
#include "platform/actions/instant_actions.h"
#include "platform/actions/interval_actions.h"
#include "platform/actions/vocabulary.h"
#include "platform/menu/menu.h"
#include "platform/store/key_value_store.h"
#include "screens/placement.h"
#include "screens/scene_menu.h"
#include "screens/screen_button.h"

using namespace eng::act;

namespace {

constexpr int kZ = 1;
constexpr Placement kBackground{.picture = "SceneTropi/BGSceneTropi.jpg", .position = {512, 384}};
constexpr const char* kFolder = "SceneTropi/";
constexpr const char* kGlowPicture = "SceneTropi/Glow.png";
constexpr const char* kPanelPicture = "SceneTropi/PanelTropi.png";
constexpr const char* kHomePicture = "ButtonHome1.png";
// Any trophy picture serves until the first popup names its own.
constexpr int kFirstPopupPicture = 9;

// The centre of each trophy in the room, by trophy index.
constexpr std::array<eng::Vec2, SceneTropi::kTrophies> kPlaces = {{
    {426, 565}, {598, 566}, {81, 395}, {294, 384}, {406, 379}, {513, 381}, {628, 385},
    {735, 385}, {941, 403}, {313, 218}, {435, 212}, {587, 216}, {710, 221},
}};
constexpr float kColourInRoom = 0.5f;  // colour pictures are drawn at twice their shadows' size

constexpr eng::Vec2 kGlowAt{512, 400};
constexpr eng::Vec2 kPopupTrophyAt{512, 400};
constexpr eng::Vec2 kPanelAt{512, 182};
constexpr eng::Vec2 kHeadlineAt{512, 210};
constexpr eng::Vec2 kConditionAt{512, 185};
constexpr const char* kFont = "fonts/Si Kancil.ttf";
constexpr float kFontSize = 22;
constexpr eng::Size kTextBox{495, 40};
constexpr const char* kNotEarnedHeadline = "Selesaikanlah";
constexpr float kShadowInPopup = 2.0f;
constexpr int kHomeFromEdge = 66;
constexpr float kHomeY = 715;
// Five degrees each 0.1 s is 50 degrees a second, a full turn in 7.2 s.
constexpr double kGlowTurnSeconds = 0.1;
constexpr float kGlowTurnDegrees = 5;

// The popup's build, in seconds from the tap.
constexpr double kGlowAfter = 0.65, kGlowFade = 0.25;
constexpr double kTrophyAfter = 0.25, kTrophyFade = 0.5;
constexpr double kPanelAfter = 0.75, kPanelGrow = 0.25;
constexpr double kTextsAfter = 1.25, kTextsFade = 0.25;
// The moment the texts are full, 1.25 + 0.25. Set any earlier, a touch could start hide's fades
// while the build's own fades still run on the same nodes.
constexpr double kReadyAfter = 1.5;
// Hiding.
constexpr double kHideFade = 0.35, kUnfreezeAfter = 0.5;

std::string colourPicture(int index) { return std::string(kFolder) + game::kTrophies[index].picture; }

// Puts the suffix before the extension, so "A.png" becomes "ABayangan.png". The table's name must
// contain ".png": with no match rfind gives npos and insert throws.
std::string shadowPicture(int index) {
    std::string name = game::kTrophies[index].picture;
    name.insert(name.rfind(".png"), "Bayangan");
    return kFolder + name;
}

eng::Ptr<eng::Label> whiteLabel(const std::string& text, eng::Vec2 at) {
    eng::Ptr<eng::Label> label = eng::Label::createWithTTF(text, kFont, kFontSize, kTextBox,
                                                           eng::TextHAlignment::Center, eng::TextVAlignment::Center);
    label->setPosition(at);
    label->setColor({255, 255, 255});
    return label;
}

Step fadeInAfter(double seconds, double fade) { return sequence({delay(seconds), eng::FadeIn::create(fade)}); }

}  // namespace

bool SceneTropi::init() {
    if (!ScreenFrame::init()) return false;
    ready = false;
    for (int i = 0; i < kTrophies; ++i) texts[i] = game::kTrophies[i].text;
    background = place(*this, kBackground);
    addTrophies();
    addPopup();
    addHomeButton();
    playOpening();
    return true;
}

void SceneTropi::addTrophies() {
    auto& store = eng::KeyValueStore::shared();
    for (int i = 0; i < kTrophies; ++i) {
        eng::Ptr<eng::Sprite> dark = TarvoRes::createSprite(shadowPicture(i));
        eng::Ptr<eng::Sprite> bright = TarvoRes::createSprite(colourPicture(i));
        dark->setPosition(kPlaces[i]);
        bright->setPosition(kPlaces[i]);
        bright->setVisible(false);
        addChild(dark, kZ);
        addChild(bright, kZ);
        bright->setScale(kColourInRoom);
        // Read once, as the screen is made. Only the value 1 counts as earned, here and in
        // infoTrophy; any other leaves the shadow in view.
        status[i] = store.getInt(game::keys::trophy(i), CustomVar::statusTrophy[i]);
        if (status[i] == 1) bright->setVisible(true);
        // The shadow stays in place under the colour picture, and its box is the one onTouchBegan
        // tests, so earned and unearned trophies take taps alike.
        shadow[i] = dark;
        colour[i] = bright;
    }
}

void SceneTropi::addPopup() {
    eng::Ptr<eng::Sprite> glowPicture = TarvoRes::createSprite(kGlowPicture);
    eng::Ptr<eng::Sprite> trophyPicture = TarvoRes::createSprite(colourPicture(kFirstPopupPicture));
    eng::Ptr<eng::Sprite> panelPicture = TarvoRes::createSprite(kPanelPicture);
    eng::Ptr<eng::Label> headlineLabel = whiteLabel(game::kTrophyHeadline, kHeadlineAt);
    eng::Ptr<eng::Label> conditionLabel = whiteLabel("", kConditionAt);
    glowPicture->setPosition(kGlowAt);
    trophyPicture->setPosition(kPopupTrophyAt);
    panelPicture->setPosition(kPanelAt);
    for (eng::Node* node : {static_cast<eng::Node*>(glowPicture.get()), static_cast<eng::Node*>(trophyPicture.get()),
                            static_cast<eng::Node*>(panelPicture.get()), static_cast<eng::Node*>(headlineLabel.get()),
                            static_cast<eng::Node*>(conditionLabel.get())}) {
        addChild(node, kZ);
    }
    glow = glowPicture;
    popupTrophy = trophyPicture;
    panel = panelPicture;
    headline = headlineLabel;
    conditionText = conditionLabel;

    // The glow starts hidden by its visible flag; buildEarned shows it and nothing hides it that
    // way again. After that, hide's fade to opacity 0 is what keeps it out of an unearned popup.
    glow->setVisible(false);
    popupTrophy->setOpacity(0);
    panel->setScale(0);
    conditionText->setOpacity(0);
    headline->setOpacity(0);
    glow->runAction(forever({eng::RotateBy::create(kGlowTurnSeconds, kGlowTurnDegrees)}));
}

void SceneTropi::addHomeButton() {
    eng::Ptr<eng::MenuItemSprite> home = screenButton(this, kHomePicture, &SceneTropi::ButtonHomeCallback,
                                                      {leftEdgeX(kHomeFromEdge), kHomeY});
    buttonHome = home;
    eng::Ptr<eng::Menu> menu = eng::Menu::createWithItems({home});
    menu->setPosition(0, 0);
    addChild(menu, kZ);
}

// No opening animation: frozen and free again at once.
void SceneTropi::playOpening() {
    freeze = 1;
    afterOpening();
}

void SceneTropi::afterOpening() { freeze = 0; }

bool SceneTropi::onTouchBegan(eng::Touch* touch, eng::Event*) {
    if (ready) {
        ready = false;
        hide();
    }
    // hide sets freeze, so the touch that closes a popup also stops here and cannot open another
    // trophy.
    if (freeze) return false;
    const eng::Vec2 point = touchInLayer(touch);
    for (int i = 0; i < kTrophies; ++i) {
        if (shadow[i]->getBoundingBox().containsPoint(point)) {
            infoTrophy(i);
            break;
        }
    }
    return true;
}

void SceneTropi::infoTrophy(int index) {
    freeze = 1;
    if (status[index] == 1) {
        buildEarned(index);
        buildPanelAndTexts(index, game::kTrophyHeadline);
    } else {
        buildNotEarned(index);
        buildPanelAndTexts(index, kNotEarnedHeadline);
    }
}

void SceneTropi::buildEarned(int index) {
    glow->setOpacity(0);
    glow->runAction(sequence({delay(kGlowAfter), call([this] { sStar(); }), eng::Show::create(),
                              eng::FadeIn::create(kGlowFade)}));
    // Undoes the scale of 2 that an unearned popup leaves on this shared sprite.
    popupTrophy->setScale(1);
    popupTrophy->setSpriteFrame(colourPicture(index));
    popupTrophy->setOpacity(0);
    popupTrophy->runAction(fadeInAfter(kTrophyAfter, kTrophyFade));
}

void SceneTropi::buildNotEarned(int index) {
    popupTrophy->setSpriteFrame(shadowPicture(index));
    popupTrophy->setOpacity(0);
    popupTrophy->runAction(fadeInAfter(kTrophyAfter, kTrophyFade));
    // Taken after the frame is swapped, so it is this shadow's size. A child's position counts
    // from its parent's lower left corner, so half the size centres the copies: a 100 by 80 shadow
    // puts them at (50, 40).
    const eng::Size size = popupTrophy->getContentSize();
    for (int tag : kDarkeningTags) {
        eng::Ptr<eng::Sprite> copy = TarvoRes::createSprite(shadowPicture(index));
        copy->setPosition(size.width / 2, size.height / 2);
        copy->setOpacity(0);
        popupTrophy->addChild(copy, 0, tag);
        copy->runAction(fadeInAfter(kTrophyAfter, kTrophyFade));
    }
    // The copies are children and grow with it. At 2 the shadow matches the colour picture at
    // scale 1, which is drawn twice as large.
    popupTrophy->setScale(kShadowInPopup);
}

void SceneTropi::buildPanelAndTexts(int index, const char* headlineText) {
    panel->setScale(0);
    // hide left the panel at opacity 0; without this it would grow unseen from the second popup
    // on.
    panel->setOpacity(255);
    panel->runAction(sequence({delay(kPanelAfter), scaleTo(kPanelGrow, 1, Ease::BackOut)}));
    // This call and the one for next run on the layer, so stopForClosing cancels them when the
    // player leaves during the build.
    runAction(after(kPanelAfter, [this] { sTuing(); }));
    headline->setString(headlineText);
    headline->runAction(fadeInAfter(kTextsAfter, kTextsFade));
    conditionText->setString(texts[index]);
    conditionText->runAction(fadeInAfter(kTextsAfter, kTextsFade));
    runAction(after(kReadyAfter, [this] { next(); }));
}

void SceneTropi::next() { ready = true; }

void SceneTropi::hide() {
    freeze = 1;
    for (eng::Node* node : {static_cast<eng::Node*>(glow), static_cast<eng::Node*>(popupTrophy),
                            static_cast<eng::Node*>(panel), static_cast<eng::Node*>(conditionText),
                            static_cast<eng::Node*>(headline)}) {
        node->runAction(eng::FadeOut::create(kHideFade));
    }
    // Only an unearned popup has copies, hence the null test. They go at once and do not fade;
    // left on the shared sprite they would cover the next trophy shown.
    for (int tag : kDarkeningTags) {
        if (eng::Node* copy = popupTrophy->getChildByTag(tag)) copy->removeFromParent();
    }
    // The fades take 0.35 s and freeze ends at 0.5 s, so no new popup can refill the nodes while
    // they are still fading.
    runAction(after(kUnfreezeAfter, [this] { unfreeze(); }));
}

void SceneTropi::unfreeze() { freeze = 0; }

void SceneTropi::sStar() { TarvoAudio::playEffect("sfx/cringLong"); }
void SceneTropi::sTuing() { TarvoAudio::playEffect("sfx/toeng"); }

// Leaves at any time, even while a popup builds; the first request wins.
void SceneTropi::ButtonHomeCallback(eng::MenuItem*) {
    if (!beginLeave(0)) return;
    buttonHome->setVisible(false);
    playClosing();
    // Comes after playClosing because that path stops every effect; played earlier, the sound
    // would be cut off.
    TarvoAudio::playEffect("sfx/touch");
}

void SceneTropi::onBackKey() { ButtonHomeCallback(buttonHome); }

void SceneTropi::playClosing() {
    freeze = 1;
    afterClosing();
}

void SceneTropi::afterClosing() {
    stopForClosing();
    if (closeCode == 0) replaceWithFade(SceneMenu::scene());
}
