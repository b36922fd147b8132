// The garden's plots on the simulated clock: the opening, what the shovel and
// a seed do on each state, the harvest and the basket with its trophy.

#include "garden_fixture.h"

namespace {

// Checks the still picture right after opening first, then lets the clock run past the 1.75 s
// freeze. The tap on the shovel has to come before any time passes, because it must fall inside
// the freeze.
TEST_F(GardenTest, OpensWithEightEmptyPlotsAndItsToolsCountsTheUseAndFreesTouchesAfterTheOpening) {
    ASSERT_NE(open(Visit::Normal), nullptr);
    // The whole list is compared, so a second host call of any kind during the opening would fail
    // here too.
    EXPECT_EQ(hostCalls(), std::vector<std::string>{"FirebaseWrapper.logScreen"});
    EXPECT_EQ(stored("jumlahPemakaian6"), 1);
    EXPECT_FALSE(eng::KeyValueStore::shared().getString("dates6", "").empty());
    for (int k = 0; k < Screen::kPlots; ++k) {
        EXPECT_EQ(stateOf(k), State::Empty) << k;
        EXPECT_EQ(screen->plotVegetable[k], -1) << k;
        EXPECT_EQ(animationOf(screen->plots[k]), "AyoBerkebunKosong") << k;
        EXPECT_EQ(screen->plots[k]->getLocalZOrder(), 2) << k;
    }
    EXPECT_EQ(Screen::plotAt(0), eng::Vec2(240, 564));
    EXPECT_EQ(Screen::plotAt(7), eng::Vec2(780, 404));
    EXPECT_EQ(screen->seeds[2]->getPosition(), eng::Vec2(930, 188));
    EXPECT_EQ(screen->can->getPosition(), eng::Vec2(279, 189));
    EXPECT_FALSE(screen->tiltedCan->isVisible());
    EXPECT_FLOAT_EQ(screen->tiltedCan->getRotation(), -58);
    // The two buttons shift by the same margin in opposite directions: back to the left, help to
    // the right.
    EXPECT_EQ(screen->buttonBack->getPosition(), eng::Vec2(71.0f - CustomVar::jarakX, 707));
    EXPECT_EQ(screen->buttonHelp->getPosition(), eng::Vec2(953.0f + CustomVar::jarakX, 707));
    EXPECT_TRUE(screen->buttonHelp->isVisible());
    EXPECT_FLOAT_EQ(screen->spotlight->getScale(), 0) << "no guide in a normal visit";
    EXPECT_NE(screen->nativeAdBoard().board, nullptr);

    // Frozen for 1.75 s; the probes fall from the can from the start.
    tapAt(centreOf(screen->shovel));
    game.runSeconds(0.5);
    EXPECT_EQ(played("sfx/dragAlat"), 0);
    EXPECT_FALSE(screen->probes.empty());
    for (const eng::Sprite* probe : screen->probes) EXPECT_EQ(probe->getOpacity(), 0);
    // 0.5 s and 1.3 s make 1.8 s, just past the end of the freeze.
    game.runSeconds(1.3);
    EXPECT_EQ(screen->freeze, 0);
    // Probes keep falling while the can rests, so without removal the list would grow for as long
    // as the screen is open.
    EXPECT_LE(screen->probes.size(), 30u) << "fallen probes are removed";
}

using State = garden::PlotState;

// One drop of a tool on a plot. A null sound marks a drop that is refused: the animation is then
// null as well, and `after` equals `before`.
struct DropCase {
    State before;
    bool seed;  // seed 1 (cabbage), else the shovel
    State after;
    const char* sound;
    const char* animation;
};

// Crosses the seven states with both tools, 14 rows, of which three take the tool: shovel on
// Empty, seed on Dug, shovel on Planted. The state is forced on the plot instead of being played
// through, so each row stands alone on a newly opened screen.
TEST_F(GardenTest, ToolsActOnlyOnTheStatesThatTakeThem) {
    const DropCase cases[] = {
        {State::Empty, false, State::Dug, "sfx/gali", "AyoBerkebunSekop"},
        {State::Empty, true, State::Empty, nullptr, nullptr},
        {State::Dug, false, State::Dug, nullptr, nullptr},
        {State::Dug, true, State::Planted, "sfx/tanam", "AyoBerkebunTanamKubis"},
        {State::Planted, false, State::Covered, "sfx/gali", "AyoBerkebunTanamKubisTutup"},
        {State::Planted, true, State::Planted, nullptr, nullptr},
        {State::Covered, false, State::Covered, nullptr, nullptr},
        {State::Covered, true, State::Covered, nullptr, nullptr},
        {State::Growing, false, State::Growing, nullptr, nullptr},
        {State::Growing, true, State::Growing, nullptr, nullptr},
        {State::Ripe, false, State::Ripe, nullptr, nullptr},
        {State::Ripe, true, State::Ripe, nullptr, nullptr},
        {State::Harvesting, false, State::Harvesting, nullptr, nullptr},
        {State::Harvesting, true, State::Harvesting, nullptr, nullptr},
    };
    constexpr int kPlot = 6;
    for (const DropCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "state " << static_cast<int>(c.before) << (c.seed ? " seed" : " shovel"));
        ASSERT_NE(openAndSettle(Visit::Normal), nullptr);
        // The plot's state lives in its node tag, so writing the tag is enough. The animation does
        // not follow, which is why a refused drop is compared with the animation read below and
        // not with one that suits the state.
        screen->plots[kPlot]->setTag(static_cast<int>(c.before));
        // The covering animation is named after the vegetable, so a planted plot needs one: 1
        // gives "AyoBerkebunTanamKubisTutup".
        if (c.before == State::Planted) screen->plotVegetable[kPlot] = 1;
        eng::Sprite* tool = c.seed ? screen->seeds[1] : screen->shovel;
        const eng::Vec2 home = tool->getPosition();
        const std::string before = animationOf(screen->plots[kPlot]);
        // Drops the sounds of the opening and of earlier rows, so the counts below belong to this
        // drag alone.
        eng::AudioEngine::clearCallLog();
        dragNode(tool, onPlot(kPlot));
        EXPECT_EQ(stateOf(kPlot), c.after);
        const std::vector<std::string> sounds = effects();
        EXPECT_EQ(sounds.size(), c.sound ? 2u : 1u) << "the drag, and the drop's sound when it takes";
        if (c.sound) {
            EXPECT_EQ(played(c.sound), 1);
            EXPECT_EQ(animationOf(screen->plots[kPlot]), c.animation);
            EXPECT_FALSE(tool->isVisible());
            // Groups as (seed or Planted) ? 1 : -1. Planting sets the vegetable and covering keeps
            // it, while digging an empty plot leaves -1.
            EXPECT_EQ(screen->plotVegetable[kPlot], c.seed || c.before == State::Planted ? 1 : -1);
        } else {
            EXPECT_EQ(animationOf(screen->plots[kPlot]), before);
            game.runSeconds(0.55);
            EXPECT_EQ(tool->getPosition(), home) << "flies home in 0.5 s";
        }
        EXPECT_EQ(screen->buttonHelp->isVisible(), !(c.sound && !c.seed)) << "a dig or cover hides help";
        // Taken or refused, the tool must end up in the same resting state, so both branches share
        // the checks that follow.
        ASSERT_TRUE(untilFree());
        EXPECT_EQ(tool->getPosition(), home);
        EXPECT_TRUE(tool->isVisible());
        EXPECT_FLOAT_EQ(tool->getScale(), 1);
        EXPECT_EQ(tool->getLocalZOrder(), 1);
        for (int k = 0; k < Screen::kPlots; ++k) {
            if (k != kPlot) {
                EXPECT_EQ(stateOf(k), State::Empty) << k;
            }
        }
    }
}

