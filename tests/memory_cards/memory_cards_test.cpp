// The memory game on the simulated clock: the opening and a deal, a whole
// game played perfectly from the seed's deals, a miss, the touches that do
// nothing, the end with trophy 2 once, play again and back.

#include <algorithm>
#include <set>

#include "memory_cards_fixture.h"
#include "platform/base/engine_time.h"
#include "platform/store/key_value_store.h"
#include "platform/system/url_opener.h"

namespace {

using Screen = SceneBermain1TebakGambar;
// A little more than one step of 1/60 s (0.0167), so a sound may fall one frame beside its nominal
// time.
constexpr double kClose = 0.02;

// Gives an empty string for a card without a skeleton or with nothing on track 0, so a wrong card
// fails a comparison instead of reading through null.
std::string animationOfCard(const eng::Node* card) {
    const auto* skeleton = card->getChildByTag<eng::SkeletonAnimation>(Screen::kSkeletonTag);
    if (skeleton == nullptr || skeleton->getCurrent(0) == nullptr) return {};
    return skeleton->getCurrent(0)->getAnimationName();
}

// Adds up the four praise voices, since a level may end with any of them; 1 means one praise in
// all, whichever it was.
int cheers() {
    int n = 0;
    for (const char* voice : {"sfx/bagus", "sfx/hebat", "sfx/pintar", "sfx/luar_biasa"}) n += records::played(voice);
    return n;
}

TEST_F(MemoryCardsTest, OpensFrozenCountsTheUseAndPreviewsTheFirstDealFaceUpForTwoSeconds) {
    // Taken before the game opens, as the zero point for the sound times at the end of the test.
    const double start = eng::EngineTime::now();
    ASSERT_NE(openGame(), nullptr);
    auto& store = eng::KeyValueStore::shared();
    EXPECT_EQ(store.getInt("jumlahPemakaian2", 0), 1);
    EXPECT_FALSE(store.getString("dates2", "").empty());
    EXPECT_EQ(screensLogged(), std::vector<std::string>{"SceneBermain1TebakGambar"});
    EXPECT_EQ(screen->freeze, 1);
    EXPECT_TRUE(screen->cards.empty());
    EXPECT_EQ(screen->buttonBack->getPosition(), eng::Vec2(70.0f - CustomVar::jarakX, 715));
    EXPECT_FALSE(screen->buttonLagi->isVisible());
    EXPECT_EQ(screen->nativeAdBoard().board->getParent(), screen);

    game.runSeconds(3.55);  // the deal at 3.5 s
    ASSERT_EQ(screen->cards.size(), 4u);
    EXPECT_EQ(screen->dealing, 1);
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(screen->cards[i]->getPosition(), Screen::placeOf(Screen::kLevels[0], static_cast<int>(i)));
    // Card 3 is the second column and second row of a two by two grid centred on (512, 384). Half
    // the spacing of 223 is 111.5, so x = 512 + 111.5 = 623.5 and y = 384 - 111.5 = 272.5.
    EXPECT_EQ(screen->cards[3]->getPosition(), eng::Vec2(623.5f, 272.5f));
    game.runSeconds(0.7);  // 4.25 s: every card face up with its vegetable idling
    for (const eng::Sprite* card : screen->cards) {
        ASSERT_TRUE(faceUp(card));
        EXPECT_EQ(animationOfCard(card), "Idle" + screen->names[static_cast<size_t>(Screen::vegetableOf(card))]);
    }
    // The preview opens the cards without going through a choice, so the first tap afterwards
    // still picks a first card.
    EXPECT_EQ(screen->firstCard, Screen::kNoFirstCard) << "a preview chooses no card";
    game.runSeconds(2.5);  // 6.75 s
    EXPECT_EQ(screen->freeze, 0);
    EXPECT_EQ(screen->dealing, 0);
    for (const eng::Sprite* card : screen->cards) {
        EXPECT_FALSE(faceUp(card));
        EXPECT_FLOAT_EQ(card->getScale(), 1);
    }
    const std::vector<double> kartu = records::timesOf("sfx/kartu", start);
    // Four cards turned up and down again give two sounds, not eight: the deal turns together,
    // with one sound for opening and one for closing.
    ASSERT_EQ(kartu.size(), 2u);
    EXPECT_NEAR(kartu[0], 4.2, kClose);
    EXPECT_NEAR(kartu[1], 6.5, kClose);
    // The size is asserted first because the next line reads element 0.
    ASSERT_EQ(records::timesOf("sfx/quest_temukan_gambar_yang_sama", start).size(), 1u);
    EXPECT_NEAR(records::timesOf("sfx/quest_temukan_gambar_yang_sama", start)[0], 1.5, kClose);
}

// A game played from the deals the seed gives: each level's cards on its
// grid, each vegetable under exactly two cards, then every pair found.
TEST_F(MemoryCardsTest, APerfectGameThroughTheFiveLevelsEndsInTheResultAndTrophy2) {
    ASSERT_NE(openAndDeal(), nullptr);
    std::set<int> everyVegetable;
    for (int level = 1; level <= Screen::kLastLevel; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        // Levels count from 1 and the table from 0.
        const Screen::Level& grid = Screen::kLevels[static_cast<size_t>(level - 1)];
        ASSERT_EQ(screen->level, level);
        ASSERT_EQ(static_cast<int>(screen->cards.size()), grid.cards);
        EXPECT_EQ(screen->pairsOfLevel, grid.pairs);
        EXPECT_FLOAT_EQ(screen->cardScale, grid.cardScale);
        for (int i = 0; i < grid.cards; ++i) {
            EXPECT_EQ(screen->cards[static_cast<size_t>(i)]->getPosition(), Screen::placeOf(grid, i));
            EXPECT_FLOAT_EQ(screen->cards[static_cast<size_t>(i)]->getScale(), grid.cardScale);
        }
        // A copy made while all cards lie face down, so the loop below keeps its pairs as the
        // cards turn.
        const auto pairs = pairsDealt();
        // The map is keyed by vegetable, so two pairs with the same one would merge into a single
        // entry and make it smaller than grid.pairs.
        ASSERT_EQ(static_cast<int>(pairs.size()), grid.pairs) << "two pairs never share a vegetable";
        for (const auto& [vegetable, twoCards] : pairs) {
            ASSERT_GE(vegetable, 0);
            EXPECT_EQ(twoCards.size(), 2u) << "vegetable " << vegetable;
            everyVegetable.insert(vegetable);
        }
        // Cleared on each level, because a vegetable may return on a later one and its name must
        // then again be heard exactly once.
        eng::AudioEngine::clearCallLog();
        int found = 0;
        for (const auto& [vegetable, twoCards] : pairs) {
            turnPair(twoCards[0], twoCards[1]);
            ++found;
            EXPECT_EQ(records::played("sfx/sayur_" + screen->names[static_cast<size_t>(vegetable)]), 1);
            // The last pair completes the level, so the running count and the open cards are
            // checked only while pairs remain to be found.
            if (found < grid.pairs) {
                EXPECT_EQ(screen->pairsFound, found);
                EXPECT_TRUE(faceUp(screen->cards[static_cast<size_t>(twoCards[0])]));
                EXPECT_TRUE(faceUp(screen->cards[static_cast<size_t>(twoCards[1])]));
            }
        }
        EXPECT_EQ(records::played("sfx/cringShort"), grid.pairs);
        EXPECT_EQ(records::played("sfx/fail"), 0);
        game.runSeconds(0.05);  // the praise 0.7 s after the last pair
        EXPECT_EQ(cheers(), 1);
        if (level < Screen::kLastLevel) {
            ASSERT_TRUE(game.runUntil([&] { return screen->level == level + 1; }, 60));
            // A raised level number does not yet mean new cards. The next round reads the deal, so
            // it waits until that has been previewed and closed.
            ASSERT_TRUE(untilDealt());
        }
    }
    // This is a set over all levels, so a vegetable that comes back counts once.
    EXPECT_GT(everyVegetable.size(), 9u) << "later levels draw other vegetables too";

    // The end: the result at once, frozen for good, the back button hidden.
    ASSERT_TRUE(game.runUntil([this] { return screen->level == Screen::kLastLevel + 1; }, 60));
    // Taken on the frame in which the level number passes the last one; the times below are
    // measured from here.
    const double end = eng::EngineTime::now();
    game.runSeconds(0.7);
    EXPECT_EQ(screen->level, Screen::kLastLevel + 1);
    EXPECT_TRUE(screen->cards.empty());
    EXPECT_EQ(screen->freeze, 1);
    EXPECT_EQ(screen->trophyShowing, 1);
    EXPECT_EQ(eng::KeyValueStore::shared().getInt("statusTrophy2", 0), 1);
    EXPECT_EQ(records::played("sfx/cringEnd"), 1);
    EXPECT_FALSE(eng::AudioEngine::isBackgroundMusicPlaying()) << "the music stops";
    EXPECT_FALSE(screen->buttonBack->isVisible());
    EXPECT_FALSE(screen->buttonLagi->isVisible());

    // An exact 0.0 is fair because the sound and the end read the same simulated clock: the sound
    // falls in the very frame in which the level number rises.
    EXPECT_EQ(records::timesOf("sfx/cringEnd", end), std::vector<double>{0.0});
    // Takes off the 0.7 s already run, so this stops 7.6 s after the end. Play again has then had
    // 0.6 s to fade in, but back only 0.1 s, which is why their opacities differ below.
    game.runSeconds(7.6 - 0.7);  // the popup at 7 s, play again from 7 s, back from 7.5 s
    EXPECT_EQ(records::played("sfx/trophyBaru1") + records::played("sfx/trophyBaru2"), 1);
    EXPECT_EQ(music(), "sfx/theme.ogg");
    EXPECT_TRUE(screen->buttonLagi->isVisible());
    EXPECT_TRUE(screen->buttonBack->isVisible());
    EXPECT_EQ(screen->buttonLagi->getOpacity(), 255);
    EXPECT_LT(screen->buttonBack->getOpacity(), 255) << "back still fading in";

    // Both blocked until the popup's block ends 13.75 s after the end.
    tapAt(centreOf(screen->buttonLagi));
    game.key(eng::kKeyBack);
    game.runSeconds(0.5);
    EXPECT_EQ(game.screenClassName(), "SceneBermain1TebakGambar");
    // No touch sound either: the block refuses the tap and the back key before the buttons react.
    EXPECT_EQ(records::played("sfx/touch"), 0);
    // 7.6 s and the 0.5 s just run make 8.1, so this stops at 13.8 s, just past the end of the
    // block.
    game.runSeconds(13.8 - 8.1);
    EXPECT_EQ(screen->trophyShowing, 0);
}

TEST_F(MemoryCardsTest, AMissClosesBothCardsAfterASecondAndTheyCanBeChosenAgain) {
    ASSERT_NE(openAndDeal(), nullptr);
    const auto pairs = pairsDealt();
    // The map is ordered by vegetable, so the first cards of its first two entries hide different
    // ones and are a certain miss.
    const int a = pairs.begin()->second[0];
    const int b = std::next(pairs.begin())->second[0];
    eng::AudioEngine::clearCallLog();
    tapCard(a);
    EXPECT_EQ(screen->freeze, 1);
    ASSERT_TRUE(untilFree());
    EXPECT_EQ(screen->firstCard, a);
    EXPECT_EQ(records::played("sfx/kartu"), 1);
    const double second = eng::EngineTime::now();
    tapCard(b);
    // Opening takes 0.15 s and the comparison comes 0.3 s later, so at 0.5 s the miss has just
    // been decided.
    game.runSeconds(0.5);  // compared 0.3 s after the second card opened
    EXPECT_EQ(records::played("sfx/fail"), 1);
    // The choice is forgotten at the comparison, while both cards still lie open. They close only
    // after the second of showing, and the freeze keeps further taps out until then.
    EXPECT_EQ(screen->firstCard, Screen::kNoFirstCard);
    EXPECT_EQ(screen->secondCard, Screen::kNoSecondCard);
    EXPECT_TRUE(faceUp(screen->cards[static_cast<size_t>(a)]));
    EXPECT_TRUE(faceUp(screen->cards[static_cast<size_t>(b)]));
    ASSERT_TRUE(untilFree());
    const double freeAfter = eng::EngineTime::now() - second;
    // The sum is 1.75 s: 0.15 for opening, 0.3 until the comparison, 1 lying open, and two steps
    // of 0.15 before the screen is free.
    EXPECT_NEAR(freeAfter, 0.15 + 0.3 + 1 + 0.15 + 0.15, 0.05);
    EXPECT_FALSE(faceUp(screen->cards[static_cast<size_t>(a)]));
    EXPECT_FALSE(faceUp(screen->cards[static_cast<size_t>(b)]));
    EXPECT_EQ(screen->pairsFound, 0);
    EXPECT_EQ(records::played("sfx/cringShort"), 0);

    // Both can be chosen again: this time as a pair.
    turnPair(a, pairs.begin()->second[1]);
    EXPECT_EQ(screen->pairsFound, 1);
}

TEST_F(MemoryCardsTest, TouchesOnAFaceUpCardBetweenCardsOrWhileFrozenChangeNothing) {
    ASSERT_NE(openGame(), nullptr);
    game.runSeconds(4.3);  // previewing
    tapAt(centreOf(screen->cards[0]));
    game.runSeconds(0.1);
    EXPECT_EQ(screen->firstCard, Screen::kNoFirstCard);
    ASSERT_TRUE(untilDealt());

    const auto pairs = pairsDealt();
    const int a = pairs.begin()->second[0];
    tapCard(a);
    // While it turns: a tap on another card does nothing.
    const int other = std::next(pairs.begin())->second[0];
    // Sent without waiting, while the first card still holds the freeze. A tap that was taken here
    // would have made this the second card.
    tapCard(other);
    ASSERT_TRUE(untilFree());
    EXPECT_EQ(screen->firstCard, a);
    EXPECT_FALSE(faceUp(screen->cards[static_cast<size_t>(other)]));

    eng::AudioEngine::clearCallLog();
    tapCard(a);  // face up
    // The centre of the grid, 111.5 points from each card's centre both across and down, which
    // falls in the gap.
    tapAt({512, 384});  // between the four cards
    game.runSeconds(0.5);
    EXPECT_EQ(records::played("sfx/kartu"), 0);
    EXPECT_EQ(screen->firstCard, a);
    EXPECT_EQ(screen->secondCard, Screen::kNoSecondCard);
    // Refused touches must not leave the freeze set, or the game could not go on.
    EXPECT_EQ(screen->freeze, 0);
}

// The board stands above the grid: it opens the ad even while the cards are
// previewed, and the game still refuses that touch.
TEST_F(MemoryCardsTest, TheNativeAdBoardOpensTheAdDuringThePreviewAndTheGameRefusesTheTouch) {
    ASSERT_NE(openGame(), nullptr);
    game.runSeconds(4.3);
    // Makes sure that the preview is really running; otherwise the refusal below could have
    // another cause.
    ASSERT_EQ(screen->dealing, 1);
    eng::clearHostCallLog();
    eng::AudioEngine::clearCallLog();
    tapAt({797, 734});
    game.step();
    // The ad may open through the host call or through the URL opener. Adding the two logs accepts
    // either way, but only one opening.
    EXPECT_EQ(records::hostCallsOf("openOtherApp").size() + eng::urlOpenLog().size(), 1u);
    EXPECT_EQ(screen->firstCard, Screen::kNoFirstCard);
    EXPECT_EQ(records::played("sfx/kartu"), 0);
}

}  // namespace
