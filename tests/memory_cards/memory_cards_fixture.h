#pragma once
// The memory game opened from the main menu (the menu has taken the run's
// first interstitial), on a 1920 by 1080 frame, with the records cleared at
// its t = 0; cards tapped by their index in dealing order.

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

    Screen* screen = nullptr;
};
