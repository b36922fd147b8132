#include "menu_fixture.h"

namespace {

using Touches = MenuTest;

// An empty spot of the menu: no vegetable, mascot, title or button.
constexpr eng::Vec2 kEmptySpot{150, 650};

std::vector<int> subtitlesPlayed() {
    std::vector<int> out;
    const std::string prefix = "sfx/title_sub";
    for (const std::string& path : effects()) {
        if (path.starts_with(prefix)) out.push_back(path[prefix.size()] - '0');
    }
    return out;
}

TEST_F(Touches, ASubtitleNeverFollowsItselfWithinAVisit) {
    eng::Random::scriptInts({4, 5, 6});  // the vegetables
    SceneMenu* menu = openMenu();
    const eng::Vec2 titlePoint{665, 560};

    eng::Random::scriptInts({2});
    game.runSeconds(2.1);  // the opening's subtitle comes 2.0 s after the title call
    game.runSeconds(4.1);  // the title is busy until 6.1 s
    eng::Random::scriptInts({2, 2, 1});
    tapAt(titlePoint);
    game.runSeconds(6.2);
    eng::Random::scriptInts({1, 3});
    tapAt(titlePoint);
    game.runSeconds(2.2);
    EXPECT_EQ(subtitlesPlayed(), (std::vector<int>{2, 1, 3}));
    EXPECT_EQ(menu->lastSubtitle, 3);
    EXPECT_TRUE(eng::Random::scriptViolations().empty());

    // A new visit may start with the subtitle the last one ended on.
    eng::Random::scriptInts({4, 5, 6, 3});
    openMenu();
    game.runSeconds(2.1);
    EXPECT_EQ(subtitlesPlayed(), (std::vector<int>{3}));
}

TEST_F(Touches, TheTitleAnswersAgainOnly6Point1SecondsAfterItsCall) {
    SceneMenu* menu = openMenu();
    game.runSeconds(5.8);
    tapAt({665, 560});
    game.step();
    EXPECT_EQ(played("sfx/title"), 1);
    EXPECT_EQ(menu->busyTitle, 1);
    game.runSeconds(0.5);
    EXPECT_EQ(menu->busyTitle, 0);
    tapAt({665, 560});
    game.step();
    EXPECT_EQ(played("sfx/title"), 2);
}

TEST_F(Touches, AVegetableTapNeverTestsTheMascotButATappedTitleStillAnswers) {
    SceneMenu* menu = openMenu();
    game.runSeconds(6.2);  // the title is idle again
    // Slot 0 stands over the mascot, slot 1 over the title.
    menu->sayur[0]->setPosition(menu->tovika->getPosition() + eng::Vec2{0, 100});
    menu->sayur[1]->setPosition({665, 540});
    const eng::Vec2 overMascot = centreOf(menu->sayur[0]);
    ASSERT_TRUE(menu->tovika->getBoundingBox().containsPoint(overMascot));

    eng::AudioEngine::clearCallLog();
    tapAt(overMascot);
    game.step();
    EXPECT_EQ(effects(), (std::vector<std::string>{"sfx/buah1.ogg"}));
    EXPECT_EQ(menu->busyTovika, 0);

    // While it plays, every vegetable is ignored and the mascot answers instead.
    eng::AudioEngine::clearCallLog();
    tapAt(centreOf(menu->sayur[2]));
    tapAt(overMascot);
    game.step();
    EXPECT_EQ(played("sfx/buah3"), 0);
    EXPECT_EQ(played("sfx/tovika_menu1") + played("sfx/tovika_menu2"), 1);

    // Once its idle animation runs again, a vegetable over the title plays and the title too.
    game.runSeconds(1.5);
    ASSERT_EQ(menu->busySayur, 0);
    eng::AudioEngine::clearCallLog();
    tapAt(centreOf(menu->sayur[1]));
    game.step();
    EXPECT_EQ(played("sfx/buah2"), 1);
    EXPECT_EQ(played("sfx/title"), 1);
}

TEST_F(Touches, EachSlotHasItsOwnSoundAndPlaysItsVegetablesTapAnimation) {
    eng::Random::scriptInts({0, 9, 20});
    SceneMenu* menu = openMenu();
    const std::string names[] = {"BawangMerah", "Kentang", "Wortel"};
    for (int slot = 0; slot < 3; ++slot) {
        eng::Random::scriptInts({2 - slot % 2});
        eng::AudioEngine::clearCallLog();
        tapAt(centreOf(menu->sayur[static_cast<size_t>(slot)]));
        game.step();
        EXPECT_EQ(played("sfx/buah" + std::to_string(slot + 1)), 1);
        const auto* current = menu->sayur[static_cast<size_t>(slot)]->getCurrent(0);
        ASSERT_NE(current, nullptr);
        EXPECT_EQ(current->getAnimationName(), "Klik" + std::to_string(2 - slot % 2) + names[slot]);
        game.runSeconds(1.5);
        EXPECT_EQ(menu->sayur[static_cast<size_t>(slot)]->getCurrent(0)->getAnimationName(), "Idle" + names[slot]);
        EXPECT_EQ(menu->busySayur, 0);
    }
}

TEST_F(Touches, AnUntouchedMenuPlaysTheMascotsAnimationEvery8SecondsPlusItsLength) {
    SceneMenu* menu = openMenu();
    game.runSeconds(7.9);
    EXPECT_EQ(played("sfx/tovika_menu3"), 0);
    game.runSeconds(0.2);
    EXPECT_EQ(played("sfx/tovika_menu3"), 1);
    EXPECT_EQ(menu->busyTovika, 1);
    // "TovikaOtomatis" lasts 3 s; the next one comes 8 s after the idle animation resumes.
    game.runSeconds(3.0);
    EXPECT_EQ(menu->busyTovika, 0);
    game.runSeconds(7.8);
    EXPECT_EQ(played("sfx/tovika_menu3"), 1);
    game.runSeconds(0.3);
    EXPECT_EQ(played("sfx/tovika_menu3"), 2);
}

TEST_F(Touches, ATouchRestartsTheIdleTimer) {
    openMenu();
    game.runSeconds(6);
    tapAt(kEmptySpot);
    game.runSeconds(7.8);
    EXPECT_EQ(played("sfx/tovika_menu3"), 0);
    game.runSeconds(0.4);
    EXPECT_EQ(played("sfx/tovika_menu3"), 1);
}

// A touch during the automatic animation re-arms the timer, and the idle
// animation's start arms it again: only one timer may stay pending.
TEST_F(Touches, RegressionTheIdleTimerNeverPilesUp) {
    SceneMenu* menu = openMenu();
    game.runSeconds(8.1);  // the automatic animation plays from 8 s to 11 s
    ASSERT_EQ(played("sfx/tovika_menu3"), 1);
    game.runSeconds(1.0);
    tapAt(kEmptySpot);  // at about 9.1 s: timer due at 17.1 s
    game.runSeconds(2.5);  // the idle animation resumes at 11 s: due at 19 s instead
    ASSERT_EQ(menu->busyTovika, 0);
    game.runSeconds(7.0);  // to about 18.6 s
    EXPECT_EQ(played("sfx/tovika_menu3"), 1);
    game.runSeconds(0.6);
    EXPECT_EQ(played("sfx/tovika_menu3"), 2);
    game.runSeconds(3.5);  // the one after that comes 8 s after this one's end
    EXPECT_EQ(played("sfx/tovika_menu3"), 2);
}

TEST_F(Touches, TheMascotTapPlaysOneOfItsTwoAnimationsAndLeavesTheTimerAlone) {
    SceneMenu* menu = openMenu();
    game.runSeconds(2.5);  // past the opening's subtitle
    for (int k : {1, 2}) {
        eng::Random::scriptInts({k});
        eng::AudioEngine::clearCallLog();
        tapAt(centreOf(menu->tovika));
        game.step();
        EXPECT_EQ(effects(), (std::vector<std::string>{"sfx/tovika_menu" + std::to_string(k) + ".ogg"}));
        EXPECT_EQ(menu->tovika->getCurrent(0)->getAnimationName(), "TovikaKlik" + std::to_string(k));
        // A tap while it plays does nothing more.
        tapAt(centreOf(menu->tovika));
        game.step();
        EXPECT_EQ(effects().size(), 1u);
        game.runSeconds(1.7);
        EXPECT_EQ(menu->busyTovika, 0);
    }
}

// A skeleton whose idle animation is missing must not stay busy for ever.
TEST_F(Touches, RegressionAnAnimationThatCannotBeQueuedLeavesNoBusyFlagSet) {
    SceneMenu* menu = openMenu();
    // Skeletons without "TovikaIdle", without "Idle<name>".
    ASSERT_TRUE(menu->tovika->initWithJsonFile("spine/bye.json", "spine/bye.atlas"));
    ASSERT_TRUE(menu->sayur[0]->initWithJsonFile("spine/Tovika.json", "spine/Tovika.atlas"));
    menu->sayur[0]->setPosition({355.59f, 100});

    for (int round = 1; round <= 2; ++round) {
        tapAt(centreOf(menu->tovika));
        tapAt(centreOf(menu->sayur[0]));
        game.step();
        EXPECT_EQ(menu->busyTovika, 0);
        EXPECT_EQ(menu->busySayur, 0);
        EXPECT_EQ(played("sfx/tovika_menu1") + played("sfx/tovika_menu2"), round);
        EXPECT_EQ(played("sfx/buah1"), round);
    }
    // The automatic animation keeps coming round as well.
    game.runSeconds(8.1);
    EXPECT_EQ(played("sfx/tovika_menu3"), 1);
    EXPECT_EQ(menu->busyTovika, 0);
    game.runSeconds(8.1);
    EXPECT_EQ(played("sfx/tovika_menu3"), 2);
}

}  // namespace