// Follows plot 1 through three waits of different length: 2.75 s after the dig, 0.5 s after the
// seed, 3 s after the cover. Each is probed close to its end, so a changed delay shows up here.
TEST_F(GardenTest, ADugPlantedAndCoveredPlotIsSetUpToGrowThreeSecondsLaterAndWaitsForWater) {
    ASSERT_NE(openAndSettle(Visit::Normal), nullptr);
    dragNode(screen->shovel, onPlot(1));
    EXPECT_EQ(screen->freeze, 1);
    game.runSeconds(2.7);
    EXPECT_FLOAT_EQ(screen->shovel->getScale(), 0) << "back after 2.75 s";
    EXPECT_EQ(screen->freeze, 1);
    ASSERT_TRUE(untilFree(60));
    EXPECT_FLOAT_EQ(screen->shovelShadow->getScale(), 1);
    dragNode(screen->seeds[2], onPlot(1));
    game.runSeconds(0.55);
    EXPECT_EQ(screen->freeze, 0) << "a planted seed is back after 0.5 s";
    EXPECT_EQ(screen->seeds[2]->getPosition(), eng::Vec2(930, 188));
    dragNode(screen->shovel, onPlot(1));
    EXPECT_EQ(animationOf(screen->plots[1]), "AyoBerkebunTanamLabuTutup");
    // 2.9 s is just short of the 3 s set-up and the next 0.2 s passes it, which brackets the
    // change to Growing.
    game.runSeconds(2.9);
    EXPECT_EQ(stateOf(1), State::Covered);
    game.runSeconds(0.2);
    EXPECT_EQ(stateOf(1), State::Growing);
    EXPECT_EQ(screen->plots[1]->getJsonFile(), "spine/BerkebunLabu.json");
    EXPECT_EQ(animationOf(screen->plots[1]), "AyoBerkebunLabuStep0to1");
    // All stages up to the ripe idle are queued at once. Only the time scale of 0 holds them back,
    // so 30 s of clock time move nothing.
    ASSERT_EQ(screen->plots[1]->getQueue(0).size(), 4u);
    EXPECT_EQ(screen->plots[1]->getQueue(0).back()->getAnimationName(), "AyoBerkebunLabuStep4Idle");
    EXPECT_FLOAT_EQ(screen->plots[1]->getTimeScale(), 0);
    game.runSeconds(30);
    EXPECT_EQ(stateOf(1), State::Growing) << "nothing grows without water";
}

