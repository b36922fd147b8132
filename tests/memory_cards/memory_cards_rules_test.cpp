// The memory game's rules that its own tables and taps must keep: a level is
// dealt only from data that makes whole, different pairs on a grid centred in
// the frame, and a tap where two face-down cards overlap turns one of them.

#include "memory_cards_fixture.h"

namespace {

using Screen = SceneBermain1TebakGambar;
using Level = Screen::Level;

TEST(MemoryCardsLevels, EveryLevelOfTheGamePlaysAndBrokenLevelsSayWhy) {
    for (const Level& level : Screen::kLevels) {
        EXPECT_EQ(Screen::levelProblem(level), nullptr) << level.cards << " cards";
    }
    struct Case {
        Level level;
        const char* problem;
    };
    const Case cases[] = {
        {{5, 2, 5, 1, 223, 65.5f, 384}, "its cards do not make its pairs"},
        {{0, 0, 1, 1, 223, 512, 384}, "its cards do not make its pairs"},
        {{44, 22, 11, 0.5f, 80, 112, 424}, "it has more pairs than vegetables"},
        {{6, 3, 4, 1, 223, 177.5f, 495.5f}, "its cards do not fill whole rows"},
        {{4, 2, 0, 1, 223, 400.5f, 495.5f}, "its cards do not fill whole rows"},
        {{4, 2, 2, 0, 223, 400.5f, 495.5f}, "its cards have no size"},
        {{4, 2, 2, 1, 0, 512, 384}, "its cards have no size"},
        {{4, 2, 2, 1, 223, 400, 495.5f}, "its grid is not centred on the frame"},
        {{4, 2, 2, 1, 223, 400.5f, 384}, "its grid is not centred on the frame"},
        {{18, 9, 6, 1, 223, -45.5f, 607}, "its grid reaches outside the frame"},
        {{8, 4, 2, 1, 300, 362, 834}, "its grid reaches outside the frame"},
    };
    for (const Case& c : cases) {
        const char* problem = Screen::levelProblem(c.level);
        ASSERT_NE(problem, nullptr) << c.problem;
        EXPECT_STREQ(problem, c.problem);
    }
}

// Fault: a tap acted on every face-down card whose box held the point, so
// overlapping cards turned together and were taken as first and second card.
TEST_F(MemoryCardsTest, ATapWhereTwoFaceDownCardsOverlapTurnsOnlyTheFirstInDealingOrder) {
    ASSERT_NE(openAndDeal(), nullptr);
    // Card 3, added last and drawn on top, over most of card 0.
    eng::Sprite* top = screen->cards[3];
    top->setPosition(screen->cards[0]->getPosition() + eng::Vec2(20, -20));
    eng::AudioEngine::clearCallLog();
    tapCard(0);
    ASSERT_TRUE(untilFree());
    game.runSeconds(1);
    EXPECT_EQ(screen->firstCard, 0);
    EXPECT_EQ(screen->secondCard, Screen::kNoSecondCard) << "no comparison";
    EXPECT_TRUE(faceUp(screen->cards[0]));
    EXPECT_FALSE(faceUp(top));
    EXPECT_EQ(records::played("sfx/kartu"), 1);
    EXPECT_EQ(records::played("sfx/fail") + records::played("sfx/cringShort"), 0);

    // The face-up card is passed over: the same point now turns the card under it.
    tapCard(0);
    game.runSeconds(0.6);  // turned, and compared with card 0
    EXPECT_TRUE(faceUp(top));
    EXPECT_EQ(records::played("sfx/kartu"), 2);
    EXPECT_EQ(records::played("sfx/fail") + records::played("sfx/cringShort"), 1) << "one comparison";
}

}  // namespace
