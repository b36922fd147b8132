/*
 * Runs a garden of eight plots that are dug, sown, covered, watered and harvested by dragging
 * things onto them. A touch picks an item through take, carried moves it, and letGoOf hands it to
 * the drop method for its kind; garden::dropOn decides whether a plot accepts it. A plot's state
 * is the tag of its skeleton, its crop an entry in plotVegetable. Growth is a queue of animations
 * that advances while watered and whose last entry calls ripen. freeze blocks new touches during
 * the follow-up animations, waiting holds back watering, and the tutorial limits drops to the
 * first plot.
 */
#include "activities/scene_bermain5_ayo_berkebun.h"

#include "activities/watering_probe.h"
#include "core/custom_var.h"
#include "core/game_tables.h"
#include "core/progress.h"
#include "core/tarvo_audio.h"
#include "core/tarvo_res.h"
#include "core/trophy_award.h"
#include "platform/actions/instant_actions.h"
#include "platform/actions/interval_actions.h"
#include "platform/actions/vocabulary.h"
#include "platform/base/random.h"
#include "platform/menu/menu.h"
#include "platform/store/key_value_store.h"
#include "screens/placement.h"
#include "screens/result_buttons.h"
#include "screens/screen_button.h"

using namespace eng::act;
using garden::PlotState;
using garden::Tool;

namespace {

// The seeds, in vegetable order (0 carrot, 1 cabbage, 2 pumpkin).
constexpr std::array<const char*, SceneBermain5AyoBerkebun::kSeeds> kSeedPictures = {
    "SceneBermain5AyoBerkebun/BibitWortel1.png", "SceneBermain5AyoBerkebun/BibitKubis1.png",
    "SceneBermain5AyoBerkebun/BibitLabu1.png"};
// The seeds stand at x 724, 827 and 930, each shadow 40 below its seed.
constexpr float kFirstSeedX = 724, kSeedStep = 103, kSeedY = 188, kSeedShadowY = 148;

// Two rows of four plots.
constexpr float kFirstPlotX = 240, kPlotStep = 180, kUpperRowY = 564, kLowerRowY = 404;
constexpr int kPlotsInRow = 4;
constexpr const char* kSoilSkeleton = "spine/BerkebunTanah";
// garden::named puts the vegetable's name in place of %s, here and in the animation names below.
constexpr const char* kGrowthSkeleton = "spine/Berkebun%s";
constexpr const char* kEmptySoil = "AyoBerkebunKosong";
constexpr std::array<const char*, 4> kGrowthStages = {"AyoBerkebun%sStep0to1", "AyoBerkebun%sStep1to2",
                                                      "AyoBerkebun%sStep2to3", "AyoBerkebun%sStep3to4"};
constexpr const char* kRipeStage = "AyoBerkebun%sStep4Idle";
constexpr const char* kHarvestStage = "AyoBerkebun%sStep4Ambil";

// z among the layer's children.
constexpr int kBasketBackZ = 1, kPlotZ = 2, kBasketFrontZ = 3, kMenuZ = 15;
// These interleave with the basket's 1 and 3: a harvested vegetable at 2 shows between the
// basket's back and front. A freshly picked one starts at 5, above everything but the menu, until
// the next touch or its landing lowers it.
constexpr int kRestingZ = 1, kHeldZ = 3, kInBasketZ = 2, kHarvestZ = 5;

constexpr Placement kBackground{.picture = "SceneBermain5AyoBerkebun/BGSceneBermain5AyoBerkebun.jpg",
                                .position = {512, 384}};
// The x is 0 because addPictures passes each seed's x as an offset to place.
constexpr Placement kSeedShadow{.picture = "SceneBermain5AyoBerkebun/BibitBayangan.png", .position = {0, kSeedShadowY}};
constexpr Placement kBasketShadow{.picture = "SceneBermain5AyoBerkebun/KeranjangBelakangBayangan.png",
                                  .position = {512, 147}};
constexpr Placement kBasketBack{
    .picture = "SceneBermain5AyoBerkebun/KeranjangBelakang.png", .position = {512, 197}, .z = kBasketBackZ};
constexpr Placement kBasketFront{
    .picture = "SceneBermain5AyoBerkebun/KeranjangDepan.png", .position = {512, 197}, .z = kBasketFrontZ};
constexpr Placement kShovelShadow{.picture = "SceneBermain5AyoBerkebun/SekopBayangan.png", .position = {115, 148}};
constexpr Placement kShovel{.picture = "SceneBermain5AyoBerkebun/Sekop.png", .position = {116, 199}};
constexpr Placement kCanShadow{.picture = "SceneBermain5AyoBerkebun/SiramBayangan.png", .position = {279, 147}};
constexpr Placement kCan{.picture = "SceneBermain5AyoBerkebun/Siram.png", .position = {279, 189}};
constexpr float kTiltedCanDegrees = -58;

constexpr const char* kBackPicture = "ButtonBack1.png";
constexpr int kBackFromEdge = 71;
constexpr const char* kHelpPicture = "ButtonHelp1.png";
constexpr float kHelpX = 953, kButtonsY = 707;

// Timings.
constexpr double kOpening = 1.75;
// A probe lives for kDropFall, 0.4 seconds, and six are added every 0.1, so about four batches,
// some 24 probes, hang below the can at a time.
constexpr float kProbesEvery = 0.1f, kDropsEvery = 0.1f;
constexpr int kDropsPerStep = 6;
constexpr double kDropFall = 0.4;
constexpr eng::Vec2 kDropFallBy{0, -70};
constexpr float kDropBelowCan = 40, kDropLeftOfCan = 37, kDropSpacing = 5;
constexpr const char* kDropPicture = "SceneBermain5AyoBerkebun/PartikelAir.png";
constexpr double kShadowShrink = 0.25;
// The shadow's wait and growth add up to 0.5 seconds, the length of the flight, so it is full size
// just as the item lands. Change them together.
constexpr double kHomeFlight = 0.5, kShadowBackWait = 0.25, kShadowBackGrow = 0.25;
constexpr double kSeedBackWait = 0.25, kSeedBackGrow = 0.25;
// The shovel is back after 2.75 + 0.5 = 3.25 seconds, and touches stay frozen that long. A covered
// plot starts growing after 3, so its skeleton has been exchanged before the child can act again;
// kGuideAfterShovel matches the same 3.25.
constexpr double kShovelBackWait = 2.75, kShovelBackGrow = 0.5;
constexpr double kCoveredUntilGrowth = 3;
constexpr double kRipeWait = 0.5;
constexpr double kHarvestAfterTap = 0.5;
constexpr float kHarvestBelowPlot = 30, kHarvestDataScale = 0.25f, kHarvestPopScale = 1.5f;
constexpr double kHarvestPop = 0.5;
// The praise timer fires at 0.55 of a one-second jump, just past the top, and that is when the
// vegetable slips behind the basket's front.
constexpr double kBasketJump = 1, kPraiseAfterJumpStarts = 0.55;
constexpr float kBasketJumpHeight = 100;
constexpr float kBasketLeft = 70, kBasketRight = 50, kBasketDown = 50;
constexpr double kMissShrink = 0.25, kMissGrow = 0.25;
// The guide's timings on the first visit.
constexpr double kGuideFade = 0.25, kGuideBackAfterMiss = 0.5, kGuideAfterShovel = 3.25, kGuideAfterPlanting = 0.5;

}  // namespace

