/*
 * Checks what a new main menu shows and asks of the host: its three vegetables, its banner and
 * interstitial calls, and the places of its buttons for phone, tablet and 4:3 screens. Random
 * draws are either scripted, to force repeats, or seeded, to sample many menus. Host answers and
 * the frame size must be set before the menu is built, because the layout depends on them.
 * Positions are read after the entrance has ended, except in the last test, which looks at its
 * first frame.
 */
#include <set>

#include "core/game_tables.h"
#include "menu_fixture.h"

namespace {

using Layout = MenuTest;

TEST_F(Layout, TheThreeVegetablesAreRedrawnUntilAllDiffer) {
    struct Case {
        std::vector<int> draws;
        std::array<int, 3> slots;
    };
    // In the second row, 20 fills the first slot, the next two 20s are refused and 19 fills the
    // second; then 20 and 19 are refused and 0 fills the third. In the last row the third slot
    // refuses 3, 7 and 3 before it takes 11, so it is compared with both earlier slots.
    const Case cases[] = {
        {{0, 1, 2}, {0, 1, 2}},
        {{20, 20, 20, 19, 20, 19, 0}, {20, 19, 0}},  // the second and third are drawn again on a match
        {{7, 7, 3, 3, 7, 3, 11}, {7, 3, 11}},
    };
    for (const Case& c : cases) {
        eng::Random::clearDrawLog();  // the script too
        eng::Random::scriptInts(c.draws);
        SceneMenu* menu = openMenu();
        const auto draws = eng::Random::drawLog();
        // The menu may draw more numbers than the script holds, but the vegetable draws have to
        // come first, because the first entries of the log are checked against their range.
        ASSERT_GE(draws.size(), c.draws.size());
        for (size_t i = 0; i < c.draws.size(); ++i) {
            EXPECT_EQ(draws[i].low, 0);
            EXPECT_EQ(draws[i].high, 20);
        }
        for (size_t slot = 0; slot < 3; ++slot) {
            // One index decides everything about a slot: it is the node's tag, and the table name
            // it selects gives both the skeleton file and the idle animation.
            const int index = c.slots[slot];
            const std::string name = game::kVegetables[static_cast<size_t>(index)];
            EXPECT_EQ(menu->sayur[slot]->getTag(), index);
            EXPECT_EQ(menu->sayur[slot]->getJsonFile(), "spine/" + name + ".json");
            ASSERT_NE(menu->sayur[slot]->getCurrent(0), nullptr);
            EXPECT_EQ(menu->sayur[slot]->getCurrent(0)->getAnimationName(), "Idle" + name);
        }
        EXPECT_TRUE(eng::Random::scriptViolations().empty());
    }
}

TEST_F(Layout, EveryNewMenuShowsThreeDifferentVegetables) {
    std::set<int> seen;
    // Fixed seeds make the run repeatable. Forty menus give 120 picks from 21 values, ample for
    // the more than 15 different ones required at the end.
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        eng::Random::seed(seed);
        SceneMenu* menu = openMenu();
        const std::set<int> three{menu->sayur[0]->getTag(), menu->sayur[1]->getTag(), menu->sayur[2]->getTag()};
        EXPECT_EQ(three.size(), 3u) << "seed " << seed;
        for (int v : three) {
            EXPECT_GE(v, 0);
            EXPECT_LE(v, 20);
        }
        seen.insert(three.begin(), three.end());
    }
    EXPECT_GT(seen.size(), 15u);  // the draws cover the table, not a few favourites
}

TEST_F(Layout, EntryHidesTheBannerAndTheRunsFirstInterstitialIsSwallowed) {
    openMenu();
    EXPECT_EQ(hostCallCount("AdMobBannerWrapper.hideBanner"), 1);
    EXPECT_EQ(hostCallCount("AdMobInterstitialAdsWrapper.isInterstitialReady"), 0);
    EXPECT_EQ(hostCallCount("AdMobInterstitialAdsWrapper.showInterstitialAds"), 0);
    EXPECT_EQ(hostCallCount("KidozInterstitialAdsWrapper.showInterstitialAds"), 0);
    EXPECT_EQ(hostCallCount("FirebaseWrapper.logScreen"), 1);

    // Every later menu asks for one.
    openMenu();
    EXPECT_EQ(hostCallCount("AdMobInterstitialAdsWrapper.isInterstitialReady"), 1);
    // Either network may serve the request, so the two counts are added and their sum must be one.
    EXPECT_EQ(hostCallCount("AdMobInterstitialAdsWrapper.showInterstitialAds") +
                  hostCallCount("KidozInterstitialAdsWrapper.showInterstitialAds"),
              1);
    EXPECT_EQ(hostCallCount("AdMobBannerWrapper.showBanner"), 0);
}

