// The guided first cycle on plot 0: the spotlight in its dimmed window, the
// arrows, the narrations, only the current target taken, misses stepping the
// guide back, and the end that stores the tutorial as done.

#include "garden_fixture.h"
#include "platform/base/engine_time.h"

namespace {

class TutorialTest : public GardenTest {
protected:
    // The spotlight stands on `target` and has faded in with the dim. (A target
    // flying home may still be a frame short of it when the spotlight is placed.)
    void expectSpotlightOn(const eng::Node* target) {
        game.runSeconds(0.4);
        EXPECT_TRUE(target->getBoundingBox().containsPoint(screen->spotlight->getPosition()));
        EXPECT_TRUE(screen->spotlight->isVisible());
        EXPECT_EQ(screen->spotlight->getOpacity(), 255);
        EXPECT_TRUE(screen->dim->isVisible());
        EXPECT_EQ(screen->dim->getOpacity(), 127);
    }
    void expectOverlayGone() {
        EXPECT_EQ(screen->spotlight->getOpacity(), 0);
        EXPECT_EQ(screen->dim->getOpacity(), 0);
    }
    // Seconds after `since` at which `sound` played, the first time.
    static double heardAt(const std::string& sound, double since) {
        const std::vector<double> times = records::timesOf(sound, since);
        return times.empty() ? -1 : times.front();
    }
    static double now() { return eng::EngineTime::now(); }