// Plots count from the left, upper row first: plot 5 has 5 % 4 = 1, so x is 240 + 180 = 420, and
// as 5 is not below 4 it lies in the lower row, at (420, 404).
eng::Vec2 SceneBermain5AyoBerkebun::plotAt(int plot) {
    return {kFirstPlotX + kPlotStep * static_cast<float>(plot % kPlotsInRow),
            plot < kPlotsInRow ? kUpperRowY : kLowerRowY};
}

bool SceneBermain5AyoBerkebun::init() {
    if (!ScreenFrame::init()) return false;
    carried = {};
    waiting = pouring = trophyShowing = 0;
    tutorialStep = 1;
    pourId = TarvoAudio::kNoEffect;
    // −1 stands for no vegetable; ambil puts it back after a harvest.
    plotVegetable.fill(-1);

    auto& store = eng::KeyValueStore::shared();
    // The current value serves as the default, so a garden with nothing stored yet keeps what
    // helpKebun already holds. A result of 0 switches the tutorial on.
    CustomVar::helpKebun = store.getInt(game::keys::kGardenTutorialDone, CustomVar::helpKebun);
    tutorial = CustomVar::helpKebun == 0 ? 1 : 0;
    game::countUse(game::kGardening);

    background = place(*this, kBackground);
    addPlots();
    addNativeAdBoard(NativeAdBoard::Row::SceneBermain5AyoBerkebun);
    addPictures();
    addTutorialOverlay();
    addButtons();
    // addDrops flips the sign at each step, so it swings between −2 and 2; it needs a value other
    // than 0 before the first probes fall.
    dropPhase = -2;
    playOpening();
    return true;
}

void SceneBermain5AyoBerkebun::addPlots() {
    for (int k = 0; k < kPlots; ++k) {
        eng::Ptr<eng::SkeletonAnimation> plot = eng::SkeletonAnimation::createWithJsonFile(
            std::string(kSoilSkeleton) + ".json", std::string(kSoilSkeleton) + ".atlas");
        plot->setPosition(plotAt(k));
        // The tag is where the state lives: stateOf and the drop rules depend on it, so it must
        // not be used for anything else on a plot.
        plot->setTag(static_cast<int>(PlotState::Empty));
        plot->setAnimation(0, kEmptySoil, false);
        addChild(plot, kPlotZ);
        plots[k] = plot;
    }
}

