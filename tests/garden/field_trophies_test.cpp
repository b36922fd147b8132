// A full field of one vegetable earns that vegetable's trophy when its last
// plot ripens under the can, which is then taken from the child.

#include "garden_fixture.h"

namespace {

struct Field {
    int seed;
    int trophy;
};

class FieldTrophyTest : public GardenTest {
protected:
    // Seven plots ripe with `seven`, the last (plot 7) growing with `last` and watered until ripe.
    void ripenField(int seven, int last) {
        for (int k = 0; k < Screen::kPlots - 1; ++k) ripenWithoutCan(k, seven);
        EXPECT_EQ(screen->trophyShowing, 0) << "seven plots are no full field";
        sowAndWaitForGrowth(7, last);
        waterWhileHeld(7, kWateringToRipen - 0.5);
        ASSERT_TRUE(game.runUntil([&] { return stateOf(7) == State::Ripe; }, 90));
    }
};

TEST_F(FieldTrophyTest, EightRipePlotsOfOneVegetableEarnItsTrophyOnceAndTakeTheCanHome) {
    for (const Field field : {Field{0, 9}, Field{1, 10}, Field{2, 11}}) {
        SCOPED_TRACE(field.trophy);
        ASSERT_NE(openAndSettle(Visit::Normal), nullptr);
        ripenField(field.seed, field.seed);
        EXPECT_EQ(stored("statusTrophy" + std::to_string(field.trophy)), 1);
        EXPECT_EQ(CustomVar::statusTrophy[field.trophy], 1);
        game.step();
        EXPECT_TRUE(showsTrophy(field.trophy)) << "at once";
        EXPECT_EQ(screen->trophyShowing, 1);
        EXPECT_FALSE(screen->canHeld());
        EXPECT_EQ(screen->freeze, 1);
        game.runSeconds(0.55);
        EXPECT_EQ(screen->can->getPosition(), eng::Vec2(279, 189));
        EXPECT_EQ(screen->freeze, 0);
        releaseAt(canOver(7));
        EXPECT_EQ(screen->can->getPosition(), eng::Vec2(279, 189)) << "the finger no longer has it";
        game.runSeconds(6.25);
        EXPECT_EQ(screen->trophyShowing, 0);
        for (int later = field.trophy + 1; later <= 11; ++later) {
            EXPECT_EQ(stored("statusTrophy" + std::to_string(later)), -1) << later;
        }
    }
    // The same field again earns nothing, and the can stays in the hand.
    ASSERT_NE(openAndSettle(Visit::Normal), nullptr);
    ripenField(1, 1);
    EXPECT_EQ(screen->trophyShowing, 0);
    EXPECT_TRUE(screen->canHeld());
}

TEST_F(FieldTrophyTest, AMixedFieldOrAFieldWithAPlotInTheBasketEarnsNothing) {
    ASSERT_NE(openAndSettle(Visit::Normal), nullptr);
    ripenField(0, 2);
    EXPECT_EQ(screen->trophyShowing, 0);
    EXPECT_TRUE(screen->canHeld());
    releaseAt(canOver(7));
    ASSERT_TRUE(untilFree());

    // Seven carrots, one of them in the basket and its plot sown again with a carrot.
    ASSERT_NE(openAndSettle(Visit::Normal), nullptr);
    for (int k = 0; k < Screen::kPlots - 1; ++k) ripenWithoutCan(k, 0);
    dragNode(screen->harvested[harvest(0)], inBasket());
    game.runSeconds(8);  // trophy 12's popup
    ASSERT_EQ(stateOf(0), State::Empty);
    sowAndWaitForGrowth(7, 0);
    waterWhileHeld(7, kWateringToRipen + 0.5);
    ASSERT_EQ(stateOf(7), State::Ripe);
    EXPECT_EQ(stored("statusTrophy9"), -1);
    EXPECT_EQ(screen->trophyShowing, 0);
}

}  // namespace