    // From the opening to the moment the seed has to be chosen (step 4).
    void toTheSeeds() {
        game.runSeconds(kOpening + 0.1);
        dragNode(screen->shovel, onPlot(0));
        game.runSeconds(3.3);
        ASSERT_EQ(screen->tutorialStep, 4);
    }
    // On to the can in the hand over plot 0 (step 9).
    void toTheCan() {
        toTheSeeds();
        dragNode(screen->seeds[0], onPlot(0));
        game.runSeconds(0.6);
        dragNode(screen->shovel, onPlot(0));
        game.runSeconds(3.3);
        ASSERT_EQ(screen->tutorialStep, 8);
        pressAt(centreOf(screen->can));
        moveTo(canOver(0));
        ASSERT_EQ(screen->tutorialStep, 9);
    }
    // On to the harvested carrot in the hand (step 11); its list index.
    int toTheBasket() {
        toTheCan();
        game.runSeconds(kWateringToRipen + 1.5);
        EXPECT_EQ(screen->tutorialStep, 10);
        releaseAt(canOver(0));  // the can was taken from this touch
        const int carrot = harvest(0);
        if (carrot < 0) {
            ADD_FAILURE() << "nothing harvested";
            return -1;
        }
        game.runSeconds(1);
        pressAt(centreOf(screen->harvested[carrot]));
        EXPECT_EQ(screen->tutorialStep, 11);
        return carrot;
    }
};

TEST_F(TutorialTest, GuidesTheFirstVisitThroughOneCycleOnPlotZeroAndStoresItAsDoneAtTheBasket) {
    ASSERT_NE(open(Visit::AsStored), nullptr);  // nothing stored: the first visit ever
    EXPECT_EQ(screen->tutorial, 1);
    EXPECT_FALSE(screen->buttonHelp->isVisible());
    EXPECT_FLOAT_EQ(screen->spotlight->getScale(), 1.5f);
    EXPECT_FALSE(screen->spotlight->isVisible());
    EXPECT_EQ(screen->clipper->getStencil(), screen->spotlight);
    EXPECT_TRUE(screen->clipper->isInverted());
    EXPECT_EQ(screen->dim->getPosition(), eng::Vec2(-static_cast<float>(CustomVar::jarakX), 0));
    for (int k = 0; k < 3; ++k) {
        EXPECT_FLOAT_EQ(screen->arrows[k]->getPositionX(), 724.0f + 103 * k) << k;
        EXPECT_NEAR(screen->arrows[k]->getPositionY(), 338, 1) << k << ", bobbing from the start";
        EXPECT_EQ(screen->arrows[k]->getOpacity(), 0) << k;
    }

    // 1: the shovel, with its narration at 1.75 s.
    game.runSeconds(kOpening);
    EXPECT_NEAR(heardAt("sfx/narasi_mulai_menggali", 0), kOpening, 0.02);
    EXPECT_EQ(screen->tutorialStep, 2);
    expectSpotlightOn(screen->shovel);
    pressAt(centreOf(screen->shovel));
    EXPECT_EQ(screen->shovel->getLocalZOrder(), 6);
    EXPECT_EQ(screen->tutorialStep, 3);
    game.runSeconds(0.4);
    EXPECT_EQ(screen->spotlight->getPosition(), screen->plots[0]->getPosition()) << "slides to plot 0";

    // 2-3: dig; the seeds' arrows and narration 3.25 s later.
    moveTo(onPlot(0));
    releaseAt(onPlot(0));
    EXPECT_EQ(stateOf(0), State::Dug);
    double at = now();
    game.runSeconds(0.3);
    expectOverlayGone();
    game.runSeconds(3.1);
    EXPECT_NEAR(heardAt("sfx/narasi_pilih_bibit", at), 3.25, 0.02);
    EXPECT_EQ(screen->tutorialStep, 4);
    game.runSeconds(1);
    for (const eng::Sprite* arrow : screen->arrows) EXPECT_EQ(arrow->getOpacity(), 255);

    // 4: a seed; the arrows go and the spotlight marks plot 0; plant it.
    pressAt(centreOf(screen->seeds[2]));
    EXPECT_EQ(screen->seeds[2]->getLocalZOrder(), 6);
    EXPECT_EQ(screen->tutorialStep, 5);
    expectSpotlightOn(screen->plots[0]);
    game.runSeconds(0.7);
    for (const eng::Sprite* arrow : screen->arrows) EXPECT_EQ(arrow->getOpacity(), 0);
    moveTo(onPlot(0));
    releaseAt(onPlot(0));
    EXPECT_EQ(stateOf(0), State::Planted);
    EXPECT_EQ(screen->plotVegetable[0], 2);

    // 5-6: 0.5 s later the shovel again with its narration; cover.
    at = now();
    game.runSeconds(0.5);
    EXPECT_NEAR(heardAt("sfx/narasi_tanam", at), 0.5, 0.02);
    EXPECT_EQ(screen->tutorialStep, 6);
    expectSpotlightOn(screen->shovel);
    dragNode(screen->shovel, onPlot(0));
    EXPECT_EQ(stateOf(0), State::Covered);
    EXPECT_EQ(screen->tutorialStep, 7);

    // 7-8: 3.25 s later the can with its narration; water plot 0 until it is ripe.
    at = now();
    game.runSeconds(3.3);
    EXPECT_NEAR(heardAt("sfx/narasi_jangan_lupa_menyiram", at), 3.25, 0.02);
    EXPECT_EQ(screen->tutorialStep, 8);
    expectSpotlightOn(screen->can);
    pressAt(centreOf(screen->can));
    EXPECT_EQ(screen->can->getLocalZOrder(), 6);
    moveTo(canOver(0));
    EXPECT_EQ(screen->tutorialStep, 9);
    EXPECT_EQ(screen->pouring, 1);
    ASSERT_TRUE(game.runUntil([&] { return stateOf(0) == State::Ripe; }, 60 * 20));

    // 9: ripe; the can is taken home, then the arrow turns up under plot 0.
    EXPECT_EQ(played("sfx/narasi_buah_bisa_dipanen"), 1);
    EXPECT_FALSE(screen->canHeld());
    EXPECT_EQ(screen->freeze, 1);
    game.runSeconds(0.55);
    EXPECT_EQ(screen->can->getPosition(), eng::Vec2(279, 189));
    EXPECT_EQ(screen->freeze, 0);
    EXPECT_EQ(screen->tutorialStep, 10);
    expectOverlayGone();
    EXPECT_FLOAT_EQ(screen->arrows[0]->getRotation(), 180);
    EXPECT_FLOAT_EQ(screen->arrows[0]->getPositionX(), 240);
    releaseAt(canOver(0));

    // 10: harvest, carry the pumpkin to the basket under the spotlight.
    const int pumpkin = harvest(0);
    EXPECT_EQ(screen->harvested[pumpkin]->getJsonFile(), "spine/Labu.json");
    game.runSeconds(1);
    pressAt(centreOf(screen->harvested[pumpkin]));
    EXPECT_EQ(screen->harvested[pumpkin]->getLocalZOrder(), 6);
    EXPECT_EQ(screen->tutorialStep, 11);
    EXPECT_FLOAT_EQ(screen->spotlight->getScale(), 1.5f);
    expectSpotlightOn(screen->basketBack);
    EXPECT_EQ(stored("helpKebun"), -1) << "nothing stored before the end";
    moveTo(inBasket());
    releaseAt(inBasket());
    EXPECT_EQ(screen->tutorial, 0);
    EXPECT_EQ(stored("helpKebun"), 1);
    EXPECT_EQ(CustomVar::helpKebun, 1);
    game.runSeconds(1.2);
    expectOverlayGone();
    EXPECT_FALSE(screen->arrows[0]->isVisible());
    EXPECT_EQ(stored("statusTrophy12"), 1) << "the basket drop goes on as in normal play";
    EXPECT_EQ(stateOf(0), State::Empty);

    // Normal play from here: any plot, any tool, no guide, help still hidden.
    game.runSeconds(7);
    dragNode(screen->shovel, onPlot(5));
    EXPECT_EQ(stateOf(5), State::Dug);
    EXPECT_FALSE(screen->buttonHelp->isVisible());
    game.runSeconds(5);
    expectOverlayGone();
    EXPECT_EQ(screen->tutorialStep, 11);
}

TEST_F(TutorialTest, OnceDoneItIsNotShownAfterARestartAndTheHelpButtonBringsItBack) {
    ASSERT_NE(open(Visit::AsStored), nullptr);
    const int carrot = toTheBasket();
    ASSERT_GE(carrot, 0);
    moveTo(inBasket());
    releaseAt(inBasket());
    ASSERT_EQ(stored("helpKebun"), 1);
    ASSERT_EQ(screen->harvested[carrot]->getTag(), Screen::kInBasket);

    freshProcess();
    ASSERT_NE(openAndSettle(Visit::AsStored), nullptr);
    EXPECT_EQ(screen->tutorial, 0);
    EXPECT_TRUE(screen->buttonHelp->isVisible());
    EXPECT_FLOAT_EQ(screen->spotlight->getScale(), 0);
    EXPECT_EQ(played("sfx/narasi_mulai_menggali"), 0);
    dragNode(screen->shovel, onPlot(3));
    EXPECT_EQ(stateOf(3), State::Dug) << "every plot takes the shovel";
    ASSERT_TRUE(untilFree());

    freshProcess();
    ASSERT_NE(openAndSettle(Visit::AsStored), nullptr);
    tapAt(screen->buttonHelp->getPosition());
    game.runSeconds(0.3);
    screen = dynamic_cast<Screen*>(game.screenLayer());
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->tutorial, 1);
    game.runSeconds(kOpening);
    EXPECT_EQ(screen->tutorialStep, 2);
    expectSpotlightOn(screen->shovel);
}