void SceneBermain5AyoBerkebun::addPictures() {
    for (int i = 0; i < kSeeds; ++i) {
        const float x = kFirstSeedX + kSeedStep * static_cast<float>(i);
        seedShadows[i] = place(*this, kSeedShadow, {x, 0});
        seeds[i] = place(*this, {.picture = kSeedPictures[i], .position = {x, kSeedY}});
    }
    basketShadow = place(*this, kBasketShadow);
    basketBack = place(*this, kBasketBack);
    basketFront = place(*this, kBasketFront);
    shovelShadow = place(*this, kShovelShadow);
    shovel = place(*this, kShovel);
    canShadow = place(*this, kCanShadow);
    can = place(*this, kCan);
    // The tilted picture is a child of the can, centred on it, so it follows the drag by itself.
    // water hides the upright can by opacity, because setVisible(false) would take this child and
    // the falling drops away too.
    eng::Ptr<eng::Sprite> tilted = TarvoRes::createSprite(kCan.picture);
    const eng::Size canSize = can->getContentSize();
    tilted->setPosition(canSize.width / 2, canSize.height / 2);
    tilted->setRotation(kTiltedCanDegrees);
    tilted->setVisible(false);
    can->addChild(tilted);
    tiltedCan = tilted;
}

void SceneBermain5AyoBerkebun::addButtons() {
    eng::Ptr<eng::MenuItemSprite> back = screenButton(this, kBackPicture, &SceneBermain5AyoBerkebun::ButtonBackCallback,
                                                      {leftEdgeX(kBackFromEdge), kButtonsY});
    eng::Ptr<eng::MenuItemSprite> help =
        screenButton(this, kHelpPicture, &SceneBermain5AyoBerkebun::ButtonHelpCallback,
                     {kHelpX + static_cast<float>(CustomVar::jarakX), kButtonsY});
    buttonBack = back;
    buttonHelp = help;
    // addButtons therefore has to run after init has settled the tutorial flag.
    if (tutorial) buttonHelp->setVisible(false);
    eng::Ptr<eng::Menu> menu = eng::Menu::createWithItems({back, help});
    menu->setPosition(0, 0);
    addChild(menu, kMenuZ);
}

void SceneBermain5AyoBerkebun::playOpening() {
    freeze = 1;
    // The probes start with the screen, not with the first grip on the can, so there are already
    // some to test when watering begins.
    schedule([this](float) { sirampalsu(); }, "sirampalsu", kProbesEvery);
    runAction(after(kOpening, [this] { afterOpening(); }));
}

// The common end of the drops: besides lifting freeze it puts tools and seeds back to their
// resting z, which take had raised.
void SceneBermain5AyoBerkebun::unfreeze() {
    freeze = 0;
    for (eng::Sprite* item : {shovel, can}) item->setLocalZOrder(kRestingZ);
    for (eng::Sprite* seed : seeds) seed->setLocalZOrder(kRestingZ);
}

void SceneBermain5AyoBerkebun::unwait() { waiting = 0; }
void SceneBermain5AyoBerkebun::unShow() { trophyShowing = 0; }

int SceneBermain5AyoBerkebun::heldSeed() const {
    for (int i = 0; i < kSeeds; ++i) {
        if (carried.carries(seeds[i])) return i;
    }
    return -1;
}

int SceneBermain5AyoBerkebun::heldHarvest() const {
    for (size_t i = 0; i < harvested.size(); ++i) {
        if (carried.carries(harvested[i])) return static_cast<int>(i);
    }
    return -1;
}

// A harvested vegetable has no shadow and yields null, which take uses to skip the shrinking.
eng::Sprite* SceneBermain5AyoBerkebun::shadowOf(const eng::Node* item) const {
    if (item == shovel) return shovelShadow;
    if (item == can) return canShadow;
    for (int i = 0; i < kSeeds; ++i) {
        if (item == seeds[i]) return seedShadows[i];
    }
    return nullptr;
}

// Touches ------------------------------------------------------------------

bool SceneBermain5AyoBerkebun::onTouchBegan(eng::Touch* touch, eng::Event*) {
    const eng::Vec2 point = touchInLayer(touch);
    if (tutorial) return tutorialTouchBegan(*touch, point);
    // One item at a time: with something in hand a second finger is refused, as taking another
    // would replace what carried holds along with its home.
    if (freeze || carried.item() != nullptr || trophyShowing) return false;

    // Every touch the garden takes puts the harvested vegetables back behind the basket's front.
    for (eng::SkeletonAnimation* vegetable : harvested) vegetable->setLocalZOrder(kInBasketZ);
    for (eng::Sprite* seed : seeds) {
        if (seed->getBoundingBox().containsPoint(point)) {
            TarvoAudio::playEffect("sfx/drag");
            take(seed, *touch, point, kHeldZ);
            return true;
        }
    }
    // Tools are tested before plots, so a touch where the two overlap takes the tool and does not
    // harvest.
    if (takeTool(shovel, *touch, point, kHeldZ) || takeTool(can, *touch, point, kHeldZ)) return true;
    for (int k = 0; k < kPlots; ++k) {
        if (garden::touchRect(plotAt(k)).containsPoint(point) && stateOf(k) == PlotState::Ripe) {
            tapRipe(k);
            return true;
        }
    }
    for (eng::SkeletonAnimation* vegetable : harvested) {
        // A picked vegetable carries its plot number, 0 to 7, as tag until dropHarvest sets
        // kInBasket. The comparison leaves out those already in the basket, so kInBasket has to
        // stay above 7.
        if (vegetable->getTag() < kInBasket && vegetable->getBoundingBox().containsPoint(point)) {
            TarvoAudio::playEffect("sfx/drag");
            take(vegetable, *touch, point, kHeldZ);
            return true;
        }
    }
    return true;
}

