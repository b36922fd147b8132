/*
 * Puts the main menu together, runs its opening and leads to the next screen. init creates the
 * nodes in stages, and later stages use pointers stored by earlier ones. The four main buttons go
 * through leaveBy, which claims the single leave, and on through playClosing to afterClosing,
 * where kRoutes turns closeCode into a scene; the promotion button skips that table. freeze is the
 * shared switch that blocks taps and leaving: the opening, the exit dialog and closing set it, and
 * afterOpening and unfreeze clear it.
 */
#include "screens/scene_menu.h"

#include <string>

#include "ads/tarvo_ads.h"
#include "ads/tarvo_internal_ads.h"
#include "core/custom_var.h"
#include "core/game_tables.h"
#include "core/global_var.h"
#include "core/tarvo_audio.h"
#include "platform/actions/interval_actions.h"
#include "platform/actions/vocabulary.h"
#include "platform/base/random.h"
#include "screens/scene_bye.h"
#include "screens/scene_khusus_orang_tua.h"
#include "screens/scene_menu_layout.h"
#include "screens/scene_more.h"
#include "screens/scene_pilih_belajar.h"
#include "screens/scene_pilih_bermain.h"
#include "screens/scene_promo.h"
#include "screens/scene_tropi.h"
#include "screens/screen_button.h"

namespace L = menu_layout;

namespace {

constexpr float kPromoFadeSeconds = 0.15f;

// Where each close code leads, and whether the banner comes back first.
enum class Banner { Keep, Show };
// scene is a function pointer, so the target screen is built when its route is taken and not
// before.
struct Route {
    int code;
    eng::Ptr<eng::Scene> (*scene)();
    Banner banner;
};
// Each CloseCode has a row here. A new code needs one too, or afterClosing stops the menu and then
// finds nowhere to go.
constexpr Route kRoutes[] = {
    {SceneMenu::kToLearnSelector, &ScenePilihBelajar::scene, Banner::Show},
    {SceneMenu::kToPlaySelector, &ScenePilihBermain::scene, Banner::Show},
    {SceneMenu::kToParentsArea, &SceneKhususOrangTua::scene, Banner::Keep},
    {SceneMenu::kToTrophyRoom, &SceneTropi::scene, Banner::Keep},
    {SceneMenu::kToMoreApps, &SceneMore::scene, Banner::Keep},
    {SceneMenu::kToGoodbye, &SceneBye::scene, Banner::Keep},
};

}  // namespace

using namespace eng::act;

void SceneMenu::beforeListeners() {
    TarvoAds::hideBanner();
    TarvoAds::showInterstitial(false);
}

// Order matters. addButtons comes before startEndlessActions and addPromotionButton, which use its
// button pointers. addPromotionButton comes before playOpening, which shifts the parents' button
// by (450, -450) for its entrance; on a tablet the promotion button is placed from that button and
// would land off by the same amount.
bool SceneMenu::init() {
    if (!ScreenFrame::init()) return false;
    busyTovika = busySayur = busyTitle = 0;
    // 0 is outside subTitle's range of 1 to 3, so the first draw is accepted whatever it is.
    lastSubtitle = 0;
    addPictures();
    addVegetables();
    addButtons();
    startEndlessActions();
    addExitDialog();
    addPromotionButton();
    TarvoInternalAds::addSideAds(this, L::sideAdsShop(), L::kSideAdsZ);
    playOpening();
    return true;
}

void SceneMenu::addPictures() {
    background = place(*this, L::kBackground);
    for (size_t i = 0; i < buttonShadows.size(); ++i) buttonShadows[i] = place(*this, L::kShadows[i]);
    bush = place(*this, L::kBush);
    title = place(*this, L::kTitle);

    eng::Ptr<eng::SkeletonAnimation> mascot =
        eng::SkeletonAnimation::createWithJsonFile(L::kMascotJson, L::kMascotAtlas);
    mascot->setPosition(GlobalVar::jniIsTablet() ? L::kMascotTablet : L::kMascotPhone);
    mascot->setScale(L::kMascotScale);
    mascot->setAnimation(0, "TovikaIdle", true);
    tovika = mascot;
    addChild(mascot, 0);
}

