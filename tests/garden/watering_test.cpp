// The watering can: its invisible probes, the pour over a growing plot, the
// growth that counts only while it pours, and the ripening.

#include <algorithm>

#include "core/tarvo_audio.h"
#include "garden_fixture.h"

namespace {

std::vector<eng::AudioCall> stops() { return records::audioCalls({eng::AudioOp::StopEffect}); }

int visibleDrops(const eng::Node& can) {
    int drops = 0;
    for (const eng::Ptr<eng::Node>& child : can.getChildren()) {
        const auto* sprite = dynamic_cast<const eng::Sprite*>(child.get());
        drops += sprite && sprite->getPictureName() == "SceneBermain5AyoBerkebun/PartikelAir.png" &&
                 sprite->getOpacity() == 255;
    }
    return drops;
}

TEST_F(GardenTest, ACoveredPlotGrowsOnlyWhileTheCanPoursOverItAndRipensAfterItsStages) {
    ASSERT_NE(openAndSettle(Visit::Normal), nullptr);
    sowAndWaitForGrowth(4, 0);
    sowAndWaitForGrowth(5, 1);
    eng::AudioEngine::clearCallLog();

    // Over plot 4 the can tilts and pours with its looped sound and falling drops.
    waterWhileHeld(4, 0.3);
    EXPECT_TRUE(screen->canHeld());
    EXPECT_FLOAT_EQ(screen->plots[4]->getTimeScale(), 0.2f);
    EXPECT_FLOAT_EQ(screen->plots[5]->getTimeScale(), 0);
    EXPECT_EQ(screen->pouring, 1);
    EXPECT_EQ(screen->can->getOpacity(), 0);
    EXPECT_TRUE(screen->tiltedCan->isVisible());
    const std::vector<records::Played> pours = records::effectsPlayed();
    ASSERT_EQ(pours.size(), 2u);
    EXPECT_EQ(pours[1].sound, "sfx/siram");
    EXPECT_TRUE(pours[1].loop);
    EXPECT_GE(visibleDrops(*screen->can), 6);

    // On to plot 5: both grow while one is hit; away from both, both pause and the pour ends.
    game.runSeconds(5.7);  // 6 s on plot 4
    moveTo(canOver(5));
    EXPECT_FLOAT_EQ(screen->plots[4]->getTimeScale(), 0.2f);
    EXPECT_FLOAT_EQ(screen->plots[5]->getTimeScale(), 0.2f);
    EXPECT_EQ(played("sfx/siram"), 1) << "one pour goes on";
    game.runSeconds(4);
    moveTo(kNowhere);
    EXPECT_FLOAT_EQ(screen->plots[4]->getTimeScale(), 0);
    EXPECT_FLOAT_EQ(screen->plots[5]->getTimeScale(), 0);
    EXPECT_EQ(screen->pouring, 0);
    EXPECT_EQ(screen->can->getOpacity(), 255);
    EXPECT_FALSE(screen->tiltedCan->isVisible());
    ASSERT_EQ(stops().size(), 1u);
    EXPECT_EQ(stops()[0].id, records::audioCalls({eng::AudioOp::PlayEffect})[1].id);
    game.runSeconds(0.5);
    EXPECT_EQ(visibleDrops(*screen->can), 0) << "the last drops fell and went";
    game.runSeconds(20);
    EXPECT_EQ(stateOf(4), State::Growing) << "10 s of the 16 s plot 4 needs";

    // Letting go of the can stops every growth at once; the growth done stays.
    moveTo(canOver(4));
    game.runSeconds(3);
    releaseAt(canOver(4));
    EXPECT_FLOAT_EQ(screen->plots[4]->getTimeScale(), 0);
    EXPECT_EQ(screen->pouring, 0);
    ASSERT_TRUE(untilFree());
    EXPECT_EQ(screen->can->getPosition(), eng::Vec2(279, 189));
    EXPECT_FLOAT_EQ(screen->canShadow->getScale(), 1);
    game.runSeconds(10);
    EXPECT_EQ(stateOf(4), State::Growing);

    // Plot 4 ripens about 3 s later; the pour stops and the can stays in the hand.
    waterWhileHeld(4, 2.5);
    EXPECT_EQ(stateOf(4), State::Growing);
    ASSERT_TRUE(game.runUntil([&] { return stateOf(4) == State::Ripe; }, 60));
    EXPECT_FLOAT_EQ(screen->plots[4]->getTimeScale(), 0.85f);
    EXPECT_EQ(animationOf(screen->plots[4]), "AyoBerkebunWortelStep4Idle");
    EXPECT_EQ(screen->pouring, 0);
    EXPECT_FALSE(screen->tiltedCan->isVisible());
    EXPECT_TRUE(screen->canHeld());
    EXPECT_EQ(screen->freeze, 0);

    // For 0.5 s no plot can be watered; then plot 5 can.
    moveTo(canOver(5));
    EXPECT_EQ(screen->pouring, 0);
    EXPECT_FLOAT_EQ(screen->plots[5]->getTimeScale(), 0);
    game.runSeconds(0.5);
    moveTo(canOver(5) + eng::Vec2{1, 0});
    EXPECT_EQ(screen->pouring, 1);
    EXPECT_FLOAT_EQ(screen->plots[5]->getTimeScale(), 0.2f);
    EXPECT_FLOAT_EQ(screen->plots[4]->getTimeScale(), 0.85f) << "a ripe plot is not watered";
}

// Only a pour under way is stopped, once, by its own id; a silent pour stops nothing.
TEST_F(GardenTest, TheCanStopsOnlyARealPourAndForgetsItsId) {
    ASSERT_NE(openAndSettle(Visit::Normal), nullptr);
    sowAndWaitForGrowth(0, 2);
    eng::AudioEngine::clearCallLog();

    // Carried about and let go without pouring: nothing to stop.
    pressAt(centreOf(screen->can));
    moveTo(kNowhere);
    moveTo(canOver(3));  // an empty plot
    releaseAt(canOver(3));
    EXPECT_TRUE(stops().empty());
    ASSERT_TRUE(untilFree());

    // A pour, ended by a move away, then more moves away and the release: one stop.
    waterWhileHeld(0, 1);
    ASSERT_EQ(screen->pouring, 1);
    const eng::AudioId pour = records::audioCalls({eng::AudioOp::PlayEffect}).back().id;
    moveTo(kNowhere);
    moveTo(kNowhere + eng::Vec2{5, 0});
    releaseAt(kNowhere);
    ASSERT_EQ(stops().size(), 1u);
    EXPECT_EQ(stops()[0].id, pour);
    ASSERT_TRUE(untilFree());

    // A pour ended by the release: one more stop.
    waterWhileHeld(0, 1);
    releaseAt(canOver(0));
    ASSERT_EQ(stops().size(), 2u);
    EXPECT_NE(stops()[1].id, pour);
    ASSERT_TRUE(untilFree());

    // With effects off a pour has no sound, so it ends with nothing stopped.
    TarvoAudio::setEffectEnabled(false);
    eng::AudioEngine::clearCallLog();
    waterWhileHeld(0, 1);
    ASSERT_EQ(screen->pouring, 1);
    moveTo(kNowhere);
    releaseAt(kNowhere);
    EXPECT_TRUE(stops().empty());
}

}  // namespace