// The item comes to the finger above the rest; a tool or seed leaves its shadow shrinking.
void SceneBermain5AyoBerkebun::take(eng::Node* item, const eng::Touch& touch, eng::Vec2 point, int z) {
    carried.take(item, touch, point);
    item->setLocalZOrder(z);
    if (eng::Sprite* shadow = shadowOf(item)) {
        // The shadow may still be growing back from the last drop; without the stop two scalings
        // would work against each other.
        shadow->stopAllActions();
        shadow->runAction(scaleTo(kShadowShrink, 0));
    }
}

bool SceneBermain5AyoBerkebun::takeTool(eng::Sprite* tool, const eng::Touch& touch, eng::Vec2 point, int z) {
    if (!tool->getBoundingBox().containsPoint(point)) return false;
    TarvoAudio::playEffect("sfx/dragAlat");
    take(tool, touch, point, z);
    return true;
}

void SceneBermain5AyoBerkebun::onTouchMoved(eng::Touch* touch, eng::Event*) {
    carried.follow(*touch, touchInLayer(touch));
    // Watering is judged on a move. While the finger rests, the last verdict stands and the plots
    // keep the speed they have.
    if (canHeld()) water();
}

void SceneBermain5AyoBerkebun::onTouchEnded(eng::Touch* touch, eng::Event*) {
    letGoOf(carried.letGo(*touch), Release::AtFinger);
}

// The system took the touch away: whatever was held is let go away from every target.
void SceneBermain5AyoBerkebun::onTouchCancelled(eng::Touch* touch, eng::Event*) {
    letGoOf(carried.letGo(*touch), Release::AwayFromTargets);
}

void SceneBermain5AyoBerkebun::letGoOf(eng::Node* item, Release how) {
    // A touch that carried nothing gives null, and so does one whose can was already taken back by
    // takeCanHome.
    if (item == nullptr) return;
    for (int i = 0; i < kSeeds; ++i) {
        if (item == seeds[i]) return dropSeed(i, how);
    }
    for (size_t i = 0; i < harvested.size(); ++i) {
        if (item == harvested[i]) return dropHarvest(static_cast<int>(i), how);
    }
    if (item == shovel) return dropShovel(how);
    // The can gets no Release, since it works while it moves and its release ends the same way
    // wherever it happens.
    if (item == can) dropCan();
}

// The first plot (only the first during the tutorial) whose watering rectangle
// meets the item and that takes the tool; −1 when none does.
int SceneBermain5AyoBerkebun::plotTaking(const eng::Node* item, Tool tool) const {
    const eng::Rect box = item->getBoundingBox();
    const int last = tutorial ? 1 : kPlots;
    for (int k = 0; k < last; ++k) {
        if (garden::wateringRect(plotAt(k)).intersectsRect(box) && garden::dropOn(stateOf(k), tool)) return k;
    }
    return -1;
}

void SceneBermain5AyoBerkebun::growShadowBack(eng::Sprite* shadow, double wait, double grow) {
    // A quick release can come within the 0.25 seconds of the shrinking, which must not go on
    // beside the growth.
    shadow->stopAllActions();
    shadow->runAction(sequence({delay(wait), scaleTo(grow, 1)}));
}

// Drops ----------------------------------------------------------------------

