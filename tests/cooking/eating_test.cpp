// The eating screen on the simulated clock: the dish from the cooking screen,
// the drag into Pudo's mouth, the chewing and the result, taps on Pudo, and
// the three ways out.

#include "cooking_fixture.h"
#include "core/tarvo_audio.h"
#include "screens/skeleton_steps.h"

namespace {

using records::audioCalls;
using records::timesOf;

// The mouth spans x 462 to 562 and y 413 to 563; a straight dish is 96 points square.
constexpr eng::Vec2 kInMouth{512, 480};
// A straight dish dropped here covers x 202 to 298 and y 252 to 348, which is clear of the mouth
// on both axes, so the drop is a sure miss.
constexpr eng::Vec2 kAway{250, 300};
// From the bowl to the result: a 0.5 s jump in, two chews of 0.8 s, then 1.5 s of cheering.
constexpr double kUntilCheer = 0.5 + 1.6, kUntilResult = kUntilCheer + 1.5;

// From the tool to the result: the pot, dish 6, served, handed over raw, eaten.
TEST_F(CookingTest, ADishGoesFromTheUtensilThroughBothScreensToTheResult) {
    // Starting from a stored 0 ties the 1 read at the end to this single meal.
    storeInt("JumlahMasak", 0);
    ASSERT_NE(openAndSettle(), nullptr);
    eng::AudioEngine::playBackgroundMusic("sfx/gameplay2.ogg", eng::AudioLoop::Forever);
    chooseUtensil(kPotPanelAt);
    // Dish 6 lies below the window until the list is pushed up.
    const eng::Rect window = cooking->listWindow();
    // The finger climbs 300 points, from 20 above the window's lower edge to 320 above it, which
    // brings the row of dish 6 into reach of the tap.
    drag({window.midX(), window.minY() + 20}, {window.midX(), window.minY() + 320});
    game.runSeconds(0.3);
    tapDish(6);
    ASSERT_EQ(cooking->chosenDish, 6);
    game.runSeconds(26.1);
    serve();
    ASSERT_TRUE(untilScreen("SceneBermain4Memasak1Makan"));
    // The game itself led to this screen, not openEating, so the fixture's pointer is set by hand.
    // The cast gives null for a screen of another type, and the assertion then ends the test
    // before the pointer is used.
    eating = dynamic_cast<Eating*>(game.screenLayer());
    ASSERT_NE(eating, nullptr);
    EXPECT_EQ(eating->dish->getPictureName(), "SceneBermain4Memasak/MemasakMentah6.png");
    // The music started before the tool was chosen must still be the current one here, and the
    // change of screens must not have asked for an interstitial.
    EXPECT_EQ(eng::AudioEngine::musicPath(), "sfx/gameplay2.ogg");
    EXPECT_EQ(interstitialRequests(), 0u);
    game.runSeconds(0.3);  // the fade
    // A turned dish has a larger upright box than the 96 points the drop positions are reckoned
    // with, so it is set straight first.
    eating->dish->setRotation(0);
    dragDishTo(kInMouth);
    // 0.5 + 1.6 + 1.5 makes 3.6 s from the drop to the result; the extra 0.1 s steps just past it.
    game.runSeconds(kUntilResult + 0.1);
    EXPECT_EQ(played("sfx/cringEnd"), 1);
    EXPECT_EQ(storedInt("JumlahMasak"), 1);
    EXPECT_EQ(storedInt("jumlahPemakaian5"), 1);
    // Trophies 0 to 12 must all stay unearned after one meal; the number is streamed so that a
    // failure names its trophy.
    for (int t = 0; t < 13; ++t) EXPECT_EQ(storedInt(("statusTrophy" + std::to_string(t)).c_str()), 0) << t;
}

// jenis picks the picture's family, 1 for MemasakMatang and 0 for MemasakMentah, and the dish
// number ends the name: dish 20 with jenis 0 gives MemasakMentah20.
TEST_F(CookingTest, TheDishLiesInTheBowlCookedFromThePanRawFromThePotAndPudoWelcomesIt) {
    struct Case {
        int dish, jenis;
        const char* picture;
    };
    for (const Case& c : {Case{7, 1, "SceneBermain4Memasak/MemasakMatang7.png"},
                          Case{20, 0, "SceneBermain4Memasak/MemasakMentah20.png"}}) {
        SCOPED_TRACE(c.picture);
        // A value other than 0 or 1 is stored before each opening, so both a reset and an
        // increment would show in the last check of the pass.
        storeInt("jumlahPemakaian5", 3);
        ASSERT_NE(openEating(c.dish, c.jenis), nullptr);
        EXPECT_EQ(eating->dish->getPictureName(), c.picture);
        EXPECT_EQ(eating->dish->getPosition(), eng::Vec2(512.34619f, 350.71606f));
        EXPECT_FLOAT_EQ(eating->dish->getScale(), 0.4f);
        // The complete list is compared, so an additional host call during opening fails the test
        // as well.
        EXPECT_EQ(hostCalls(), std::vector<std::string>{"FirebaseWrapper.logScreen"});
        EXPECT_EQ(played("sfx/pudo_wow"), 1);
        EXPECT_EQ(pudoAnimation(), "PudoMemasak1MakanAaa");
        EXPECT_EQ(eating->freeze, 0) << "touches from the start";
        EXPECT_EQ(eating->mouthArea(), eng::Rect(462, 413, 100, 150));
        game.runSeconds(1.1);
        EXPECT_EQ(pudoAnimation(), "PudoMemasak1MakanIdle");
        EXPECT_EQ(storedInt("jumlahPemakaian5"), 3) << "eating counts no use";
    }
}

TEST_F(CookingTest, ADishDroppedIntoTheMouthIsEatenAndTheFiveStarResultFollows) {
    ASSERT_NE(openEating(3, 1), nullptr);
    eng::AudioEngine::playBackgroundMusic("sfx/gameplay2.ogg", eng::AudioLoop::Forever);
    // Kept before the press, because the later positions are measured from where the dish lay, not
    // from where it was dropped.
    const eng::Vec2 home = eating->dish->getPosition();
    pressAt(home);
    EXPECT_EQ(played("sfx/drag"), 1);
    EXPECT_EQ(eating->dish->getLocalZOrder(), 4) << "above the bowl";
    // Five equal moves bring the finger to the mouth. The cast matters: with whole numbers i / 5
    // would be 0 until the last move.
    for (int i = 1; i <= 5; ++i) moveTo(home + (kInMouth - home) * (static_cast<float>(i) / 5));
    EXPECT_EQ(eating->dish->getPosition(), kInMouth);
    releaseAt(kInMouth);
    EXPECT_EQ(played("sfx/drag"), 2);
    EXPECT_EQ(eating->dishInMouth, 1);
    // This is 0.05 s past the 0.5 s jump. The dish has shrunk to nothing 98 points above its home,
    // at a height of about 448.7, which lies inside the mouth's 413 to 563.
    game.runSeconds(0.55);
    EXPECT_FLOAT_EQ(eating->dish->getScale(), 0);
    EXPECT_EQ(eating->dish->getPosition(), home + eng::Vec2(0, 98));
    EXPECT_EQ(played("sfx/makan"), 1);
    EXPECT_EQ(eating->busy, 1);
    EXPECT_EQ(pudoAnimation(), "PudoMemasak1MakanKunyah");
    EXPECT_EQ(eating->pudo->poseCalls().slotsToSetupPose, 1);

    // 2.1 - 0.55 + 0.05 brings the clock to 2.15 s after the drop, just past the end of the second
    // chew.
    game.runSeconds(kUntilCheer - 0.55 + 0.05);
    EXPECT_EQ(pudoAnimation(), "PudoMemasak1MakanAaa");
    EXPECT_EQ(played("sfx/pudo_yiha"), 1);
    // busy covers the chewing only. From the cheer on it is freeze that keeps touches out, so the
    // two flags change over at this moment.
    EXPECT_EQ(eating->busy, 0);
    EXPECT_EQ(eating->eaten, 1);
    EXPECT_EQ(eating->freeze, 1);
    EXPECT_EQ(played("sfx/cringEnd"), 0);

    // Now 3.65 s after the drop, 0.05 s past the moment the result is due.
    game.runSeconds(1.5);
    EXPECT_EQ(played("sfx/cringEnd"), 1) << "the result";
    EXPECT_FALSE(eating->buttonBack->isVisible());
    EXPECT_FALSE(eng::AudioEngine::isBackgroundMusicPlaying());
    // The two runs put the clock at 7.45 s and then 7.65 s after the result, so the buttons have
    // to appear between these times.
    game.runSeconds(7.4);
    EXPECT_FALSE(eating->buttonLagi->isVisible());
    game.runSeconds(0.2);
    EXPECT_TRUE(eating->buttonLagi->isVisible());
    EXPECT_TRUE(eating->buttonBack->isVisible());
    EXPECT_EQ(eng::AudioEngine::musicPath(), "sfx/theme.ogg");
    // Visible does not yet mean opaque: the buttons are given another second to reach full
    // opacity.
    game.runSeconds(1);
    EXPECT_EQ(eating->buttonLagi->getOpacity(), 255);
    EXPECT_EQ(eating->buttonBack->getOpacity(), 255);
    // Once eaten, the dish and Pudo answer no touch; the ad board still does.
    tapAt({512, 520});
    game.step();
    // A tap that got through would have replaced the cheer with one of the Klik animations.
    EXPECT_EQ(pudoAnimation(), "PudoMemasak1MakanAaa");
    eng::clearHostCallLog();
    tapAt({913, 640});
    game.step();
    EXPECT_EQ(records::hostCallsOf("openOtherApp").size(), 1u) << "the offline ad opens";
    EXPECT_EQ(timesOf("sfx/cringEnd").size(), 1u);
}

// Any overlap of the dish's box with the mouth counts; a miss goes home.
TEST_F(CookingTest, ADropCountsWhenTheDishTouchesTheMouthAtAllAndAMissGoesHome) {
    struct Case {
        eng::Vec2 drop;
        bool eaten;
    };
    // The rows sit 2 points either side of an edge, with half a dish being 48. At y 367 the dish
    // reaches up to 415, past the mouth's lower edge at 413; at y 363 it reaches only 411. In the
    // same way x 416 reaches 464 against the left edge at 462, and x 608 starts at 560 against the
    // right edge at 562.
    for (const Case& c :
         {Case{{512, 367}, true}, Case{{512, 363}, false}, Case{{416, 480}, true}, Case{{412, 480}, false},
          Case{{608, 480}, true}, Case{{612, 480}, false}, Case{kAway, false}}) {
        SCOPED_TRACE(testing::Message() << c.drop.x << "," << c.drop.y);
        ASSERT_NE(openEating(1, 1), nullptr);
        const eng::Vec2 home = eating->dish->getPosition();
        dragDishTo(c.drop);
        EXPECT_EQ(eating->dishInMouth, c.eaten ? 1 : 0);
        // Only a miss freezes the screen, while the dish travels home. After a hit freeze stays 0,
        // and dishInMouth is the flag that tells the dish is spent.
        EXPECT_EQ(eating->freeze, c.eaten ? 0 : 1);
        // Long enough for either ending: the 0.5 s jump into the mouth or the 0.45 s return.
        game.runSeconds(0.5);
        if (c.eaten) {
            EXPECT_EQ(played("sfx/makan"), 1);
            // An eaten dish does not come back, so the checks on its return are left to the
            // misses.
            continue;
        }
        EXPECT_EQ(eating->freeze, 0) << "free again after the 0.45 s return";
        EXPECT_EQ(eating->dish->getPosition(), home);
        EXPECT_FLOAT_EQ(eating->dish->getScale(), 0.4f);
        EXPECT_EQ(eating->dish->getLocalZOrder(), 1);
        EXPECT_EQ(played("sfx/makan"), 0);
    }
}

TEST_F(CookingTest, TouchesWaitWhileAMissedDishGoesHome) {
    ASSERT_NE(openEating(1, 1), nullptr);
    const eng::Vec2 home = eating->dish->getPosition();
    dragDishTo(kAway);
    // At 0.3 s the dish is still on its 0.45 s way home, so the press lands on a moving dish.
    game.runSeconds(0.3);
    pressAt(eating->dish->getPosition());
    // The release is over the mouth on purpose: had the press taken the dish, this would count as
    // a hit.
    releaseAt(kInMouth);
    EXPECT_EQ(eating->dishInMouth, 0) << "the touch was refused";
    game.runSeconds(0.3);
    EXPECT_EQ(eating->dish->getPosition(), home);
    // The same gesture works once the return is over, so the refusal was temporary.
    dragDishTo(kInMouth);
    EXPECT_EQ(eating->dishInMouth, 1);
}

// Once a drop has hit, the shrinking dish cannot be taken again and eaten twice.
TEST_F(CookingTest, TheDishOnItsWayIntoTheMouthCannotBeTakenAgain) {
    ASSERT_NE(openEating(1, 1), nullptr);
    dragDishTo(kInMouth);
    // 0.1 s into the 0.5 s jump the dish is still large enough to be pressed at its position.
    game.runSeconds(0.1);
    // The first drag has already made its sounds, so the count is kept and compared instead of
    // being expected to be 0.
    const int drags = played("sfx/drag");
    drag(eating->dish->getPosition(), kInMouth, 3);
    EXPECT_EQ(played("sfx/drag"), drags);
    // Runs a full second beyond the time of the result, so that a second meal started by the new
    // drag would have been heard.
    game.runSeconds(kUntilResult + 1);
    EXPECT_EQ(played("sfx/makan"), 1);
    EXPECT_EQ(played("sfx/pudo_yiha"), 1);
    EXPECT_EQ(played("sfx/cringEnd"), 1) << "one result";
}

TEST_F(CookingTest, APudoTapPlaysOneOfHisReactionsAndTheDishCanStillBeDragged) {
    ASSERT_NE(openEating(1, 1), nullptr);
    game.runSeconds(1.1);
    // This point is on Pudo but well above the dish, whose home is near y 351, so the tap cannot
    // pick up the dish instead.
    const eng::Vec2 onPudo{512, 520};
    eng::AudioEngine::clearCallLog();
    tapAt(onPudo);
    game.step();
    EXPECT_EQ(eating->busy, 1);
    // The choice between the two reactions is left open here, so either name is accepted.
    const std::string reaction = pudoAnimation();
    EXPECT_TRUE(reaction == "PudoMemasak1MakanKlik1" || reaction == "PudoMemasak1MakanKlik2") << reaction;
    EXPECT_EQ(eating->pudo->poseCalls().slotsToSetupPose, 1);
    EXPECT_TRUE(records::effects().empty()) << "no sound";
    tapAt(onPudo);
    game.step();
    // The count of pose resets grows when a reaction starts; staying at 1 proves that the second
    // tap started none, even if the same animation would have been chosen.
    EXPECT_EQ(eating->pudo->poseCalls().slotsToSetupPose, 1) << "busy: the tap does nothing";
    pressAt(eating->dish->getPosition());
    // busy holds back further taps on Pudo but not the dish, which is taken without regard to it.
    EXPECT_EQ(eating->carried.item(), eating->dish) << "the dish is taken while Pudo reacts";
    releaseAt(kAway);
    game.runSeconds(1.2);
    EXPECT_EQ(pudoAnimation(), "PudoMemasak1MakanIdle");
    EXPECT_EQ(eating->busy, 0);
}

TEST_F(CookingTest, ACancelledDragFeedsNobody) {
    ASSERT_NE(openEating(1, 1), nullptr);
    const eng::Vec2 home = eating->dish->getPosition();
    pressAt(home);
    moveTo(kInMouth);
    // The cancel comes while the dish is over the mouth, where a normal release would have fed
    // Pudo. It has to count as a miss, whatever the position.
    game.cancel(window(kInMouth));
    game.step();
    EXPECT_EQ(eating->dishInMouth, 0);
    game.runSeconds(0.5);
    EXPECT_EQ(eating->dish->getPosition(), home);
    EXPECT_EQ(played("sfx/makan"), 0);
}

// Back before the dish is eaten: another cooking game; after it: the play selector.
TEST_F(CookingTest, BackLeadsToCookingBeforeTheDishIsEatenAndToTheSelectorAfter) {
    struct Case {
        // The other values are seconds from the drop: 2.2 is during the cheer, before the result,
        // and 11.6 is after the buttons have come back.
        double eatAndWait;  // < 0: not eaten
        bool byKey;
        const char* next;
    };
    for (const Case& c :
         {Case{-1, false, "SceneBermain4Memasak"}, Case{-1, true, "SceneBermain4Memasak"},
          Case{kUntilCheer + 0.1, true, "ScenePilihBermain"}, Case{kUntilResult + 8, false, "ScenePilihBermain"}}) {
        SCOPED_TRACE(testing::Message() << c.eatAndWait << (c.byKey ? " key" : " button"));
        storeInt("jumlahPemakaian5", 1);
        ASSERT_NE(openEating(1, 1), nullptr);
        eng::AudioEngine::playBackgroundMusic("sfx/gameplay2.ogg", eng::AudioLoop::Forever);
        if (c.eatAndWait >= 0) {
            dragDishTo(kInMouth);
            game.runSeconds(c.eatAndWait);
            ASSERT_EQ(eating->eaten, 1);
        }
        // Both logs are emptied after the meal, so the counts below belong to leaving the screen
        // alone.
        eng::AudioEngine::clearCallLog();
        eng::clearHostCallLog();
        const size_t before = transitions();
        if (c.byKey) {
            game.key(eng::kKeyBack);
            game.key(eng::kKeyBack);  // a second request in the same frame: the first wins
            game.step();
        } else {
            releaseWithTwoBackKeys(eating->buttonBack);
        }
        // Requests that still reach the handlers are ignored.
        eating->ButtonBackCallback(eating->buttonBack);
        // Called directly, past any check on touches, so the handlers themselves must notice that
        // the screen is already closing. Otherwise there would be a second transition or touch
        // sound.
        eating->ButtonLagiCallback(eating->buttonLagi);
        EXPECT_EQ(transitions(), before + 1);
        EXPECT_EQ(played("sfx/touch"), 1);
        ASSERT_TRUE(untilScreen(c.next));
        // Both sides would be plain character pointers without the std::string, and the comparison
        // would then be of addresses, not of text.
        const bool toSelector = std::string(c.next) == "ScenePilihBermain";
        EXPECT_EQ(interstitialRequests(), toSelector ? 1u : 0u);
        EXPECT_EQ(eng::AudioEngine::musicPath(), toSelector ? "sfx/theme.ogg" : "sfx/gameplay2.ogg");
        // The stored 1 becomes 2 only where a cooking game is opened again; the selector leaves it
        // alone.
        EXPECT_EQ(storedInt("jumlahPemakaian5"), toSelector ? 1 : 2) << "a fresh cooking game counts its use";
    }
}

TEST_F(CookingTest, PlayAgainOpensAFreshCookingGameWithAnInterstitialAndTheMusicGoingOn) {
    storeInt("jumlahPemakaian5", 1);
    ASSERT_NE(openEating(1, 1), nullptr);
    dragDishTo(kInMouth);
    // 11.6 s after the drop, when the play-again button is visible.
    game.runSeconds(kUntilResult + 8);
    eng::AudioEngine::clearCallLog();
    eng::clearHostCallLog();
    const size_t before = transitions();
    releaseWithTwoBackKeys(eating->buttonLagi);
    eating->ButtonLagiCallback(eating->buttonLagi);
    eating->ButtonBackCallback(eating->buttonBack);
    EXPECT_EQ(transitions(), before + 1);
    EXPECT_FALSE(eating->buttonLagi->isVisible());
    // The code still names playing again after the later call of the back handler, so the first
    // request decides where the screen leads.
    EXPECT_EQ(eating->closeCode, Eating::kClosePlayAgain);
    EXPECT_EQ(interstitialRequests(), 1u);
    // The log was cleared after the result had changed the music, so an empty list means that
    // leaving neither stops nor restarts what is playing.
    EXPECT_TRUE(audioCalls({eng::AudioOp::StopMusic, eng::AudioOp::PlayMusic}).empty());
    EXPECT_EQ(records::effects(), std::vector<std::string>{"sfx/touch.ogg"});
    ASSERT_TRUE(untilScreen("SceneBermain4Memasak"));
    EXPECT_EQ(storedInt("jumlahPemakaian5"), 2);
}

// The chewing ends in the cheer; a skeleton that cannot play cheers at once, so the result still comes.
TEST_F(CookingTest, AnimationsPlayedInTurnReachTheIdleOneAndASkeletonThatCannotPlayGoesStraightOn) {
    ASSERT_NE(openEating(1, 1), nullptr);
    struct Case {
        const char* json;
        double idleAfter;
    };
    // Two chews of 0.8 s make 1.6 s. The second row names a skeleton that does not exist and
    // expects the callback before the call returns, hence 0.
    for (const Case& c : {Case{"spine/Pudo.json", 1.6}, Case{"spine/NoSuchSkeleton.json", 0}}) {
        SCOPED_TRACE(c.json);
        // The skeleton is used without a null check: the test counts on getting an object even
        // when the file is missing.
        eng::Ptr<eng::SkeletonAnimation> skeleton =
            eng::SkeletonAnimation::createWithJsonFile(c.json, "spine/Pudo.atlas");
        eating->addChild(skeleton);
        int idle = 0;
        playInTurnThenIdle(*skeleton, {"PudoMemasak1MakanKunyah", "PudoMemasak1MakanKunyah"}, "PudoMemasak1MakanAaa",
                           [&idle] { ++idle; });
        // Looks at 1.5 s and 1.7 s, on either side of the expected 1.6 s; the skeleton that cannot
        // play skips the waiting altogether.
        if (c.idleAfter > 0) {
            game.runSeconds(c.idleAfter - 0.1);
            EXPECT_EQ(idle, 0);
            game.runSeconds(0.2);
        }
        EXPECT_EQ(idle, 1);
        // The callback refers to a counter that lives for one pass, so the skeleton is taken off
        // the screen before the pass ends.
        eating->removeChild(skeleton);
    }
}

}  // namespace
