/*
 * Sets up the selector base class for five games, each a ring with one icon. Constant tables give
 * the pictures, captions, mascot and routes, and the constructor passes the rules among them to
 * SelectorScreen. init builds the nodes step by step: addRings fills turning_, rings, icons and
 * choices under one shared ring index, and the turning starts from the same index afterwards. The
 * opening comes last, when every node is in place.
 */
#include "screens/scene_pilih_bermain.h"

#include "activities/scene_bermain1_tebak_gambar.h"
#include "activities/scene_bermain2_cepat_tepat.h"
#include "activities/scene_bermain3_belanja_sayur.h"
#include "activities/scene_bermain4_memasak.h"
#include "activities/scene_bermain5_ayo_berkebun.h"
#include "platform/base/random.h"
#include "screens/scene_menu.h"

namespace {

constexpr const char* kRingPicture = "lingkaran.png";
// Degrees every tenth of a second of each ring's copy; the rings stand still.
constexpr float kCopyTurn = 2;

// Each game has a rider table with a single entry, centred on its ring; addRings takes the first
// entry as the icon, so a table must not be empty.
constexpr Rider kMemoryCardsIcon[] = {{.picture = "ScenePilihBermain/IconTebakGambar.png", .offset = {0, 0}}};
constexpr Rider kQuickQuizIcon[] = {{.picture = "ScenePilihBermain/IconTepatCepat.png", .offset = {0, 0}}};
constexpr Rider kShoppingIcon[] = {{.picture = "ScenePilihBermain/IconBelanjaSayur.png", .offset = {0, 0}}};
constexpr Rider kCookingIcon[] = {{.picture = "ScenePilihBermain/IconMemasak.png", .offset = {0, 0}}};
constexpr Rider kGardeningIcon[] = {{.picture = "ScenePilihBermain/IconAyoBerkebun.png", .offset = {0, 0}}};

// Row r belongs to the game whose CloseCode is r + 1: row 0 is the memory cards with code 1, row 4
// gardening with code 5. The rows leave out turn, so just the copies move: 2 degrees every tenth
// of a second makes a full turn in 18 seconds.
constexpr TurningChoice kRingLayout[] = {
    {.picture = {.picture = kRingPicture, .position = {443, 503}}, .copyTurn = kCopyTurn, .riders = kMemoryCardsIcon},
    {.picture = {.picture = kRingPicture, .position = {677, 503}}, .copyTurn = kCopyTurn, .riders = kQuickQuizIcon},
    {.picture = {.picture = kRingPicture, .position = {898, 503}}, .copyTurn = kCopyTurn, .riders = kShoppingIcon},
    {.picture = {.picture = kRingPicture, .position = {552, 263}}, .copyTurn = kCopyTurn, .riders = kCookingIcon},
    {.picture = {.picture = kRingPicture, .position = {786, 264}}, .copyTurn = kCopyTurn, .riders = kGardeningIcon},
};

constexpr Placement kBush{.picture = "ScenePilihBermain/OrnamenSemak.png", .position = {378, 154}, .z = 1};
// One caption for each ring, in the order of kRingLayout, roughly 117 points below the ring's
// centre.
constexpr Placement kCaptions[] = {
    {.picture = "ScenePilihBermain/TextTebakGambar.png", .position = {442, 386}},
    {.picture = "ScenePilihBermain/TextTepatCepat.png", .position = {676, 386}},
    {.picture = "ScenePilihBermain/TextBelanjaSayur.png", .position = {897, 387}},
    {.picture = "ScenePilihBermain/TextMemasak.png", .position = {552, 146}},
    {.picture = "ScenePilihBermain/TextAyoBerkebun.png", .position = {786, 146}},
};
constexpr Placement kTitle{.picture = "ScenePilihBermain/TitlePilihBermain.png", .position = {663, 687}};

// 1 or 3, never 2, with equal chance.
int drawPudoTap() {
    // A 2 is thrown away and drawn again, which leaves 1 and 3 equally likely. One draw in three
    // is repeated on average, so the loop ends quickly, though it has no fixed limit.
    int k = 0;
    do {
        k = eng::Random::intIn(1, 3);
    } while (k == 2);
    return k;
}

constexpr SelectorScreen::Character kPudo{
    .json = "spine/Pudo.json",
    .atlas = "spine/Pudo.atlas",
    .position = {190, 160},
    .scale = 0.95f,
    .idle = "PudoPilihBermainIdle",
    .idleTimerSound = "sfx/pudo_otomatis",
    .idleTimerAnimation = "PudoPilihBermainOtomatis",
    .tapSound = "sfx/pudo_menu",
    .tapAnimation = "PudoPilihBermainKlik",
    .drawTap = &drawPudoTap,
};

// The five games use themes 1, 2, 3, 2, 4.
constexpr SelectorScreen::Route kRoutes[] = {
    {.code = ScenePilihBermain::kToMenu, .scene = &SceneMenu::scene},
    {.code = ScenePilihBermain::kToMemoryCards, .scene = &SceneBermain1TebakGambar::scene, .theme = 1,
     .narration = "sfx/title_bermain_tebak_gambar"},
    {.code = ScenePilihBermain::kToQuickQuiz, .scene = &SceneBermain2CepatTepat::scene, .theme = 2,
     .narration = "sfx/title_bermain_tepat_cepat"},
    {.code = ScenePilihBermain::kToShopping, .scene = &SceneBermain3BelanjaSayur::scene, .theme = 3,
     .narration = "sfx/narasi_ayo_belanja_sayur"},
    {.code = ScenePilihBermain::kToCooking, .scene = &SceneBermain4Memasak::scene, .theme = 2,
     .narration = "sfx/narasi_ayo_kita_memasak"},
    {.code = ScenePilihBermain::kToGardening, .scene = &SceneBermain5AyoBerkebun::scene, .theme = 4,
     .narration = "sfx/narasi_ayo_kita_berkebun"},
};

// Differs from the learn selector in three choices: pressed rings turn grey instead of faded, the
// title call is ordered before the entrance, and the home button uses Hides instead of Stays.
constexpr SelectorScreen::Rules kRules{
    .look = PressLook::Grey,
    .titleCallOrder = SelectorScreen::TitleCall::BeforeEntrance,
    .titleCall = "sfx/title_pilih_bermain",
    .home = SelectorScreen::HomeButton::Hides,
    .routes = kRoutes,
    .character = kPudo,
};

}  // namespace

ScenePilihBermain::ScenePilihBermain() : SelectorScreen(kRules) {}

bool ScenePilihBermain::init() {
    // When the frame fails nothing is built, so rings, icons and bush stay null.
    if (!ScreenFrame::init()) return false;
    busyCharacter = 0;
    addBackground();
    addRings();
    bush = place(*this, kBush);
    addTitleAndCaptions(kTitle, kCaptions);
    // Runs after addRings, which fills turning_; both loops pair turning_[r] with kRingLayout[r].
    for (size_t r = 0; r < kRings; ++r) startTurning(turning_[r], kRingLayout[r]);
    addCharacter();
    addHomeButton();
    playOpening();
    return true;
}

void ScenePilihBermain::addRings() {
    for (size_t r = 0; r < kRings; ++r) {
        turning_[r] = addChoice(*this, kRingLayout[r]);
        rings[r] = turning_[r].choice;
        // rings and icons are plain pointers to sprites that addChoice built, kept beside the
        // BuiltChoice for direct access.
        icons[r] = turning_[r].riders.front();
        choices.add(rings[r]);
    }
}