void SceneBermain5AyoBerkebun::dropSeed(int seed, Release how) {
    // Frozen until the seed is back; both branches below end in unfreeze, and a branch without it
    // would leave the garden deaf to touches.
    freeze = 1;
    eng::Sprite* picture = seeds[seed];
    const int k = how == Release::AtFinger ? plotTaking(picture, Tool::Seed) : -1;
    if (k >= 0) {
        TarvoAudio::playEffect(garden::dropOn(PlotState::Dug, Tool::Seed)->sound);
        if (tutorial) {
            fadeOverlay(kGuideFade);
            runAction(after(kGuideAfterPlanting, [this] {
                // The tutorial is checked again because the call comes half a second later.
                if (!tutorial) return;
                sTanam();
                helps();
            }));
        }
        // Stored before actionTanah, which builds the animation's name from it.
        plotVegetable[k] = seed;
        picture->setVisible(false);
        actionTanah(k);
        // The seed is moved while hidden and at scale 0, so it seems to sprout anew at home
        // instead of flying there.
        picture->setPosition(carried.home());
        picture->setScale(0);
        picture->runAction(sequence({delay(kSeedBackWait), eng::Show::create(),
                                     scaleTo(kSeedBackGrow, 1, Ease::BackOut), call([this] { unfreeze(); })}));
    } else {
        if (tutorial) {
            picture->setLocalZOrder(kHeldZ);
            stopOverlay();
            fadeOverlay(kGuideFade);
            // A miss sets the guide back by two steps, from 5 to 3, and guideLater brings it up
            // again half a second later.
            if (tutorialStep == 5) tutorialStep = 3;
            guideLater(kGuideBackAfterMiss);
        }
        picture->runAction(sequence({moveTo(kHomeFlight, carried.home()), call([this] { unfreeze(); })}));
    }
    growShadowBack(seedShadows[seed], kShadowBackWait, kShadowBackGrow);
}

void SceneBermain5AyoBerkebun::dropHarvest(int harvest, Release how) {
    freeze = 1;
    eng::SkeletonAnimation* vegetable = harvested[harvest];
    const eng::Rect box = vegetable->getBoundingBox();
    // Either half of the basket counts, and a mere overlap of the rectangles is enough.
    const bool intoBasket = how == Release::AtFinger && (box.intersectsRect(basketFront->getBoundingBox()) ||
                                                         box.intersectsRect(basketBack->getBoundingBox()));
    if (!intoBasket) {
        if (tutorial) {
            if (tutorialStep == 11) tutorialStep = 9;
            guideLater(kGuideBackAfterMiss);
        }
        vegetable->runAction(sequence({scaleTo(kMissShrink, 0), eng::Place::create(carried.home()),
                                       scaleTo(kMissGrow, 1), call([this] { unfreeze(); })}));
        return;
    }
    // The first vegetable in the basket is the tutorial's last act.
    if (tutorial) endTutorial();
    // The plot number is read before the tag is overwritten two steps below. The plot becomes
    // Empty here and not at picking, so it stays Harvesting as long as its vegetable lies outside
    // the basket.
    const int from = vegetable->getTag();
    if (from >= 0 && from < kPlots) plots[from]->setTag(static_cast<int>(PlotState::Empty));
    vegetable->setTag(kInBasket);
    const eng::Vec2 back = basketBack->getPosition();
    // With the basket at (512, 197) the landing point falls between x 442 and 562 and between y
    // 147 and 197, so vegetables spread out instead of stacking on one spot.
    const eng::Vec2 target{back.x - kBasketLeft + eng::Random::unit() * (kBasketLeft + kBasketRight),
                           back.y - kBasketDown + eng::Random::unit() * kBasketDown};
    // unfreeze comes before the trophy check, so if a trophy appears, trophyShowing is what keeps
    // touches out from then on.
    vegetable->runAction(sequence({eng::JumpTo::create(kBasketJump, target, kBasketJumpHeight, 1),
                                   call([this] { sDrop(); }), call([this] { unfreeze(); }),
                                   call([this] { cekTrophyAwal(); })}));
    // Runs on the layer beside the jump and passes an index, which stays right as long as nothing
    // is erased from harvested.
    runAction(after(kPraiseAfterJumpStarts, [this, harvest] { changeTag(harvest); }));
}

// Changes the z, not the tag: half way down, the vegetable goes behind the basket's front.
void SceneBermain5AyoBerkebun::changeTag(int harvest) {
    harvested[harvest]->setLocalZOrder(kInBasketZ);
    CustomVar::resultSoalBenar(this);
}

void SceneBermain5AyoBerkebun::dropShovel(Release how) {
    freeze = 1;
    const int k = how == Release::AtFinger ? plotTaking(shovel, Tool::Shovel) : -1;
    if (k >= 0) {
        buttonHelp->setVisible(false);
        // The sound is looked up before actionTanah, which moves the plot on to its next state.
        TarvoAudio::playEffect(garden::dropOn(stateOf(k), Tool::Shovel)->sound);
        if (tutorial) {
            shovel->setLocalZOrder(kHeldZ);
            fadeOverlay(kGuideFade);
            // The step is captured at the drop because tutorialStep may have changed by the time
            // the timer fires, 3.25 seconds later. Step 3 leads to choosing a seed, step 7 to
            // watering.
            const int step = tutorialStep;
            runAction(after(kGuideAfterShovel, [this, step] {
                if (!tutorial) return;
                if (step == 3) sPilihBibit();
                if (step == 7) sSiram();
                helps();
            }));
        }
        shovel->setVisible(false);
        actionTanah(k);
        shovel->setPosition(carried.home());
        shovel->setScale(0);
        shovel->runAction(sequence({delay(kShovelBackWait), eng::Show::create(),
                                    scaleTo(kShovelBackGrow, 1, Ease::BackOut), call([this] { unfreeze(); })}));
        growShadowBack(shovelShadow, kShovelBackWait, kShovelBackGrow);
        return;
    }
    if (tutorial) {
        shovel->setLocalZOrder(kHeldZ);
        stopOverlay();
        fadeOverlay(kGuideFade);
        // The guide goes back to where the shovel is asked for: 3 becomes 1 and 7 becomes 5.
        if (tutorialStep == 3) tutorialStep = 1;
        if (tutorialStep == 7) tutorialStep = 5;
        guideLater(kGuideBackAfterMiss);
    }
    shovel->runAction(sequence({moveTo(kHomeFlight, carried.home()), call([this] { unfreeze(); })}));
    growShadowBack(shovelShadow, kShadowBackWait, kShadowBackGrow);
}

