// Faults mended on the learn-the-names screen: a vegetable taken while it
// still jumps returns to its own home; the first leave wins; only the touch
// that took a tool drops it, and a cancelled drag delivers nothing.

#include "learn_names_fixture.h"
#include "screens/scene_pilih_belajar.h"

namespace {

using Screen = SceneBelajarSayur;

TEST_F(LearnNamesTest, AVegetableTakenWhileItsPopStillJumpsReturnsToItsOwnHome) {
    ASSERT_NE(open(), nullptr);
    game.runSeconds(kOpening + 0.05);
    ASSERT_EQ(screen->freeze, 0);
    // The last to pop (at 5.0 s) is still in the air for 0.6 s.
    int jumping = -1;
    for (int i = 0; i < Screen::kVegetables; ++i) {
        if (screen->sayur[i]->getPositionY() > Screen::homeOf(i).y + 5) jumping = i;
    }
    ASSERT_GE(jumping, 0);
    tapVegetable(jumping);
    ASSERT_EQ(screen->freeze, 1);
    ASSERT_TRUE(untilFree());
    game.runSeconds(0.1);
    EXPECT_EQ(screen->sayur[jumping]->getPosition(), Screen::homeOf(jumping));
}

TEST_F(LearnNamesTest, TheBackButtonAndTheBackKeyInOneFrameBuildOneSelector) {
    ASSERT_NE(openAndSettle(), nullptr);
    eng::clearHostCallLog();
    const size_t transitionsBefore = transitions();
    const eng::Vec2 back = window(screen->buttonBack->getPosition());
    game.press(back);
    game.step();
    game.release(back);
    game.key(eng::kKeyBack);
    game.step();
    game.key(eng::kKeyBack);
    game.runSeconds(0.5);
    EXPECT_EQ(game.screenClassName(), "ScenePilihBelajar");
    EXPECT_EQ(hostCallCount("FirebaseWrapper.logScreen"), 1);
    EXPECT_EQ(played("sfx/touch"), 1);
    EXPECT_EQ(transitions(), transitionsBefore + 1);
}

TEST_F(LearnNamesTest, ACancelledDragOverAVegetableSendsTheToolHomeAndDeliversNothing) {
    ASSERT_NE(openAndSettle(), nullptr);
    for (eng::Sprite* tool : {screen->can, screen->shovel}) {
        SCOPED_TRACE(tool == screen->can ? "can" : "shovel");
        eng::AudioEngine::clearCallLog();
        const eng::Vec2 home = tool->getPosition();
        const eng::Vec2 over = centreOf(screen->sayur[4]);
        pressAt(centreOf(tool));
        moveTo(over);
        game.cancel(window(over));
        game.step();
        EXPECT_FALSE(screen->canHeld() || screen->shovelHeld());
        EXPECT_EQ(screen->freeze, 1);
        ASSERT_TRUE(untilFree(60));
        EXPECT_EQ(tool->getPosition(), home);
        EXPECT_FLOAT_EQ(tool->getScale(), 0.75f);
        EXPECT_EQ(screen->watered, 0);
        EXPECT_EQ(screen->sayur[4]->getLocalZOrder(), 1);
        EXPECT_EQ(played("sfx/siram") + played("sfx/buang") + played("sfx/drag"), 0);

        // The next touch carries nothing: moving and lifting it leave the tool at home.
        pressAt({1000, 430});
        moveTo(over);
        releaseAt(over);
        EXPECT_EQ(tool->getPosition(), home);
        EXPECT_EQ(screen->freeze, 0);
    }
    EXPECT_EQ(screen->count, 0);
}

}  // namespace