// Picks three different indices by repeating a draw that matches an earlier one: after a 4, a
// second 4 is thrown away and drawn again. game::kVegetables needs at least three entries, or one
// of the loops never ends.
void SceneMenu::addVegetables() {
    constexpr int kLast = static_cast<int>(game::kVegetables.size()) - 1;
    std::array<int, kSlots> chosen{};
    chosen[0] = eng::Random::intIn(0, kLast);
    do {
        chosen[1] = eng::Random::intIn(0, kLast);
    } while (chosen[1] == chosen[0]);
    do {
        chosen[2] = eng::Random::intIn(0, kLast);
    } while (chosen[2] == chosen[0] || chosen[2] == chosen[1]);

    for (int slot = 0; slot < kSlots; ++slot) {
        const std::string name = game::kVegetables[static_cast<size_t>(chosen[static_cast<size_t>(slot)])];
        eng::Ptr<eng::SkeletonAnimation> vegetable =
            eng::SkeletonAnimation::createWithJsonFile("spine/" + name + ".json", "spine/" + name + ".atlas");
        vegetable->setScale(L::kVegetableScale);
        vegetable->setAnimation(0, "Idle" + name, true);
        // The tag carries the index into game::kVegetables, from which clickSayur later builds the
        // animation names.
        vegetable->setTag(chosen[static_cast<size_t>(slot)]);
        sayur[static_cast<size_t>(slot)] = vegetable;
        addChild(vegetable, L::kVegetableZ);
    }
    for (int slot = 0; slot < kSlots; ++slot) {
        sayur[static_cast<size_t>(slot)]->setPosition(L::kVegetableSlots[static_cast<size_t>(slot)]);
    }
}

void SceneMenu::addButtons() {
    eng::Ptr<eng::MenuItemSprite> learn =
        screenButton(this, L::kLearnButton.picture, &SceneMenu::ButtonBelajarCallback, L::kLearnButton.position);
    eng::Ptr<eng::MenuItemSprite> play =
        screenButton(this, L::kPlayButton.picture, &SceneMenu::ButtonBermainCallback, L::kPlayButton.position);
    eng::Ptr<eng::MenuItemSprite> parents =
        screenButton(this, L::kParentsPicture, &SceneMenu::ButtonKhususOrangTuaCallback, L::parentsButton());
    eng::Ptr<eng::MenuItemSprite> trophies =
        screenButton(this, L::kTrophyPicture, &SceneMenu::ButtonTropiCallback, L::trophyButton());
    buttonBelajar = learn;
    buttonBermain = play;
    buttonKhususOrangTua = parents;
    buttonTropi = trophies;

    eng::Ptr<eng::Menu> menu = eng::Menu::createWithItems({learn, play, parents, trophies});
    // With the menu at the origin, its items' positions count as layer positions;
    // addPromotionButton relies on that.
    menu->setPosition(0, 0);
    menuMain = menu;
    addChild(menu, L::kButtonMenuZ);
}

void SceneMenu::startEndlessActions() {
    for (eng::Sprite* shadow : buttonShadows) {
        shadow->runAction(forever({scaleTo(2, 1.1f, 1), scaleTo(2, 1, 1)}));
    }
    // Down 25 and up 25 cancel out, so the buttons do not drift. The 4 s cycle matches that of the
    // shadows, which are widest when the buttons are lowest.
    for (eng::MenuItemSprite* button : {buttonBelajar, buttonBermain}) {
        button->runAction(forever({moveBy(2, {0, -25}), moveBy(2, {0, 25})}));
    }
    // A squash, a hop in place while it springs back, a short rest: 2.625 s a cycle.
    title->runAction(forever({scaleTo(0.5, 0.75f, 0.65f),
                              together({eng::JumpBy::create(2, {0, 0}, 30, 1), scaleTo(0.5, 0.75f)}), delay(0.125)}));
}