void SceneBermain5AyoBerkebun::dropCan() {
    freeze = 1;
    stopPour();
    // The plants stop where they are and keep their progress; the next watering continues from the
    // same frame.
    pauseWateredPlots(Which::EveryWatered);
    can->runAction(sequence({moveTo(kHomeFlight, carried.home()), call([this] { unfreeze(); })}));
    growShadowBack(canShadow, kShadowBackWait, kShadowBackGrow);
    if (tutorial) {
        stopOverlay();
        fadeOverlay(kGuideFade);
        tutorialStep = 7;
        guideLater(kGuideBackAfterMiss);
    }
}

// The plots ------------------------------------------------------------------

void SceneBermain5AyoBerkebun::playSoil(int plot, const std::string& animation) {
    plots[plot]->setAnimation(0, animation, false);
}

// Works out the tool from the state alone: a Dug plot can have got here just by a seed, any other
// by the shovel. The caller must have checked the drop with plotTaking and, for a seed, filled
// plotVegetable.
void SceneBermain5AyoBerkebun::actionTanah(int plot) {
    const PlotState state = stateOf(plot);
    const Tool tool = state == PlotState::Dug ? Tool::Seed : Tool::Shovel;
    const std::optional<garden::PlotChange> change = garden::dropOn(state, tool);
    if (!change) return;
    plots[plot]->setTag(static_cast<int>(change->next));
    // At the first digging plotVegetable is still −1, so vegetableName has to accept that value.
    playSoil(plot, garden::named(change->animation, garden::vegetableName(plotVegetable[plot])));
    if (change->next == PlotState::Covered) runAction(after(kCoveredUntilGrowth, [this, plot] { initTanah(plot); }));
}

// Turns a covered plot into a growing one: the soil skeleton is reloaded with the vegetable's own
// files and all its stages are queued at once, so progress is simply the position in that queue.
void SceneBermain5AyoBerkebun::initTanah(int plot) {
    eng::SkeletonAnimation* skeleton = plots[plot];
    const std::string name = garden::vegetableName(plotVegetable[plot]);
    const std::string files = garden::named(kGrowthSkeleton, name);
    skeleton->setTag(static_cast<int>(PlotState::Growing));
    skeleton->initWithJsonFile(files + ".json", files + ".atlas");
    // Speed 0 holds the plant still until water raises it. It is set after the load, so that the
    // reload cannot undo it.
    skeleton->setTimeScale(0);
    skeleton->setAnimation(0, garden::named(kGrowthStages[0], name), false);
    for (size_t i = 1; i < kGrowthStages.size(); ++i) {
        skeleton->addAnimation(0, garden::named(kGrowthStages[i], name), false);
    }
    // The ripe animation loops, and its start marks the end of the fourth stage. That event, not a
    // timer, makes the plot ripe, so unwatered time does not count.
    eng::TrackEntry* ripe = skeleton->addAnimation(0, garden::named(kRipeStage, name), true);
    if (ripe) skeleton->setTrackStartListener(ripe, [this, plot](eng::TrackEntry*) { ripen(plot); });
}

void SceneBermain5AyoBerkebun::ripen(int plot) {
    // For half a second no plot can be watered, so the can has to pause before it starts on
    // another.
    waiting = 1;
    runAction(after(kRipeWait, [this] { unwait(); }));
    plots[plot]->setTag(static_cast<int>(PlotState::Ripe));
    // The ripe loop gets its own speed, since the plot no longer depends on the can.
    plots[plot]->setTimeScale(kRipeTimeScale);
    stopPour();

    if (tutorial) {
        sSiapPanen();
        takeCanHome(AfterCanHome::Guide);
    }
    const int vegetable = plotVegetable[plot];
    // A trophy takes all eight plots with the same vegetable. Its number is the first field trophy
    // plus the vegetable's, so a field of pumpkins, 2, asks for kFirstFieldTrophy + 2.
    if (!fieldFullOf(vegetable)) return;
    // When no popup comes up the method ends here and the child keeps the can.
    if (!game::awardTrophyWithPopup(*this, kFirstFieldTrophy + vegetable, 0, [this] { unShow(); })) return;
    trophyShowing = 1;
    takeCanHome(AfterCanHome::Nothing);
}