// Places after the entrance, for a phone and a tablet answer of the host.
class TabletLayout : public MenuTest, public ::testing::WithParamInterface<bool> {};

TEST_P(TabletLayout, MascotAndPromotionButtonFollowTheHostsAnswer) {
    const bool tablet = GetParam();
    // Has to come before openMenu(), which asks the host while it builds the layout; the base
    // set-up has already answered false.
    answerTablet(tablet);
    SceneMenu* menu = openMenu();
    EXPECT_EQ(hostCallCount("CreativeWrapper.isTablet"), 2);  // once for the mascot, once for the promotion button
    game.runSeconds(1.0);

    // Adding the margin to a layer x keeps the right-edge buttons at the same distance from the
    // window's right edge however wide the margin is.
    const float jx = static_cast<float>(CustomVar::jarakX);
    EXPECT_EQ(menu->buttonKhususOrangTua->getPosition(), (eng::Vec2{jx + 874, 38}));
    EXPECT_EQ(menu->buttonTropi->getPosition(), (eng::Vec2{jx + 964, 698}));
    if (tablet) {
        EXPECT_EQ(menu->tovika->getPosition(), (eng::Vec2{275, 190}));
        // Just left of the parents' button (150 wide), on the bottom edge.
        EXPECT_EQ(menu->promo->getPosition(), (eng::Vec2{jx + 874 - 100, 38}));
    } else {
        EXPECT_EQ(menu->tovika->getPosition(), (eng::Vec2{230, 190}));
        EXPECT_EQ(menu->promo->getPosition(), (eng::Vec2{jx + 964, 478}));
    }
    ASSERT_NE(menu->promo->getCurrent(0), nullptr);
    EXPECT_EQ(menu->promo->getCurrent(0)->getAnimationName(), "Idle_ID");
}

INSTANTIATE_TEST_SUITE_P(PhoneAndTablet, TabletLayout, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& p) { return p.param ? "Tablet" : "Phone"; });

// On a 4:3 tablet screen there is no margin; the right-edge buttons still sit in the window.
class SquareTablet : public MenuTest {
protected:
    // The base set-up passes this size to the launch, so the margin is already settled when a test
    // begins.
    eng::Size framePixels() const override { return {2048, 1536}; }
};

TEST_F(SquareTablet, RightEdgeButtonsKeepTheirDistanceWithoutAMargin) {
    answerTablet(true);
    SceneMenu* menu = openMenu();
    game.runSeconds(1.0);
    EXPECT_EQ(CustomVar::jarakX, 0);
    EXPECT_EQ(menu->getPositionX(), 0.0f);
    // The tablet formula with a margin of 0: 0 + 874 - 100 = 774. The hidden exit button likewise
    // sits at -480 - 0.
    EXPECT_EQ(menu->promo->getPosition(), (eng::Vec2{774, 38}));
    EXPECT_EQ(menu->exitDialog->buttonExit->getPosition(), (eng::Vec2{-480, 715}));
}

TEST_F(Layout, TheEntranceBringsTheButtonsInAndTheMenuTakesTouchesAtOnce) {
    SceneMenu* menu = openMenu();
    const float jx = static_cast<float>(CustomVar::jarakX);
    // The menu is not frozen even though its buttons still have scale 0, so touches count from the
    // first frame.
    EXPECT_EQ(menu->freeze, 0);
    EXPECT_FLOAT_EQ(menu->buttonBelajar->getScale(), 0.0f);
    // One frame into the entrance they are still far out.
    EXPECT_GT(menu->buttonKhususOrangTua->getPositionX(), jx + 874 + 400);
    // Bounds are used instead of exact places, since the buttons are moving: y must still be below
    // 38 - 400 = -362 here, and above 698 + 80 = 778 for the trophy button.
    EXPECT_LT(menu->buttonKhususOrangTua->getPositionY(), 38 - 400);
    EXPECT_GT(menu->buttonTropi->getPositionY(), 698 + 80);
    game.runSeconds(0.8);
    EXPECT_FLOAT_EQ(menu->buttonBelajar->getScale(), 1.0f);
    EXPECT_FLOAT_EQ(menu->buttonBermain->getScale(), 1.0f);
    EXPECT_EQ(played("sfx/title"), 1);
    EXPECT_TRUE(eng::AudioEngine::isBackgroundMusicPlaying());
}

}  // namespace