TEST_F(TutorialTest, LeavingInTheMiddleStoresNothing) {
    ASSERT_NE(open(Visit::AsStored), nullptr);
    toTheSeeds();
    game.key(eng::kKeyBack);
    game.runSeconds(0.3);
    EXPECT_EQ(game.screenClassName(), "ScenePilihBermain");
    EXPECT_EQ(stored("helpKebun"), -1);
}

TEST_F(TutorialTest, OnlyTheCurrentTargetCanBeTakenAndOnlyPlotZeroTakesIt) {
    ASSERT_NE(open(Visit::Guided), nullptr);
    game.runSeconds(kOpening + 0.1);
    eng::AudioEngine::clearCallLog();
    // Step 2: the can and the seeds are not taken.
    for (const eng::Sprite* other : {screen->can, screen->seeds[0]}) {
        pressAt(centreOf(other));
        EXPECT_EQ(screen->carried.item(), nullptr);
        releaseAt(centreOf(other));
    }
    EXPECT_TRUE(effects().empty());
    EXPECT_EQ(screen->tutorialStep, 2);
    // Plot 1 counts as elsewhere for the shovel.
    dragNode(screen->shovel, onPlot(1));
    EXPECT_EQ(stateOf(1), State::Empty);
    game.runSeconds(0.6);
    dragNode(screen->shovel, onPlot(0));
    game.runSeconds(3.3);
    // Step 4: the shovel and the can are not taken.
    ASSERT_EQ(screen->tutorialStep, 4);
    for (const eng::Sprite* other : {screen->shovel, screen->can}) {
        pressAt(centreOf(other));
        EXPECT_EQ(screen->carried.item(), nullptr);
        releaseAt(centreOf(other));
    }
    dragNode(screen->seeds[1], onPlot(0));
    game.runSeconds(0.6);
    // Step 6: a seed is not taken.
    ASSERT_EQ(screen->tutorialStep, 6);
    pressAt(centreOf(screen->seeds[0]));
    EXPECT_EQ(screen->carried.item(), nullptr);
    releaseAt(centreOf(screen->seeds[0]));
    EXPECT_EQ(screen->tutorialStep, 6);
}