// Every plot ripe or being harvested, all with `vegetable`.
bool SceneBermain5AyoBerkebun::fieldFullOf(int vegetable) const {
    for (int k = 0; k < kPlots; ++k) {
        const PlotState state = stateOf(k);
        // Harvesting counts just for the half second between the tap and ambil; after that
        // plotVegetable is −1 and the comparison fails.
        if ((state != PlotState::Ripe && state != PlotState::Harvesting) || plotVegetable[k] != vegetable) return false;
    }
    return true;
}

// The can is taken from the child and flies home; during the tutorial the guide then moves on.
void SceneBermain5AyoBerkebun::takeCanHome(AfterCanHome then) {
    freeze = 1;
    // With the can taken away, the finger's later release finds nothing to let go, and dropCan
    // does not run on top of this flight.
    if (canHeld()) carried.takeAway();
    if (then == AfterCanHome::Guide) fadeOverlay(kGuideFade);
    can->runAction(sequence({moveTo(kHomeFlight, carried.home()), call([this, then] {
                                 if (then == AfterCanHome::Guide) helps();
                                 freeze = 0;
                             })}));
    growShadowBack(canShadow, kShadowBackWait, kShadowBackGrow);
}

void SceneBermain5AyoBerkebun::tapRipe(int plot) {
    freeze = 1;
    // The tag changes at once, so the plot is no longer Ripe for another tap, while the picking
    // animation plays for half a second before ambil.
    plots[plot]->setTag(static_cast<int>(PlotState::Harvesting));
    plots[plot]->setAnimation(0, garden::named(kHarvestStage, garden::vegetableName(plotVegetable[plot])), false);
    runAction(after(kHarvestAfterTap, [this, plot] { ambil(plot); }));
}

void SceneBermain5AyoBerkebun::ambil(int plot) {
    unfreeze();
    // Copied first, because the entry is cleared below while the name is still needed.
    const int vegetable = plotVegetable[plot];
    const std::string name = garden::vegetableName(vegetable);
    eng::SkeletonAnimation* soil = plots[plot];
    // Undoes the exchange made by initTanah: the same node goes back to the soil skeleton, ready
    // for the next digging once its tag is Empty.
    soil->initWithJsonFile(std::string(kSoilSkeleton) + ".json", std::string(kSoilSkeleton) + ".atlas");
    playSoil(plot, kEmptySoil);
    plotVegetable[plot] = -1;
    TarvoAudio::playEffect("sfx/drag");

    eng::Ptr<eng::SkeletonAnimation> picked =
        eng::SkeletonAnimation::createWithJsonFile("spine/" + name + ".json", "spine/" + name + ".atlas",
                                                   kHarvestDataScale);
    picked->setAnimation(0, "Polos" + name, true);
    picked->setPosition(plotAt(plot) - eng::Vec2{0, kHarvestBelowPlot});
    // Remembers where it grew; dropHarvest frees that plot by this number.
    picked->setTag(plot);
    addChild(picked, kHarvestZ);
    // It swells to 1.5 and back within a second, to catch the eye before it is dragged.
    picked->runAction(sequence({scaleTo(kHarvestPop, kHarvestPopScale), scaleTo(kHarvestPop, 1)}));
    harvested.push_back(picked);
}

// Called after each vegetable lands; trophyShowing is set just when awardTrophyWithPopup reports
// success, and its callback clears it.
void SceneBermain5AyoBerkebun::cekTrophyAwal() {
    if (game::awardTrophyWithPopup(*this, kFirstBasketTrophy, 0, [this] { unShow(); })) trophyShowing = 1;
}

// Watering -------------------------------------------------------------------

// Every plot growing under a probe is watered; when none is, every watered plot pauses.
void SceneBermain5AyoBerkebun::water() {
    std::vector<eng::Vec2> points;
    points.reserve(probes.size());
    for (const eng::Sprite* probe : probes) {
        // Probes are placed in the can's own space while the plots' rectangles are in the layer's,
        // so each point goes through world coordinates.
        points.push_back(convertToNodeSpace(can->convertToWorldSpace(probe->getPosition())));
    }
    bool hit = false;
    for (int k = 0; k < kPlots; ++k) {
        // A plot is skipped if no probe is over it, if it is not Growing, or while waiting is set;
        // with every plot skipped the pour ends below.
        if (!garden::probesWater(points, garden::wateringRect(plotAt(k))) || stateOf(k) != PlotState::Growing ||
            waiting) {
            continue;
        }
        hit = true;
        plots[k]->setTimeScale(kWateredTimeScale);
        can->setOpacity(0);
        tiltedCan->setVisible(true);
        // May be called for several plots in one pass; startPour does nothing once a pour is under
        // way.
        startPour();
    }
    // One hit is enough to leave the others alone: if plots 0 and 1 were watered and the can now
    // reaches just 1, plot 0 keeps its speed until a move hits none.
    if (hit) return;
    pauseWateredPlots(Which::GrowingOnly);
    stopPour();
}

