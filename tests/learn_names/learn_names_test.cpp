// The learn-the-names screen on the simulated clock: the opening, a
// presentation, the can, the shovel, the mode switch and leaving.

#include "learn_names_fixture.h"
#include "core/tarvo_audio.h"
#include "platform/store/key_value_store.h"
#include "screens/scene_pilih_belajar.h"

namespace {

using Screen = SceneBelajarSayur;

// The checks walk one opening along the clock: the state right after open(), the silence before
// the first pop, both sides of the moment the freeze lifts, and the settled grid.
TEST_F(LearnNamesTest, OpensFrozenWhileTheVegetablesPopInOnTheirGridAndCountsTheUse) {
    ASSERT_NE(open(), nullptr);
    // The whole list is compared, so an extra host call while opening fails here just as a missing
    // one does.
    EXPECT_EQ(hostCalls(), std::vector<std::string>{"FirebaseWrapper.logScreen"});
    auto& store = eng::KeyValueStore::shared();
    // This holds only from a store without an earlier use: the key counts visits, and each opening
    // adds one.
    EXPECT_EQ(store.getInt("jumlahPemakaian0", 0), 1);
    EXPECT_FALSE(store.getString("dates0", "").empty());
    for (int i = 0; i < Screen::kVegetables; ++i) {
        EXPECT_FLOAT_EQ(screen->sayur[i]->getScale(), 0) << i;
        EXPECT_EQ(animationOf(screen->sayur[i]), "Polos" + screen->names[i]);
    }
    // The three points fit rows of seven, 130 points apart across and 150 down. Index 13 is row 13
    // / 7 = 1 and column 13 % 7 = 6, so x = 115 + 6 * 130 = 895 and y = 504 - 150 = 354.
    EXPECT_EQ(Screen::homeOf(0), eng::Vec2(115, 504));
    EXPECT_EQ(Screen::homeOf(13), eng::Vec2(895, 354));
    EXPECT_EQ(Screen::homeOf(20), eng::Vec2(895, 204));

    // Nothing pops for two seconds; a tap on a vegetable's place does nothing meanwhile.
    game.runSeconds(1.9);
    EXPECT_EQ(played("sfx/tung"), 0);
    // Aimed from the fixed home and not from the vegetable's own box, because its scale is still 0
    // at this moment.
    tapAt(Screen::homeOf(3) + eng::Vec2{0, 40});
    game.runSeconds(3.1);  // 5.05 s
    // A vegetable that takes a tap plays sfx/drag, so silence shows that the tap started no
    // presentation.
    EXPECT_EQ(played("sfx/drag"), 0);
    // This check and the one 0.15 s later stand on either side of kOpening, so a freeze that ends
    // too early fails as well as one that ends too late.
    EXPECT_EQ(screen->freeze, 1);
    game.runSeconds(0.15);
    EXPECT_EQ(screen->freeze, 0) << "free at 5.15 s";
    // The end of the freeze is not taken as the end of the pops. Some more time passes before
    // sounds and scales are counted, as in openAndSettle().
    game.runSeconds(0.6);
    EXPECT_EQ(played("sfx/tung"), Screen::kVegetables);
    for (int i = 0; i < Screen::kVegetables; ++i) {
        EXPECT_FLOAT_EQ(screen->sayur[i]->getScale(), 1) << i;
        EXPECT_EQ(screen->sayur[i]->getPosition(), Screen::homeOf(i)) << i;
        // Drawings show, photos do not.
        EXPECT_EQ(screen->sayur[i]->getOpacity(), 255);
        EXPECT_EQ(screen->photos[i]->getOpacity(), 0);
    }
    // Written in terms of CustomVar::jarakX, so the expectation follows whatever side offset the
    // frame gives.
    EXPECT_EQ(screen->buttonBack->getPosition(), eng::Vec2(70.0f - CustomVar::jarakX, 715));
    EXPECT_TRUE(screen->photoButton->isVisible());
    EXPECT_FLOAT_EQ(screen->photoButton->getScale(), 1);
    // Visible and enabled are checked apart because they are separate states: during a mode switch
    // the new button shows a second before it is enabled.
    EXPECT_FALSE(screen->illustrationButton->isVisible());
    EXPECT_FALSE(screen->illustrationButton->isEnabled());
}

TEST_F(LearnNamesTest, ATapPresentsTheVegetableWithItsNameAndItFliesHome) {
    ASSERT_NE(openAndSettle(), nullptr);
    // Drops the sounds of the opening, so the counts below belong to this one tap.
    eng::AudioEngine::clearCallLog();
    tapVegetable(3);
    EXPECT_EQ(screen->freeze, 1);
    EXPECT_EQ(played("sfx/drag"), 1);
    EXPECT_EQ(screen->sayur[3]->getLocalZOrder(), 4);
    // An animation name is a state prefix joined to the vegetable's name: Polos at rest, Idle once
    // taken, a name starting with Klik while presented. Vegetable 3 therefore ends on PolosBrokoli
    // again.
    EXPECT_EQ(animationOf(screen->sayur[3]), "IdleBrokoli");
    game.runSeconds(1.55);
    EXPECT_EQ(screen->sayur[3]->getPosition(), eng::Vec2(512, 284));
    EXPECT_FLOAT_EQ(screen->sayur[3]->getScale(), 2.5f);
    EXPECT_EQ(screen->dimmer->getOpacity(), 255);
    // A tapped vegetable says its own name. The sfx/buah sounds go with watering and throwing, so
    // none may be heard here.
    EXPECT_EQ(played("sfx/sayur_Brokoli"), 1);
    EXPECT_EQ(fruitCalls(), 0);
    // rfind with position 0 can match only at the start of the string, which makes this a prefix
    // test; the rest of the name is left open.
    EXPECT_EQ(animationOf(screen->sayur[3]).rfind("Klik", 0), 0u);
    EXPECT_EQ(screen->presented, 3);
    EXPECT_EQ(screen->count, 0) << "counted when it starts home";

    ASSERT_TRUE(untilFree());
    EXPECT_EQ(screen->count, 1);
    // Apart from the count, a presentation must leave nothing behind. Position, scale, order,
    // animation and dimmer all return to their resting values, or the next tap would start from a
    // changed screen.
    EXPECT_EQ(screen->sayur[3]->getPosition(), Screen::homeOf(3));
    EXPECT_FLOAT_EQ(screen->sayur[3]->getScale(), 1);
    EXPECT_EQ(screen->sayur[3]->getLocalZOrder(), 1);
    EXPECT_EQ(animationOf(screen->sayur[3]), "PolosBrokoli");
    EXPECT_EQ(screen->dimmer->getOpacity(), 0);
    EXPECT_EQ(nameCalls(), 1);
}

TEST_F(LearnNamesTest, TheCanWatersAVegetableThatThenSaysAFruitSoundAndTheNextTapSaysItsNameAgain) {
    ASSERT_NE(openAndSettle(), nullptr);
    eng::AudioEngine::clearCallLog();
    // Read before the press, because holding the can moves it and the flight home is compared with
    // this point.
    const eng::Vec2 canHome = screen->can->getPosition();
    pressAt(centreOf(screen->can));
    EXPECT_TRUE(screen->canHeld());
    EXPECT_EQ(played("sfx/dragAlat"), 1);
    // The held can is raised to 6 while the shovel stays at 5, so the tool in hand is drawn over
    // the other one.
    EXPECT_EQ(screen->can->getLocalZOrder(), 6);
    EXPECT_EQ(screen->shovel->getLocalZOrder(), 5);
    const eng::Vec2 over = centreOf(screen->sayur[9]);
    moveTo(over);
    // Pressed at its centre, the can then has the touch point itself as its position.
    EXPECT_EQ(screen->can->getPosition(), over);
    releaseAt(over);
    EXPECT_FALSE(screen->canHeld());
    EXPECT_EQ(screen->freeze, 1);
    EXPECT_EQ(screen->watered, 1);

    game.runSeconds(0.5);  // pouring
    EXPECT_EQ(played("sfx/siram"), 1);
    EXPECT_TRUE(screen->tiltedCan->isVisible());
    EXPECT_EQ(screen->can->getOpacity(), 0);
    // The tilted can is itself a child of the can, so one child is the resting number and only a
    // second one proves that a drop exists.
    EXPECT_GT(screen->can->getChildrenCount(), 1u) << "drops fall from the can";
    game.runSeconds(1.4);  // the presentation has begun
    EXPECT_FALSE(screen->tiltedCan->isVisible());
    EXPECT_EQ(screen->pouring, 0);
    // sfx/drag marks a vegetable being taken, so the pouring leads into a presentation like the
    // one a tap starts.
    EXPECT_EQ(played("sfx/drag"), 1);
    game.runSeconds(0.5);
    EXPECT_EQ(screen->can->getPosition(), canHome);
    EXPECT_FLOAT_EQ(screen->can->getScale(), 0.75f);
    EXPECT_EQ(screen->can->getChildrenCount(), 1u) << "the drops removed themselves; the tilted can stays";

    ASSERT_TRUE(untilFree());
    EXPECT_EQ(screen->count, 1);
    // Watering swaps the voice for this presentation: one sfx/buah sound and no name, while the
    // count rises as it does for a tap.
    EXPECT_EQ(fruitCalls(), 1);
    EXPECT_EQ(nameCalls(), 0);
    EXPECT_FLOAT_EQ(screen->canShadow->getScale(), 0.75f);

    // The log is not cleared before this second presentation. fruitCalls() staying at 1 therefore
    // means that it added none: the watering was used up by the first.
    present(9);
    EXPECT_EQ(played("sfx/sayur_Kentang"), 1);
    EXPECT_EQ(fruitCalls(), 1);
    EXPECT_EQ(screen->count, 2);
}

TEST_F(LearnNamesTest, TheShovelDigsAVegetableOutThrowsItAwayAndItPopsBackHomeUncounted) {
    ASSERT_NE(openAndSettle(), nullptr);
    eng::AudioEngine::clearCallLog();
    const eng::Vec2 shovelHome = screen->shovel->getPosition();
    dragTool(screen->shovel, centreOf(screen->sayur[16]));
    EXPECT_EQ(screen->freeze, 1);
    // Order 8 is above the 4 of a presented vegetable and the 5 and 6 seen on the tools.
    EXPECT_EQ(screen->sayur[16]->getLocalZOrder(), 8);
    game.runSeconds(1.7);  // thrown at 1.65 s
    EXPECT_EQ(played("sfx/buang"), 1);
    // fruitCalls() counts by prefix, so one call in all and none of sfx/buah1 leaves the other
    // sounds possible without fixing which one is picked.
    EXPECT_EQ(fruitCalls(), 1);
    EXPECT_EQ(records::played("sfx/buah1"), 0) << "a throw says 2 or 3";
    game.runSeconds(1.4);
    EXPECT_LT(screen->sayur[16]->getPositionY(), 0) << "off the screen";
    game.runSeconds(0.35);  // 3.45 s: back home and growing
    // It was below the bottom edge 0.35 s earlier and is now exactly at home, still without a name
    // call: it is put back and grows there, and is not presented.
    EXPECT_EQ(screen->sayur[16]->getPosition(), Screen::homeOf(16));
    EXPECT_EQ(animationOf(screen->sayur[16]), "PolosSawiPutih");
    ASSERT_TRUE(untilFree());
    EXPECT_FLOAT_EQ(screen->sayur[16]->getScale(), 1);
    EXPECT_EQ(screen->sayur[16]->getLocalZOrder(), 1);
    EXPECT_EQ(screen->shovel->getPosition(), shovelHome);
    EXPECT_FLOAT_EQ(screen->shovel->getRotation(), 0);
    EXPECT_FLOAT_EQ(screen->shovel->getScale(), 0.75f);
    EXPECT_EQ(screen->count, 0) << "a dug vegetable is not counted";
    EXPECT_EQ(nameCalls(), 0);
}

// Let go where they stand (their boxes meet no vegetable) or away from every vegetable.
TEST_F(LearnNamesTest, AToolLetGoAwayFromEveryVegetableGoesHomeAndChangesNothing) {
    ASSERT_NE(openAndSettle(), nullptr);
    for (eng::Sprite* tool : {screen->shovel, screen->can}) {
        // The first point is a press let go without travel. The second is 105 points to the right
        // of the last column (x = 895) and between two rows.
        for (eng::Vec2 at : {centreOf(tool), eng::Vec2{1000, 430}}) {
            SCOPED_TRACE(tool == screen->can ? "can" : "shovel");
            eng::AudioEngine::clearCallLog();
            const eng::Vec2 home = tool->getPosition();
            dragTool(tool, at);
            EXPECT_EQ(screen->freeze, 1);
            game.runSeconds(0.45);
            // The two samples bracket the flight home, which freezes the screen even though
            // nothing was hit: still frozen after 0.45 s, free after 0.55 s.
            EXPECT_EQ(screen->freeze, 1);
            game.runSeconds(0.1);
            EXPECT_EQ(screen->freeze, 0);
            EXPECT_EQ(tool->getPosition(), home);
            EXPECT_FLOAT_EQ(tool->getScale(), 0.75f);
            EXPECT_EQ(played("sfx/drag"), 0);
            EXPECT_EQ(played("sfx/buang"), 0);
            EXPECT_EQ(played("sfx/siram"), 0);
            // A can let go over nothing must not count as a watering, or a later presentation
            // could use the wrong voice.
            EXPECT_EQ(screen->watered, 0);
        }
    }
    EXPECT_EQ(screen->count, 0);
}

TEST_F(LearnNamesTest, AToolLetGoOverTwoVegetablesActsOnTheLowerIndex) {
    ASSERT_NE(openAndSettle(), nullptr);
    // Between vegetables 8 and 9 of the middle row, meeting both.
    const eng::Vec2 between = (centreOf(screen->sayur[8]) + centreOf(screen->sayur[9])) * 0.5f;
    pressAt(centreOf(screen->can));
    moveTo(between);
    // These boxes are the precondition of the test. If the can met only one vegetable, the result
    // would say nothing about which of two is chosen. They are read before the release, while the
    // can is still held there.
    const eng::Rect canBox = screen->can->getBoundingBox();
    ASSERT_TRUE(canBox.intersectsRect(screen->sayur[8]->getBoundingBox()));
    ASSERT_TRUE(canBox.intersectsRect(screen->sayur[9]->getBoundingBox()));
    releaseAt(between);
    game.runSeconds(2.5);
    // The order tells the two apart: 4 for the vegetable that was taken, 1 for the neighbour still
    // at rest.
    EXPECT_EQ(screen->sayur[8]->getLocalZOrder(), 4);
    EXPECT_EQ(screen->sayur[9]->getLocalZOrder(), 1);
    game.runSeconds(1);
    EXPECT_EQ(screen->presented, 8);
}

TEST_F(LearnNamesTest, TheModeSwitchShowsThePhotosAndPopsAllTwentyOneAgain) {
    ASSERT_NE(openAndSettle(), nullptr);
    eng::AudioEngine::clearCallLog();
    tapAt(screen->photoButton->getPosition());
    game.step();
    EXPECT_EQ(screen->freeze, 1);
    EXPECT_EQ(played("sfx/touch"), 1);
    EXPECT_FALSE(screen->photoButton->isVisible());
    EXPECT_FALSE(screen->photoButton->isEnabled());
    EXPECT_TRUE(screen->illustrationButton->isVisible());
    EXPECT_FALSE(screen->illustrationButton->isEnabled()) << "enabled a second later";
    for (int i = 0; i < Screen::kVegetables; ++i) {
        // Drawing and photo trade opacity in the same step, before any popping, so at no time do
        // both show.
        EXPECT_EQ(screen->sayur[i]->getOpacity(), 0) << i;
        EXPECT_EQ(screen->photos[i]->getOpacity(), 255) << i;
    }
    game.runSeconds(1.0);
    EXPECT_TRUE(screen->illustrationButton->isEnabled());
    game.runSeconds(2.1);  // 3.1 s
    // Still frozen at 3.1 s and free at 3.2 s, so the switch has its own freeze, shorter than that
    // of the opening.
    EXPECT_EQ(screen->freeze, 1);
    game.runSeconds(0.1);
    EXPECT_EQ(screen->freeze, 0);
    game.runSeconds(0.6);
    // The log was cleared after the opening, so these are the pops of the switch alone, one for
    // each vegetable.
    EXPECT_EQ(played("sfx/tung"), Screen::kVegetables);
    for (int i = 0; i < Screen::kVegetables; ++i) EXPECT_FLOAT_EQ(screen->sayur[i]->getScale(), 1) << i;

    // And back to the drawings.
    tapAt(screen->illustrationButton->getPosition());
    game.runSeconds(3.5);
    EXPECT_TRUE(screen->photoButton->isVisible());
    EXPECT_TRUE(screen->photoButton->isEnabled());
    EXPECT_FALSE(screen->illustrationButton->isVisible());
    for (int i = 0; i < Screen::kVegetables; ++i) {
        EXPECT_EQ(screen->sayur[i]->getOpacity(), 255);
        EXPECT_EQ(screen->photos[i]->getOpacity(), 0);
    }
}

TEST_F(LearnNamesTest, TheModeButtonsDoNothingDuringTheOpeningAPresentationAToolActionOrAnotherSwitch) {
    ASSERT_NE(open(), nullptr);
    // Taps whichever mode button is showing, so the same call serves before and after a switch.
    const auto tapMode = [this] {
        eng::MenuItemSprite* shown = screen->photoButton->isVisible() ? screen->photoButton : screen->illustrationButton;
        tapAt(shown->getPosition());
        game.step();
    };
    game.runSeconds(1);
    tapMode();
    EXPECT_TRUE(screen->photoButton->isVisible()) << "during the opening";
    game.runSeconds(kOpening);
    tapVegetable(0);
    game.runSeconds(0.5);
    tapMode();
    EXPECT_TRUE(screen->photoButton->isVisible()) << "during a presentation";
    ASSERT_TRUE(untilFree());
    dragTool(screen->shovel, centreOf(screen->sayur[1]));
    game.runSeconds(1);
    tapMode();
    EXPECT_TRUE(screen->photoButton->isVisible()) << "during a dig";
    ASSERT_TRUE(untilFree());
    // The control case: the same tap works once the screen is free, so the refusals above were not
    // taps that missed the button.
    tapMode();
    EXPECT_TRUE(screen->illustrationButton->isVisible());
    // Past the second after which the new button is enabled but well inside the freeze of about
    // 3.2 s, so it is the freeze and not a disabled button that refuses this tap.
    game.runSeconds(1.5);
    tapMode();
    EXPECT_TRUE(screen->illustrationButton->isVisible()) << "during another switch";
}

TEST_F(LearnNamesTest, BackGoesToTheLearnSelectorWithTheMainTheme) {
    ASSERT_NE(openAndSettle(), nullptr);
    // Puts another track on first; otherwise the main theme could already be the current one and
    // the check below would prove nothing.
    TarvoAudio::playGameTheme(1);
    tapVegetable(5);  // back works in the middle of a presentation
    game.runSeconds(0.5);
    // Removes the sounds of the tap on the vegetable, leaving only those of the leave.
    eng::AudioEngine::clearCallLog();
    tapAt(screen->buttonBack->getPosition());
    game.step();
    EXPECT_EQ(played("sfx/touch"), 1);
    EXPECT_EQ(eng::AudioEngine::musicPath(), "sfx/theme.ogg");
    game.runSeconds(0.3);
    EXPECT_EQ(game.screenClassName(), "ScenePilihBelajar");
}

}  // namespace