// Each miss steps the guide back exactly one stage.
TEST_F(TutorialTest, AWrongDropStepsTheGuideBackToWhatWasToBeTaken) {
    ASSERT_NE(open(Visit::Guided), nullptr);
    game.runSeconds(kOpening + 0.1);

    // The shovel let go beside the plot: back to the shovel.
    dragNode(screen->shovel, kNowhere);
    EXPECT_EQ(screen->tutorialStep, 1);
    EXPECT_EQ(screen->shovel->getLocalZOrder(), 3);
    game.runSeconds(0.5);
    EXPECT_EQ(screen->tutorialStep, 2);
    expectSpotlightOn(screen->shovel);
    EXPECT_EQ(stateOf(0), State::Empty);

    // A touch taken away over plot 0 is a drop elsewhere too.
    pressAt(centreOf(screen->shovel));
    moveTo(onPlot(0));
    cancelAt(onPlot(0));
    EXPECT_EQ(stateOf(0), State::Empty);
    EXPECT_EQ(screen->tutorialStep, 1);
    game.runSeconds(0.5);
    EXPECT_EQ(screen->tutorialStep, 2);

    // The seed let go elsewhere: the arrows again.
    dragNode(screen->shovel, onPlot(0));
    game.runSeconds(3.3);
    dragNode(screen->seeds[0], onPlot(2));
    EXPECT_EQ(screen->tutorialStep, 3);
    EXPECT_EQ(screen->seeds[0]->getLocalZOrder(), 3);
    game.runSeconds(0.5);
    EXPECT_EQ(screen->tutorialStep, 4);
    game.runSeconds(1.1);
    for (const eng::Sprite* arrow : screen->arrows) EXPECT_EQ(arrow->getOpacity(), 255);
    EXPECT_EQ(stateOf(0), State::Dug);

    // The can lifted before the plant is ripe: back to the can, the growth kept.
    dragNode(screen->seeds[0], onPlot(0));
    game.runSeconds(0.6);
    dragNode(screen->shovel, onPlot(0));
    game.runSeconds(3.3);
    pressAt(centreOf(screen->can));
    moveTo(canOver(0));
    game.runSeconds(10);
    const float grown = screen->plots[0]->getCurrent(0)->getTrackTime();
    releaseAt(canOver(0));
    EXPECT_EQ(screen->tutorialStep, 7);
    EXPECT_FLOAT_EQ(screen->plots[0]->getTimeScale(), 0);
    game.runSeconds(0.5);
    EXPECT_EQ(screen->tutorialStep, 8);
    expectSpotlightOn(screen->can);
    EXPECT_FLOAT_EQ(screen->plots[0]->getCurrent(0)->getTrackTime(), grown);

    // The vegetable let go beside the basket: back to the arrow under plot 0.
    pressAt(centreOf(screen->can));
    moveTo(canOver(0));
    ASSERT_TRUE(game.runUntil([&] { return stateOf(0) == State::Ripe; }, 60 * 8)) << "the rest of the growth";
    game.runSeconds(0.6);
    releaseAt(canOver(0));
    const int carrot = harvest(0);
    game.runSeconds(1);
    dragNode(screen->harvested[carrot], kNowhere);
    EXPECT_EQ(screen->tutorialStep, 9);
    game.runSeconds(0.5);
    EXPECT_EQ(screen->tutorialStep, 10);
    game.runSeconds(1.1);
    EXPECT_EQ(screen->arrows[0]->getOpacity(), 255);
    EXPECT_EQ(screen->tutorial, 1);
    EXPECT_EQ(stateOf(0), State::Harvesting);
}

// A step the guide still had pending when the tutorial ended does nothing.
TEST_F(TutorialTest, APendingGuideStepDoesNothingOnceTheTutorialIsOver) {
    ASSERT_NE(open(Visit::Guided), nullptr);
    const int carrot = toTheBasket();
    ASSERT_GE(carrot, 0);
    moveTo(kNowhere);
    releaseAt(kNowhere);  // a miss: the guide steps back in 0.5 s
    game.runSeconds(0.3);
    dragNode(screen->harvested[carrot], inBasket());  // caught on its way home and put in
    ASSERT_EQ(screen->tutorial, 0);
    game.runSeconds(2);
    expectOverlayGone();
    EXPECT_FALSE(screen->arrows[0]->isVisible());
    EXPECT_EQ(screen->harvested[carrot]->getTag(), Screen::kInBasket);
}

}  // namespace