void SceneBermain5AyoBerkebun::pauseWateredPlots(Which which) {
    for (int k = 0; k < kPlots; ++k) {
        // An exact comparison works here because the speed was set from this same constant.
        if (plots[k]->getTimeScale() != kWateredTimeScale) continue;
        if (which == Which::GrowingOnly && stateOf(k) != PlotState::Growing) continue;
        plots[k]->setTimeScale(0);
    }
}

void SceneBermain5AyoBerkebun::startPour() {
    if (pouring) return;
    // The guard and this flag keep the looping sound and the drop schedule single; a second start
    // would overwrite pourId and leave the first loop running.
    pouring = 1;
    pourId = TarvoAudio::playEffect("sfx/siram", true);
    schedule([this](float) { siramsiram(); }, "siramsiram", kDropsEvery);
}

// Ends a pour under way: only a real pour's sound is stopped, and its id
// forgotten; with effects off the pour had no sound to stop.
void SceneBermain5AyoBerkebun::stopPour() {
    // The upright can is restored before the check on pouring, so its picture is right even when
    // no pour was on.
    can->setOpacity(255);
    tiltedCan->setVisible(false);
    if (!pouring) return;
    pouring = 0;
    if (pourId != TarvoAudio::kNoEffect) TarvoAudio::stop(pourId);
    pourId = TarvoAudio::kNoEffect;
    unschedule("siramsiram");
}

void SceneBermain5AyoBerkebun::addDrops(Drops kind) {
    const eng::Size size = can->getContentSize();
    for (int m = 0; m < kDropsPerStep; ++m) {
        eng::Ptr<eng::Sprite> drop = TarvoRes::createSprite(kDropPicture);
        // With dropPhase −2 the six drops lie 35 to 60 left of the can's centre, with 2 they lie
        // 39 to 64 left. The alternation keeps the stream from falling in fixed columns.
        drop->setPosition(size.width / 2 - (static_cast<float>(dropPhase) + kDropLeftOfCan + kDropSpacing * m),
                          size.height / 2 - kDropBelowCan);
        can->addChild(drop);
        if (kind == Drops::Falling) {
            drop->runAction(sequence({moveBy(kDropFall, kDropFallBy), eng::RemoveSelf::create()}));
        } else {
            // A probe is made transparent, not hidden: visibility is its sign of life, and the
            // Hide at the end of its fall tells sirampalsu to clear it away.
            drop->setOpacity(0);
            drop->runAction(sequence({moveBy(kDropFall, kDropFallBy), eng::Hide::create()}));
            probes.push_back(drop);
        }
    }
    dropPhase = -dropPhase;
}

void SceneBermain5AyoBerkebun::siramsiram() { addDrops(Drops::Falling); }

void SceneBermain5AyoBerkebun::sirampalsu() {
    addDrops(Drops::Probes);
    // A spent probe leaves the list and the can in the same step. If it left just the can, water
    // would go on reading a pointer to a removed sprite.
    std::erase_if(probes, [](eng::Sprite* probe) {
        if (probe->isVisible()) return false;
        probe->removeFromParent();
        return true;
    });
}

void SceneBermain5AyoBerkebun::sDrop() { TarvoAudio::playEffect("sfx/drop"); }

// Leaving --------------------------------------------------------------------

void SceneBermain5AyoBerkebun::ButtonBackCallback(eng::MenuItem*) {
    // The trophy test comes first, so a press during the popup does not use up beginLeave.
    if (trophyShowing || !beginLeave(kCloseBack)) return;
    buttonBack->setVisible(false);
    playClosing();
    TarvoAudio::playEffect("sfx/touch");
}

void SceneBermain5AyoBerkebun::ButtonHelpCallback(eng::MenuItem*) {
    if (!beginLeave(kCloseHelp)) return;
    buttonHelp->setVisible(false);
    // Stored before playClosing, because the next garden reads it in its init to decide on the
    // tutorial.
    eng::KeyValueStore::shared().setInt(game::keys::kGardenTutorialDone, 0);
    playClosing();
    TarvoAudio::playEffect("sfx/touch");
}

void SceneBermain5AyoBerkebun::onBackKey() { ButtonBackCallback(buttonBack); }

void SceneBermain5AyoBerkebun::playClosing() {
    freeze = 1;
    afterClosing();
}

// Back goes to the play selector with the main theme; help opens a fresh
// garden, which reads the stored 0 and runs its tutorial, the music going on.
void SceneBermain5AyoBerkebun::afterClosing() {
    // The pouring sound loops, so it is ended here while pourId is still at hand.
    stopPour();
    stopForClosing();
    game::leavePlayActivity(closeCode == kCloseHelp ? game::PlayLeave::PlayAgain : game::PlayLeave::ToSelector, "",
                            &SceneBermain5AyoBerkebun::scene);
}
