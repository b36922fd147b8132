// Next and Previous: the swap flight, the wrap-around, and a spelling under
// way dropped uncounted with its letters, the new name spelled 1.25 s after
// the press.

#include "platform/base/random.h"
#include "spelling_fixture.h"

namespace {

class SpellingSwap : public SpellingTest {
protected:
    // Next or Previous once the screen takes them again.
    void swapWhenFree(eng::MenuItemSprite* button) {
        ASSERT_TRUE(game.runUntil([this] { return screen->freeze == 0; }));
        pressButton(button);
        ASSERT_EQ(screen->freeze, 1);
    }
};

// Pressed while a letter flies, while the read-out waits, and during the
// read-out's tap animation (before the idle animation that would count it).
TEST_F(SpellingSwap, NextDuringASpellingDropsItUncountedAndSpellsTheNextName) {
    struct Case {
        const char* moment;
        double at;
    };
    const Case cases[] = {{"a letter in flight", 5.0}, {"the read-out pending", 17.4}, {"the read-out playing", 18.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moment);
        eng::Random::scriptInts({1});
        ASSERT_NE(open(), nullptr);
        ASSERT_EQ(screen->tapSound, 1);
        runTo(c.at);
        ASSERT_FALSE(screen->letters.empty());
        ASSERT_EQ(screen->completions, 0);
        eng::Random::scriptInts({3});
        pressButton(screen->buttonNext);
        const double pressed = sinceOpened();
        EXPECT_EQ(played("sfx/touch"), 1);
        EXPECT_EQ(screen->freeze, 1);
        EXPECT_EQ(screen->busy, 0);
        EXPECT_EQ(screen->tapSound, 3) << "drawn anew";
        EXPECT_EQ(screen->current, 1);
        EXPECT_EQ(screen->nameLabel->getString(), "");
        for (const eng::Ptr<eng::LabelLetter>& letter : screen->letters) {
            EXPECT_EQ(letter->getParent(), nullptr) << "off the label";
            EXPECT_FALSE(letter->isCurrent());
            EXPECT_EQ(letter->drawnColor().a, 0) << "no longer drawn";
            EXPECT_EQ(letter->getNumberOfRunningActions(), 0u);
        }
        // The outgoing vegetable on the spare, the incoming one hidden at its start.
        EXPECT_TRUE(screen->spare->isVisible());
        EXPECT_EQ(screen->spare->getJsonFile(), "spine/BawangMerah.json");
        EXPECT_EQ(screen->spare->getCurrent(0)->getAnimationName(), "IdleBawangMerah");
        EXPECT_FALSE(screen->sayur->isVisible());
        EXPECT_EQ(screen->sayur->getJsonFile(), "spine/BawangPutih.json");
        EXPECT_FLOAT_EQ(screen->sayur->getDataScale(), 0.85f);
        EXPECT_EQ(screen->sayur->getCurrent(0)->getAnimationName(), "IdleBawangPutih");
        EXPECT_GE(screen->sayur->poseCalls().slotsToSetupPose, 1);

        // Mid-flight: the outgoing one heads for Previous, the incoming one comes from Next.
        runTo(pressed + 0.4);
        EXPECT_LT(screen->spare->getPositionX(), 512);
        EXPECT_LT(screen->spare->getScale(), 0.5f);
        EXPECT_TRUE(screen->sayur->isVisible());
        EXPECT_GT(screen->sayur->getPositionX(), 512);
        tapVegetable();
        EXPECT_EQ(records::played("sfx/buah3"), 0) << "taps do nothing during the swap";

        runTo(pressed + 0.75 + kFrame);
        EXPECT_EQ(screen->freeze, 0);
        EXPECT_EQ(screen->sayur->getPosition(), eng::Vec2(512, 284));
        EXPECT_FLOAT_EQ(screen->sayur->getScale(), 1);
        EXPECT_FALSE(screen->spare->isVisible());
        EXPECT_EQ(screen->spare->getPosition(), eng::Vec2(512, 284));
        EXPECT_FLOAT_EQ(screen->spare->getScale(), 1);

        runTo(pressed + 1.25 + 0.65 + kFrame);
        EXPECT_EQ(screen->nameLabel->getString(), "BAWANG PUTIH");
        ASSERT_EQ(screen->letters.size(), 1u);
        EXPECT_EQ(lettersOnLabel(*screen->nameLabel), "B");
        std::vector<records::Played> after;
        for (const records::Played& p : spellingSounds()) {
            if (p.at > pressed) after.push_back(p);
        }
        ASSERT_EQ(after.size(), 1u) << "nothing of the dropped spelling";
        EXPECT_EQ(after[0].sound, "sfx/huruf_b");
        EXPECT_NEAR(after[0].at, pressed + 1.9, 2 * kFrame);
        runTo(pressed + 3);
        EXPECT_EQ(screen->completions, 0);
        EXPECT_EQ(screen->finished, 0);
    }
}

TEST_F(SpellingSwap, PreviousFromTheFirstNameWrapsToTheLastAndNextFromTheLastWrapsBack) {
    ASSERT_NE(open(), nullptr);
    swapWhenFree(screen->buttonPrevious);
    const double pressed = sinceOpened();
    EXPECT_EQ(screen->current, 20);
    EXPECT_EQ(screen->sayur->getJsonFile(), "spine/Wortel.json");
    // The mirror image: out towards Next, in from Previous.
    runTo(pressed + 0.4);
    EXPECT_GT(screen->spare->getPositionX(), 512);
    EXPECT_LT(screen->sayur->getPositionX(), 512);
    runTo(pressed + 1.25 + kFrame);
    EXPECT_EQ(screen->nameLabel->getString(), "WORTEL");

    swapWhenFree(screen->buttonNext);
    EXPECT_EQ(screen->current, 0);
    EXPECT_EQ(screen->sayur->getJsonFile(), "spine/BawangMerah.json");
    EXPECT_EQ(screen->spare->getJsonFile(), "spine/Wortel.json");
    runTo(sinceOpened() + 1.25);
    EXPECT_EQ(screen->nameLabel->getString(), "BAWANG MERAH");
}

// Display names that are not the vegetables' own words, and the letter colour each settles on.
TEST_F(SpellingSwap, EachVegetableSpellsItsOwnNameInItsOwnColour) {
    struct Case {
        int presses;  // of Next from the first vegetable
        const char* skeleton;
        const char* name;
        eng::Color3B colour;
    };
    const Case cases[] = {
        {8, "spine/Kacang.json", "KACANG TANAH", {246, 128, 80}},
        {10, "spine/Kubis.json", "KOLBIS", {194, 248, 128}},
        {18, "spine/Timun.json", "MENTIMUN", {0, 164, 83}},
    };
    ASSERT_NE(open(), nullptr);
    int presses = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (; presses < c.presses; ++presses) swapWhenFree(screen->buttonNext);
        EXPECT_EQ(screen->sayur->getJsonFile(), c.skeleton);
        runTo(sinceOpened() + 1.25 + 0.8 + kFrame);  // the first letter has landed and settled
        EXPECT_EQ(screen->nameLabel->getString(), c.name);
        ASSERT_EQ(screen->letters.size(), 1u);
        EXPECT_EQ(screen->letters[0]->getColor(), c.colour);
    }
}

}  // namespace
