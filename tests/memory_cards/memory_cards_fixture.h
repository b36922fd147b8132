#pragma once
// The memory game opened from the main menu (the menu has taken the run's
// first interstitial), on a 1920 by 1080 frame, with the records cleared at
// its t = 0; cards tapped by their index in dealing order.

#include <iterator>
#include <map>
#include <vector>

#include "../selectors/selector_fixture.h"
#include "activities/scene_bermain1_tebak_gambar.h"

class MemoryCardsTest : public SelectorTest {
protected:
    using Screen = SceneBermain1TebakGambar;
    // Quest at 1.5 s, the first deal 2 s later, free 3.15 s after it.
    static constexpr double kOpening = 6.65;

    Screen* openGame() {
        screen = open<Screen>();
        return screen;
    }
    // Open, and the first deal previewed.
    Screen* openAndDeal() {
        if (openGame() == nullptr) return nullptr;
        EXPECT_TRUE(untilDealt());
        return screen;
    }
    bool untilFree(int maxFrames = 60 * 5) {
        return game.runUntil([this] { return screen->freeze == 0; }, maxFrames);
    }
    // Until a deal has been previewed and the cards wait face down.
    bool untilDealt(int maxFrames = 60 * 10) {
        return game.runUntil([this] { return !screen->cards.empty() && screen->freeze == 0 && screen->dealing == 0; },
                             maxFrames);
    }
    void tapCard(int index) {
        tapAt(centreOf(screen->cards[static_cast<size_t>(index)]));
        game.step();
    }

    // The deal's pairs by vegetable: the two cards hiding each.
    std::map<int, std::vector<int>> pairsDealt() const {
        std::map<int, std::vector<int>> pairs;
        for (size_t i = 0; i < screen->cards.size(); ++i)
            pairs[Screen::vegetableOf(screen->cards[i])].push_back(static_cast<int>(i));
        return pairs;
    }
    static bool faceUp(const eng::Node* card) { return card->getChildrenCount() > 0; }

    // Turns both cards of a pair, the comparison included.
    void turnPair(int first, int second) {
        tapCard(first);
        ASSERT_TRUE(untilFree()) << "card " << first;
        tapCard(second);
        ASSERT_EQ(screen->freeze, 1);
        ASSERT_TRUE(untilFree()) << "card " << second;
    }

    // Finds every pair of the deal on show.
    void findEveryPair() {
        for (const auto& [vegetable, twoCards] : pairsDealt()) {
            turnPair(twoCards[0], twoCards[1]);
            if (::testing::Test::HasFatalFailure()) return;
        }
    }
    // Two cards of different pairs, closed again.
    void missOnce() {
        const auto pairs = pairsDealt();
        turnPair(pairs.begin()->second[0], std::next(pairs.begin())->second[0]);
    }

    enum class Misses { None, OnePerLevel };
    // From the first deal on show to the result: every level's pairs, each
    // level after a miss when asked.
    void playToTheResult(Misses misses) {
        for (int level = 1; level <= Screen::kLastLevel; ++level) {
            ASSERT_TRUE(untilDealt()) << "level " << level;
            ASSERT_EQ(screen->level, level);
            if (misses == Misses::OnePerLevel) missOnce();
            findEveryPair();
            if (::testing::Test::HasFatalFailure()) return;
            ASSERT_TRUE(game.runUntil([&] { return screen->level == level + 1; }, 60)) << "level " << level;
        }
    }

    // The result's stars that have come up.
    int starsShown() const {
        int stars = 0;
        for (const eng::Ptr<eng::Node>& child : screen->getChildren()) {
            const auto* sprite = dynamic_cast<const eng::Sprite*>(child.get());
            stars += sprite && sprite->getPictureName() == "SceneResult/Bintang.png" && sprite->getScale() > 0;
        }
        return stars;
    }

    Screen* screen = nullptr;
};