void SceneMenu::addPromotionButton() {
    eng::Ptr<eng::SkeletonAnimation> button = eng::SkeletonAnimation::createWithJsonFile(L::kPromoJson, L::kPromoAtlas);
    eng::Vec2 position = L::trophyButton() + L::kPromoBelowTrophy;
    if (GlobalVar::jniIsTablet()) {
        // Just left of the parents' button, on the bottom edge.
        const eng::Vec2 parents = buttonKhususOrangTua->getPosition();
        // A parents' button 150 points wide puts this one 150 - 50 = 100 points to its left.
        position = {parents.x - (buttonKhususOrangTua->getContentSize().width - 50), parents.y};
    }
    button->setPosition(position);
    button->setScale(L::kPromoScale);
    switch (GlobalVar::getLanguage()) {
        case GlobalVar::kLanguageIndonesian: button->setAnimation(0, "Idle_ID", true); break;
        case GlobalVar::kLanguageEnglish: button->setAnimation(0, "Idle_EN", true); break;
        default: break;
    }
    promo = button;
    addChild(button, L::kPromoZ);

    eng::Ptr<eng::Sprite> mark = eng::Sprite::create(L::kPromoMark);
    mark->setScale(L::kAdMarkScale);
    GlobalVar::addChildFromParent(mark, button, L::kPromoMarkOffset.x, L::kPromoMarkOffset.y);
}

void SceneMenu::playOpening() {
    freeze = 1;
    // Runs the same chain as a tap, so the title ignores touches until titleEnd.
    clickTitle();
    TarvoAudio::playMainTheme();
    for (eng::MenuItemSprite* button : {buttonBelajar, buttonBermain}) {
        button->setScale(0);
        button->runAction(sequence({delay(0.25), scaleTo(0.5, 1, Ease::BackOut)}));
    }
    struct Entrance {
        eng::MenuItemSprite* button;
        eng::Vec2 from;
    };
    for (const Entrance& e : {Entrance{buttonKhususOrangTua, {450, -450}}, Entrance{buttonTropi, {100, 100}}}) {
        // Shifted first and then moved back by the opposite amount, so it ends at its layout
        // place: with jarakX 0 the parents' button jumps from (874, 38) to (1324, -412) and
        // returns.
        e.button->setPosition(e.button->getPosition() + e.from);
        e.button->runAction(moveBy(0.85, {-e.from.x, -e.from.y}, Ease::BackOut));
    }
    // The menu takes touches while its entrance still plays.
    afterOpening();
}

void SceneMenu::afterOpening() {
    freeze = 0;
    timerAuto();
}

void SceneMenu::unfreeze() {
    freeze = 0;
    timerAuto();
}

// Expects closeCode to be settled already; unlike leaveBy, it does not guard against a repeated
// leave.
void SceneMenu::playClosing() {
    freeze = 1;
    afterClosing();
}

void SceneMenu::afterClosing() {
    stopForClosing();
    for (const Route& route : kRoutes) {
        if (route.code != closeCode) continue;
        if (route.banner == Banner::Show) TarvoAds::showBanner();
        // A route that gives a null scene leaves the menu without a replacement.
        if (eng::Ptr<eng::Scene> next = route.scene()) replaceWithFade(next);
        return;
    }
}

void SceneMenu::leaveBy(CloseCode code) {
    // freeze is tested first, so a tap on a frozen menu does not reach beginLeave and cannot use
    // up the one leave.
    if (freeze || !beginLeave(code)) return;
    playClosing();
    TarvoAudio::playEffect("sfx/touch");
}

void SceneMenu::ButtonBelajarCallback(eng::MenuItem*) { leaveBy(kToLearnSelector); }
void SceneMenu::ButtonBermainCallback(eng::MenuItem*) { leaveBy(kToPlaySelector); }
void SceneMenu::ButtonKhususOrangTuaCallback(eng::MenuItem*) { leaveBy(kToParentsArea); }
void SceneMenu::ButtonTropiCallback(eng::MenuItem*) { leaveBy(kToTrophyRoom); }

// The promotion path leaves without a close code, so the code given to the
// single-leave guard is the one already there.
void SceneMenu::leaveToPromotion() {
    if (freeze || !beginLeave(closeCode)) return;
    // Track 1 lets the tap animation play over the idle one, which goes on in track 0.
    promo->setAnimation(1, "Klik", true);
    GlobalVar::layerCleanup(this);
    // Comes before the touch sound below, which it would otherwise silence.
    TarvoAudio::stopAllEffects();
    if (eng::Ptr<eng::Scene> next = ScenePromo::scene()) replaceWithFade(next, kPromoFadeSeconds);
    TarvoAudio::playEffect("sfx/touch");
}