// Each vegetable comes out of its own plot as itself (the plot's vegetable is captured before it is cleared).
TEST_F(GardenTest, AHarvestPullsOutThePlotsOwnVegetableAndKeepsThePlotUntilItLiesInTheBasket) {
    ASSERT_NE(openAndSettle(Visit::Normal), nullptr);
    const char* names[] = {"Wortel", "Kubis", "Labu"};
    // Seed k goes on plot k, and all three are ripe before the first harvest, so a vegetable taken
    // from the wrong plot would show in the names.
    for (int seed = 0; seed < 3; ++seed) ripenWithoutCan(seed, seed);
    for (int seed = 0; seed < 3; ++seed) {
        SCOPED_TRACE(names[seed]);
        eng::AudioEngine::clearCallLog();
        tapAt(Screen::plotAt(seed));
        EXPECT_EQ(stateOf(seed), State::Harvesting);
        EXPECT_EQ(animationOf(screen->plots[seed]), std::string("AyoBerkebun") + names[seed] + "Step4Ambil");
        EXPECT_EQ(screen->freeze, 1);
        game.runSeconds(0.55);
        EXPECT_EQ(screen->freeze, 0);
        EXPECT_EQ(stateOf(seed), State::Harvesting) << "the soil is back, the plot still taken";
        EXPECT_EQ(screen->plots[seed]->getJsonFile(), "spine/BerkebunTanah.json");
        EXPECT_EQ(animationOf(screen->plots[seed]), "AyoBerkebunKosong");
        EXPECT_EQ(screen->plotVegetable[seed], -1);
        EXPECT_EQ(played("sfx/drag"), 1);
        // A harvest appends to the list, so the newest vegetable is the last one.
        const eng::SkeletonAnimation* picked = screen->harvested.back();
        EXPECT_EQ(picked->getJsonFile(), std::string("spine/") + names[seed] + ".json");
        EXPECT_EQ(animationOf(picked), std::string("Polos") + names[seed]);
        EXPECT_FLOAT_EQ(picked->getDataScale(), 0.25f);
        EXPECT_EQ(picked->getTag(), seed);
        // It appears 30 below the plot's point: for plot 0 at (240, 564) that is (240, 534).
        EXPECT_EQ(picked->getPosition(), Screen::plotAt(seed) - eng::Vec2(0, 30));
        EXPECT_EQ(picked->getLocalZOrder(), 5);
        game.runSeconds(1);
        EXPECT_FLOAT_EQ(picked->getScale(), 1);
    }
    // The shovel cannot dig a harvested plot.
    dragNode(screen->shovel, onPlot(0));
    EXPECT_EQ(stateOf(0), State::Harvesting);
    // The refused shovel has to fly home first, as touches are ignored while the screen is frozen.
    ASSERT_TRUE(untilFree());

    // Dropped beside the basket, the cabbage shrinks home to where it was picked up.
    eng::SkeletonAnimation* cabbage = screen->harvested[1];
    const eng::Vec2 pickedAt = cabbage->getPosition();
    dragNode(cabbage, kNowhere);
    EXPECT_EQ(screen->heldHarvest(), -1);
    game.runSeconds(0.6);
    EXPECT_EQ(cabbage->getPosition(), pickedAt);
    EXPECT_FLOAT_EQ(cabbage->getScale(), 1);
    EXPECT_EQ(stateOf(1), State::Harvesting);
    EXPECT_EQ(played("sfx/drop"), 0);
}

