/*
 * Fills the selector base class with two wheels, a mascot and a route table. The constants
 * describe what is shown, init turns them into nodes in a fixed order, and the constructor hands
 * kRules to SelectorScreen. addWheels keeps each built wheel both as public sprite pointers and as
 * the BuiltChoice that startWheelsTurning needs, so it has to run first. Layout rows and member
 * arrays share one wheel index: 0 for learning names, 1 for spelling them.
 */
#include "screens/scene_pilih_belajar.h"

#include "activities/scene_belajar_sayur.h"
#include "activities/scene_eja_nama.h"
#include "ads/tarvo_ads.h"
#include "platform/actions/vocabulary.h"
#include "platform/base/random.h"
#include "screens/scene_menu.h"

using namespace eng::act;

namespace {

constexpr const char* kWheelPicture = "ScenePilihBelajar/PanelBelajarPutar.png";
// Degrees every tenth of a second: the wheel, and its copy against it.
constexpr float kWheelTurn = 5, kCopyTurn = -3;

// In the order they are added: later ones are drawn on top.
constexpr Rider kLearnRiders[] = {
    {.picture = "ScenePilihBelajar/BelajarSayurBrokoli.png", .offset = {-65, 0}},
    {.picture = "ScenePilihBelajar/BelajarSayurKentang.png", .offset = {0, 60}},
    {.picture = "ScenePilihBelajar/BelajarSayurSawi.png", .offset = {76, 0}},
    {.picture = "ScenePilihBelajar/BelajarSayurTomat.png", .offset = {0, -53}},
};
// Needs kRiders entries, as kLearnRiders does, because addWheels reads four riders from each
// wheel.
constexpr Rider kSpellRiders[] = {
    {.picture = "ScenePilihBelajar/EjaNamaJamur.png", .offset = {0, -75}},
    {.picture = "ScenePilihBelajar/EjaNamaKangkung.png", .offset = {66, -14}},
    {.picture = "ScenePilihBelajar/EjaNamaLabu.png", .offset = {-54, 9}},
    // The pumpkin's speech balloon: hidden until it pops up.
    {.picture = "ScenePilihBelajar/EjaNamaLabuBalon.png", .offset = {48, 82}, .scale = 0},
};
// Index of the balloon in kSpellRiders; a picture inserted before it there moves this number too.
constexpr size_t kBalloon = 3;

// The row order counts: addWheels fetches the balloon from row 1. At 5 degrees every tenth of a
// second a wheel needs 7.2 seconds for a full turn; its copy, at 3 degrees the other way, needs
// 12.
constexpr TurningChoice kWheelLayout[] = {
    {.picture = {.picture = kWheelPicture, .position = {543, 402}}, .turn = kWheelTurn, .copyTurn = kCopyTurn,
     .riders = kLearnRiders},
    {.picture = {.picture = kWheelPicture, .position = {834, 402}}, .turn = kWheelTurn, .copyTurn = kCopyTurn,
     .riders = kSpellRiders},
};

constexpr Placement kBush{.picture = "ScenePilihBelajar/OrnamenSemak.png", .position = {377, 154}, .z = 1};
constexpr Placement kCaptions[] = {
    {.picture = "ScenePilihBelajar/TextBelajarSayur.png", .position = {543, 244}},
    {.picture = "ScenePilihBelajar/TextEjaNama.png", .position = {833, 244}},
};
constexpr Placement kTitle{.picture = "ScenePilihBelajar/TitlePilihBelajar.png", .position = {681, 624}};

// The balloon's loop: a wait, then it pops up and away again.
constexpr double kBalloonWait = 6, kBalloonPop = 0.25, kBalloonShown = 0.7;

int drawTovikaTap() { return eng::Random::intIn(1, 2); }

constexpr SelectorScreen::Character kTovika{
    .json = "spine/Tovika.json",
    .atlas = "spine/Tovika.atlas",
    .position = {220, 180},
    .scale = 0.85f,
    .idle = "TovikaIdle",
    .idleTimerSound = "sfx/tovika_menu3",
    .idleTimerAnimation = "TovikaOtomatis",
    .tapSound = "sfx/tovika_menu",
    .tapAnimation = "TovikaKlik",
    .drawTap = &drawTovikaTap,
};

// The way to the menu sets neither theme nor narration; the two activities set both.
constexpr SelectorScreen::Route kRoutes[] = {
    {.code = ScenePilihBelajar::kToMenu, .scene = &SceneMenu::scene},
    {.code = ScenePilihBelajar::kToLearnNames, .scene = &SceneBelajarSayur::scene, .theme = 1,
     .narration = "sfx/title_belajar_nama_sayur"},
    {.code = ScenePilihBelajar::kToSpellNames, .scene = &SceneEjaNama::scene, .theme = 2,
     .narration = "sfx/title_belajar_mengeja_nama_sayur"},
};

constexpr SelectorScreen::Rules kRules{
    .look = PressLook::Faded,
    .titleCallOrder = SelectorScreen::TitleCall::AfterEntrance,
    .titleCall = "sfx/title_pilih_belajar",
    .home = SelectorScreen::HomeButton::Stays,
    .routes = kRoutes,
    .character = kTovika,
};

}  // namespace

ScenePilihBelajar::ScenePilihBelajar() : SelectorScreen(kRules) {}

void ScenePilihBelajar::beforeListeners() { TarvoAds::showInterstitial(false); }

bool ScenePilihBelajar::init() {
    if (!ScreenFrame::init()) return false;
    busyCharacter = 0;
    addBackground();
    addNativeAdBoard(NativeAdBoard::Row::ScenePilihBelajar);
    addWheels();
    bush = place(*this, kBush);
    addTitleAndCaptions(kTitle, kCaptions);
    // Has to follow addWheels, which fills turning_ and balloon; until then balloon is null, and
    // the loop started here dereferences it.
    startWheelsTurning();
    addCharacter();
    addHomeButton();
    playOpening();
    return true;
}

void ScenePilihBelajar::addWheels() {
    for (size_t w = 0; w < kWheels; ++w) {
        const BuiltChoice built = addChoice(*this, kWheelLayout[w]);
        wheels[w] = built.choice;
        for (size_t r = 0; r < kRiders; ++r) wheelPictures[w][r] = built.riders[r];
        choices.add(built.choice);
        turning_[w] = built;
    }
    balloon = wheelPictures[1][kBalloon];
}

void ScenePilihBelajar::startWheelsTurning() {
    for (size_t w = 0; w < kWheels; ++w) startTurning(turning_[w], kWheelLayout[w]);
    // One round takes 6 + 0.25 + 0.7 + 0.25 = 7.2 seconds. It ends at scale 0, the scale the
    // balloon is built with, so the repeat shows no jump. BackOut overshoots full size a little
    // before it settles.
    balloon->runAction(forever({delay(kBalloonWait), scaleTo(kBalloonPop, 1, Ease::BackOut), delay(kBalloonShown),
                                scaleTo(kBalloonPop, 0, Ease::BackIn)}));
}
