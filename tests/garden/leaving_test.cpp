// Leaving the garden (back, help, a popup that blocks back, one leave only)
// and a touch the system takes away while something is held.

#include "core/tarvo_audio.h"
#include "garden_fixture.h"

namespace {

// Names of the screens reported to the host since its call log was last cleared, in call order.
// The name is the first argument of a logScreen call, and std::get throws if that is not a string.
std::vector<std::string> screensLogged() {
    std::vector<std::string> names;
    for (const eng::HostCallRecord& call : records::hostCallsOf("logScreen")) {
        names.push_back(std::get<std::string>(call.arguments.at(0)));
    }
    return names;
}

TEST_F(GardenTest, BackStopsThePourAndGoesToThePlaySelectorWithAnInterstitialAndTheMainTheme) {
    ASSERT_NE(openAndSettle(Visit::Normal), nullptr);
    // The flag is true in a fresh process. It is cleared before the leave so that the interstitial
    // request can be counted.
    TarvoAds::_isFirstAd = false;
    TarvoAudio::playGameTheme(4);
    sowAndWaitForGrowth(0, 0);
    // One second is far below the 16 s of watering a plot needs to ripen (4 * 0.8 / 0.2), so the
    // can is still pouring when the back key comes.
    waterWhileHeld(0, 1);
    ASSERT_EQ(screen->pouring, 1);
    // The pour is the last effect started so far. Its id has to be read before the call log is
    // cleared, and it later shows that the one stopped effect is this pour.
    const eng::AudioId pour = records::audioCalls({eng::AudioOp::PlayEffect}).back().id;
    eng::clearHostCallLog();
    eng::AudioEngine::clearCallLog();
    game.key(eng::kKeyBack);
    game.step();
    const std::vector<eng::AudioCall> stops = records::audioCalls({eng::AudioOp::StopEffect});
    ASSERT_EQ(stops.size(), 1u);
    EXPECT_EQ(stops[0].id, pour);
    EXPECT_EQ(played("sfx/touch"), 1);
    EXPECT_EQ(effects().size(), 2u) << "and the selector's title";
    EXPECT_FALSE(screen->buttonBack->isVisible());
    EXPECT_EQ(screen->closeCode, Screen::kCloseBack);
    EXPECT_EQ(eng::AudioEngine::musicPath(), "sfx/theme.ogg");
    EXPECT_EQ(interstitialRequests(), 1u);
    // The checks above read the old screen one frame after the key. From here on the selector has
    // replaced it, so screen is not used again.
    game.runSeconds(0.3);
    EXPECT_EQ(game.screenClassName(), "ScenePilihBermain");
    EXPECT_EQ(stored("helpKebun"), 1);
}

// Back and help asked for in one frame: the first wins and one screen is built.
TEST_F(GardenTest, OnlyTheFirstOfTwoLeaveRequestsActs) {
    ASSERT_NE(openAndSettle(Visit::Normal), nullptr);
    TarvoAds::_isFirstAd = false;
    eng::clearHostCallLog();
    const size_t before = transitions();
    // The callbacks are called directly, with no frame in between, so that the three requests meet
    // in the same frame. Taps or keys sent through the driver could let the first leave finish
    // before the second request arrives.
    screen->ButtonBackCallback(screen->buttonBack);
    screen->ButtonHelpCallback(screen->buttonHelp);
    screen->ButtonBackCallback(screen->buttonBack);
    game.runSeconds(0.5);
    EXPECT_EQ(transitions(), before + 1);
    EXPECT_EQ(interstitialRequests(), 1u);
    // One entry, and not the garden's name, shows that the help request built no second screen.
    EXPECT_EQ(screensLogged(), std::vector<std::string>{"ScenePilihBermain"});
    EXPECT_EQ(stored("helpKebun"), 1) << "the help request came second";
    // The sound is counted once, so a refused request stays silent as well.
    EXPECT_EQ(played("sfx/touch"), 1);
}

TEST_F(GardenTest, HelpStoresTheTutorialAsUndoneAndOpensAFreshGuidedGardenWithTheMusicGoingOn) {
    ASSERT_NE(openAndSettle(Visit::Normal), nullptr);
    TarvoAds::_isFirstAd = false;
    TarvoAudio::playGameTheme(4);
    eng::clearHostCallLog();
    eng::AudioEngine::clearCallLog();
    tapAt(screen->buttonHelp->getPosition());
    game.step();
    EXPECT_EQ(stored("helpKebun"), 0);
    EXPECT_EQ(effects(), std::vector<std::string>{"sfx/touch.ogg"});
    EXPECT_EQ(eng::AudioEngine::musicPath(), "sfx/gameplay4.ogg");
    // The new garden takes over the running track. Back, in contrast, changes to the main theme.
    EXPECT_TRUE(records::audioCalls({eng::AudioOp::StopMusic}).empty());
    EXPECT_EQ(interstitialRequests(), 1u);
    game.runSeconds(0.3);
    auto* fresh = dynamic_cast<Screen*>(game.screenLayer());
    ASSERT_NE(fresh, nullptr);
    // Compares addresses only, since the old garden may be gone by now.
    EXPECT_NE(fresh, screen);
    EXPECT_EQ(fresh->tutorial, 1);
    EXPECT_FALSE(fresh->buttonHelp->isVisible());
    EXPECT_FLOAT_EQ(fresh->spotlight->getScale(), 1.5f);
    // The first opening counted one use and the reopened garden a second.
    EXPECT_EQ(stored("jumlahPemakaian6"), 2);
}

TEST_F(GardenTest, BackWaitsForTheEndOfATrophyPopup) {
    ASSERT_NE(openAndSettle(Visit::Normal), nullptr);
    // A vegetable dropped into the basket is a quick way to a trophy popup, as it needs no full
    // field.
    ripenWithoutCan(0, 0);
    dragNode(screen->harvested[harvest(0)], inBasket());
    game.runSeconds(1.1);
    ASSERT_EQ(screen->trophyShowing, 1);
    // Both ways back are tried while the popup stands, the key here and the button a second later.
    // Neither may leave or hide the button.
    game.key(eng::kKeyBack);
    game.runSeconds(1);
    tapAt(screen->buttonBack->getPosition());
    game.runSeconds(1);
    EXPECT_EQ(game.screenClassName(), "SceneBermain5AyoBerkebun");
    EXPECT_TRUE(screen->buttonBack->isVisible());
    // Seven seconds have now passed since the popup was seen, enough for it to end. The same key
    // then works, so the earlier request was dropped for the popup's sake and not because leaving
    // was broken.
    game.runSeconds(5);
    EXPECT_EQ(screen->trophyShowing, 0);
    game.key(eng::kKeyBack);
    game.runSeconds(0.3);
    EXPECT_EQ(game.screenClassName(), "ScenePilihBermain");
}

// A cancelled touch lets go of what it held away from every target: it goes
// home, nothing is delivered, a pour ends, and the next touch takes again.
TEST_F(GardenTest, ACancelledTouchSendsWhatItHeldHomeWithoutDeliveringIt) {
    ASSERT_NE(openAndSettle(Visit::Normal), nullptr);
    dragNode(screen->shovel, onPlot(0));  // dug, for the seed
    ASSERT_TRUE(untilFree());
    sowAndWaitForGrowth(2, 1);  // growing, for the can
    ripenWithoutCan(3, 2);
    const int pumpkin = harvest(3);  // for the basket
    game.runSeconds(1);

    struct Case {
        const char* what;
        eng::Node* item;
        eng::Vec2 target;
    };
    // The pairs are chosen so that a normal release at the target would have an effect: plot 0 is
    // dug for the seed, plot 1 is empty for the shovel, plot 2 is growing for the can, and the
    // basket takes the vegetable.
    const Case cases[] = {
        {"seed", screen->seeds[0], onPlot(0)},
        {"shovel", screen->shovel, onPlot(1)},
        {"can", screen->can, canOver(2)},
        {"vegetable", screen->harvested[pumpkin], inBasket()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Read before the press, because the item moves with the finger afterwards.
        const eng::Vec2 home = c.item->getPosition();
        // Cleared for each case, so the effects and stops counted below belong to this item alone.
        eng::AudioEngine::clearCallLog();
        pressAt(centreOf(c.item));
        moveTo(c.target);
        // Without this check a press that missed the item would pass the rest of the case, as
        // nothing would have moved.
        ASSERT_NE(screen->carried.item(), nullptr);
        if (c.item == screen->can) {
            EXPECT_EQ(screen->pouring, 1);
        }
        cancelAt(c.target);
        EXPECT_EQ(screen->carried.item(), nullptr);
        EXPECT_EQ(screen->pouring, 0);
        // Plot 2 grows only under the pouring can, so a time scale of 0 shows that its growth
        // stopped with the pour.
        EXPECT_FLOAT_EQ(screen->plots[2]->getTimeScale(), 0);
        EXPECT_EQ(records::audioCalls({eng::AudioOp::StopEffect}).size(), c.item == screen->can ? 1u : 0u);
        // The way home takes time and the screen refuses touches during it, so the position is
        // compared, and the next item pressed, after the wait.
        ASSERT_TRUE(untilFree());
        EXPECT_EQ(c.item->getPosition(), home);
        EXPECT_EQ(effects().size(), c.item == screen->can ? 2u : 1u) << "the drag (and the pour) only";
        // These states are the same after each case. A delivered seed would have made plot 0
        // Planted, and a delivered shovel would have dug plot 1.
        EXPECT_EQ(stateOf(0), State::Dug);
        EXPECT_EQ(stateOf(1), State::Empty);
        EXPECT_EQ(stateOf(3), State::Harvesting);
        EXPECT_EQ(screen->harvested[pumpkin]->getTag(), 3);
    }
    // Touches still work: the seed plants the dug plot.
    dragNode(screen->seeds[0], onPlot(0));
    EXPECT_EQ(stateOf(0), State::Planted);
}

}  // namespace