TEST_F(GardenTest, TheFirstVegetableEverInTheBasketFreesItsPlotPraisesAndEarnsTrophyTwelveOnce) {
    ASSERT_NE(openAndSettle(Visit::Normal), nullptr);
    // Plot and seed numbers differ on purpose: carrot 0 on plot 4, pumpkin 2 on plot 5. Freeing a
    // plot by the vegetable's number would fail below.
    ripenWithoutCan(4, 0);
    ripenWithoutCan(5, 2);
    const int carrot = harvest(4);
    const int pumpkin = harvest(5);
    game.runSeconds(1);
    eng::AudioEngine::clearCallLog();
    dragNode(screen->harvested[carrot], inBasket());
    // The plot is free as soon as the vegetable is let go over the basket, before it has landed.
    EXPECT_EQ(stateOf(4), State::Empty);
    EXPECT_EQ(screen->harvested[carrot]->getTag(), Screen::kInBasket);
    EXPECT_EQ(screen->freeze, 1);
    game.runSeconds(0.6);
    EXPECT_EQ(screen->harvested[carrot]->getLocalZOrder(), 2) << "between the basket's back and front";
    EXPECT_EQ(played("sfx/drop"), 0);
    // The landing sound falls between 0.6 s and 1.1 s after the drop, and the trophy is already
    // stored and showing by then.
    game.runSeconds(0.5);
    EXPECT_EQ(played("sfx/drop"), 1);
    EXPECT_EQ(stored("statusTrophy12"), 1);
    EXPECT_EQ(CustomVar::statusTrophy[12], 1);
    EXPECT_TRUE(showsTrophy(12));
    EXPECT_EQ(screen->trophyShowing, 1);
    // The landing point is checked as a window, not a spot: from 70 left to 50 right of the
    // basket's middle, and from 50 below it up to the middle.
    const eng::Rect basket = screen->basketBack->getBoundingBox();
    const eng::Vec2 landed = screen->harvested[carrot]->getPosition();
    EXPECT_GE(landed.x, basket.midX() - 70);
    EXPECT_LE(landed.x, basket.midX() + 50);
    EXPECT_GE(landed.y, basket.midY() - 50);
    EXPECT_LE(landed.y, basket.midY());

    // The popup blocks touches for 6.75 s; in the basket the carrot cannot be taken again.
    pressAt(centreOf(screen->harvested[pumpkin]));
    EXPECT_EQ(screen->heldHarvest(), -1);
    releaseAt(centreOf(screen->harvested[pumpkin]));
    // Nothing can be picked up until the popup has gone, so the carrot is only tried after this
    // wait. Otherwise the block, not its place in the basket, would explain the refusal.
    game.runSeconds(6.75);
    EXPECT_EQ(screen->trophyShowing, 0);
    pressAt(centreOf(screen->harvested[carrot]));
    EXPECT_EQ(screen->heldHarvest(), -1);
    releaseAt(centreOf(screen->harvested[carrot]));

    // The second drop praises again but earns nothing, in this visit or after a restart.
    eng::AudioEngine::clearCallLog();
    dragNode(screen->harvested[pumpkin], inBasket());
    game.runSeconds(1.1);
    EXPECT_EQ(played("sfx/drop"), 1);
    EXPECT_EQ(screen->trophyShowing, 0);
    // What was stored survives this restart, and that record is what keeps the trophy from being
    // earned again.
    freshProcess();
    ASSERT_NE(openAndSettle(Visit::Normal), nullptr);
    ripenWithoutCan(0, 1);
    // The inner harvest runs before the list is indexed, so the new vegetable is already in it.
    dragNode(screen->harvested[harvest(0)], inBasket());
    game.runSeconds(1.1);
    EXPECT_EQ(played("sfx/drop"), 1);
    EXPECT_FALSE(showsTrophy(12));
    EXPECT_EQ(screen->trophyShowing, 0);
}

}  // namespace
