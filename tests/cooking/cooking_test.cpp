// The cooking screen on the simulated clock: the opening, the utensil and its
// fire, the dish list, cooking, serving with the cooking trophies, and leaving.

#include <algorithm>
#include <limits>

#include "cooking_fixture.h"
#include "core/tarvo_audio.h"
#include "screens/scene_pilih_bermain.h"

namespace {

using records::audioCalls;
using records::timesOf;

// Follows the opening by the clock, each run of seconds adding to the last: the back button is in
// place by 1.1 s, the welcome has been spoken by 1.6 s, the screen is frozen at 3.6 s and free at
// 3.9 s, either side of kOpening, and the panels stand at 4.95 s.
TEST_F(CookingTest, OpensFrozenWhileTheBackButtonSlidesInThenThePanelsComeAndTheUseIsCounted) {
    ASSERT_NE(open(), nullptr);
    // Opening the screen asks the host for nothing but the screen log, so no interstitial is
    // requested here.
    EXPECT_EQ(hostCalls(), std::vector<std::string>{"FirebaseWrapper.logScreen"});
    EXPECT_EQ(storedInt("jumlahPemakaian5"), 1);
    EXPECT_FALSE(eng::KeyValueStore::shared().getString("dates5", "").empty());
    EXPECT_EQ(cooking->freeze, 1);
    EXPECT_GE(cooking->targetAngle, -360);
    EXPECT_LE(cooking->targetAngle, 360);
    // The list: 100 apart from 55 under the window's top, in the clipping node's frame, the node out of view.
    const eng::Rect window = cooking->listWindow();
    // The list's coordinates are cut to whole points, so the expected values are cast in the same
    // way.
    EXPECT_EQ(dishAt(1), eng::Vec2(static_cast<int>(window.midX()), static_cast<int>(window.maxY() - 55)));
    // 19 gaps of 100 points lie between the first dish and the twentieth.
    EXPECT_EQ(dishAt(20).y, dishAt(1).y - 1900);
    // The list waits 600 points to the right and comes in by moving to 0 once a utensil is chosen.
    EXPECT_EQ(cooking->dishList->getPositionX(), 600);
    EXPECT_FALSE(cooking->food->isVisible());

    // Made while the opening still holds the screen; the last check of the test shows that nothing
    // came of it.
    tapAt(kPotPanelAt + eng::Vec2{-500, 0});
    game.runSeconds(1.1);
    EXPECT_EQ(cooking->buttonBack->getPosition(), eng::Vec2(70.0f - CustomVar::jarakX, 715));
    game.runSeconds(0.5);
    EXPECT_EQ(timesOf("sfx/narasi_selamat_datang").size(), 1u);
    game.runSeconds(3.6 - 1.6);
    EXPECT_EQ(cooking->freeze, 1);
    game.runSeconds(0.3);
    EXPECT_EQ(cooking->freeze, 0);
    game.runSeconds(1.05);
    EXPECT_EQ(cooking->potPanel->getPosition(), kPotPanelAt);
    EXPECT_EQ(cooking->panPanel->getPosition(), kPanPanelAt);
    EXPECT_NEAR(cooking->nativeAdBoard().board->getPositionX(), 85, 0.01) << "the board slides in with the panels";
    EXPECT_EQ(played("sfx/pop"), 0) << "the early tap chose nothing";
}

// Pan or pot: the utensil rises, the list comes in, the fire is lit at 2 s,
// particles and the utensil's own loop from 3 s; the dish cooks 25 s.
TEST_F(CookingTest, AChosenUtensilRisesOverItsFireAndADishCooksInIt) {
    struct Case {
        eng::Vec2 panel;
        int utensil;
        const char* loop;
        int jenis;
    };
    for (const Case& c : {Case{kPanPanelAt, Cooking::kUtensilPan, "sfx/goreng_loop", 1},
                          Case{kPotPanelAt, Cooking::kUtensilPot, "sfx/rebus_loop", 0}}) {
        SCOPED_TRACE(c.loop);
        ASSERT_NE(openAndSettle(), nullptr);
        // Cleared here so that the sounds counted below start with the choice of the utensil.
        eng::AudioEngine::clearCallLog();
        pressAt(c.panel);
        // The panel shrinks while it is held; the choice itself comes with the release.
        EXPECT_FLOAT_EQ((c.utensil == Cooking::kUtensilPan ? cooking->panPanel : cooking->potPanel)->getScale(), 0.85f);
        releaseAt(c.panel);
        EXPECT_EQ(cooking->utensil, c.utensil);
        EXPECT_EQ(played("sfx/pop"), 1);
        EXPECT_EQ(played("sfx/narasi_selamat_datangadd"), 1);
        EXPECT_EQ(cooking->freeze, 1);
        // 1.95 s and then 0.1 s more stand on either side of the 2 s at which the fire is lit.
        game.runSeconds(1.95);
        EXPECT_EQ(cooking->fireLit, 0);
        game.runSeconds(0.1);
        EXPECT_EQ(cooking->freeze, 0);
        EXPECT_EQ(cooking->fireLit, 1);
        EXPECT_EQ(cooking->dishList->getPositionX(), 0);
        EXPECT_EQ(cooking->listPanel->getPosition(), eng::Vec2(928, 417));
        EXPECT_EQ(c.utensil == Cooking::kUtensilPan ? cooking->pan->getPosition() : cooking->pot->getPosition(),
                  c.utensil == Cooking::kUtensilPan ? eng::Vec2(534, 313) : eng::Vec2(512, 441));
        // Looked at for both utensils: with the pan chosen, this shows that the panel not chosen
        // leaves as well.
        EXPECT_LT(cooking->potPanel->getPositionX(), -600);
        // Now 3.15 s after the choice, just past the start of the loop, which must therefore be
        // the latest effect played.
        game.runSeconds(1.1);
        const std::vector<eng::AudioCall> loops = audioCalls({eng::AudioOp::PlayEffect});
        ASSERT_FALSE(loops.empty());
        EXPECT_EQ(loops.back().path, std::string(c.loop) + ".ogg");
        EXPECT_TRUE(loops.back().loop);
        game.runSeconds(1);
        EXPECT_FALSE(cooking->particles.empty());

        tapDish(4);
        EXPECT_EQ(cooking->chosenDish, 4);
        EXPECT_EQ(CustomVar::sayurMakan, 4);
        EXPECT_EQ(CustomVar::sayurJenis, c.jenis);
        EXPECT_TRUE(cooking->food->isVisible());
        // Only the pan sizzles when the dish goes in; the pot shows its water faintly, at 50 of
        // 255.
        EXPECT_EQ(played("sfx/sreng"), c.utensil == Cooking::kUtensilPan ? 1 : 0);
        EXPECT_EQ(cooking->water->getOpacity(), c.utensil == Cooking::kUtensilPot ? 50 : 0);
        EXPECT_EQ(cooking->freeze, 1);
        game.runSeconds(1.05);
        EXPECT_EQ(cooking->freeze, 0);
        EXPECT_EQ(cooking->dishList->getPositionX(), 600) << "the list leaves for good";
        tapDish(5);
        EXPECT_EQ(cooking->chosenDish, 4) << "one dish a visit";
        // With the 1.05 s already run this comes to 24.9 s of cooking; the next 0.15 s cross the
        // 25 s mark, where the bell rings once.
        game.runSeconds(25 - 1.05 - 0.1);
        EXPECT_EQ(played("sfx/ting"), 0);
        game.runSeconds(0.15);
        EXPECT_EQ(played("sfx/ting"), 1);
        const auto* cooked = cooking->food->getChildByTag<eng::Sprite>(1);
        ASSERT_NE(cooked, nullptr);
        // The sprite tagged 1 becomes opaque in the pan and stays clear in the pot, where the
        // water becomes opaque instead.
        EXPECT_EQ(cooked->getOpacity(), c.utensil == Cooking::kUtensilPan ? 255 : 0);
        EXPECT_EQ(cooking->water->getOpacity(), c.utensil == Cooking::kUtensilPot ? 255 : 0);
        // The food stayed near the centre, drifting and turning.
        EXPECT_LT(cooking->food->getPosition().distance({512, 441}), 130);
        EXPECT_NE(cooking->food->getRotation(), 0);
        game.runSeconds(1);
        EXPECT_EQ(cooking->buttonEat->getPosition(), eng::Vec2(949.0f + CustomVar::jarakX, 707));
        // Every hidden particle has left the layer.
        for (eng::Sprite* particle : cooking->particles) EXPECT_TRUE(particle->isVisible());
    }
}

TEST_F(CookingTest, TapsInTheListChooseOnlyWithTheFireLitAndLessThanTenPointsOfMovement) {
    ASSERT_NE(openAndSettle(), nullptr);
    tapAt(kPotPanelAt);
    game.step();
    game.runSeconds(1.9);
    // The list is in view but the fire is not lit yet; frozen anyway till 2 s.
    game.runSeconds(0.2);
    ASSERT_EQ(cooking->fireLit, 1);
    const eng::Vec2 dish = dishAt(2);
    // 10 points across is a drag.
    pressAt(dish);
    moveTo(dish + eng::Vec2{10, 0});
    releaseAt(dish + eng::Vec2{10, 0});
    EXPECT_EQ(cooking->chosenDish, 0);
    game.runSeconds(0.3);
    // 9 points down and back up is a tap of the dish under the finger at release.
    pressAt(dish);
    moveTo(dish + eng::Vec2{0, -9});
    // Dish 3 stands 100 points lower, so a release 9 points down is still on dish 2.
    releaseAt(dish + eng::Vec2{0, -9});
    EXPECT_EQ(cooking->chosenDish, 2);
}

TEST_F(CookingTest, TheListFollowsTheFingerPastItsEndsAndSnapsBack) {
    ASSERT_NE(openAndSettle(), nullptr);
    chooseUtensil(kPanPanelAt);
    const eng::Rect window = cooking->listWindow();
    // top is where the first dish rests with the list fully down, limit where the last one rests
    // with the list fully up.
    const float top = dishAt(1).y, limit = window.minY() + 55;
    const eng::Vec2 low{window.midX(), window.minY() + 10}, high{window.midX(), window.maxY() - 10};

    // Pulled down past the top: it follows the finger, then the first dish goes back to its place.
    drag(high, low);
    game.runSeconds(0.3);
    EXPECT_NEAR(dishAt(1).y, top, 0.01);

    // Pushed up in strokes: within its range it stays where it was left...
    for (int stroke = 0; stroke < 3; ++stroke) drag(low, high);
    game.runSeconds(0.3);
    const float travel = high.y - low.y;
    EXPECT_NEAR(dishAt(1).y, top + 3 * travel, 0.01);
    // ...and past the bottom the last dish comes back to 55 above the window's bottom edge.
    drag(low, high);
    // Read before the snap has had its time, so the list is still where the finger left it, beyond
    // the limit.
    EXPECT_NEAR(dishAt(20).y, top - 1900 + 4 * travel, 0.01) << "it followed the finger";
    game.runSeconds(0.3);
    EXPECT_NEAR(dishAt(20).y, limit, 0.01);
    EXPECT_EQ(cooking->chosenDish, 0);
}

// The count after serving decides: 4, 9 and 19 become 5, 10 and 20 and earn trophies 4, 5 and 6,
// while 6 and 21 earn none. A trophy already held is not given again, and the largest int stays as
// it is. An award keeps the screen open for 9.5 s, otherwise it closes after 3 s.
TEST_F(CookingTest, ServingCountsTheDishAndAwardsACookingTrophyOnlyAtItsExactCount) {
    struct Case {
        int before;
        int trophyEarned;  // -1 none
        int awarded;       // -1 none
        double closesAfter;
    };
    for (const Case& c :
         {Case{4, -1, 4, 9.5}, Case{9, -1, 5, 9.5}, Case{19, -1, 6, 9.5}, Case{5, -1, -1, 3}, Case{20, -1, -1, 3},
          Case{4, 4, -1, 3}, Case{0, -1, -1, 3}, Case{std::numeric_limits<int>::max(), -1, -1, 3}}) {
        SCOPED_TRACE(c.before);
        storeInt("JumlahMasak", c.before);
        for (int t = 4; t <= 6; ++t) storeInt(("statusTrophy" + std::to_string(t)).c_str(), t == c.trophyEarned);
        // Differs from the stored count in most cases, so the check after serving shows that the
        // new total is built on the stored one.
        CustomVar::jumlahMasak = 0;
        ASSERT_NE(openAndSettle(), nullptr);
        cook(kPanPanelAt, 1);
        eng::AudioEngine::clearCallLog();
        const size_t before = transitions();
        serve();
        EXPECT_FALSE(cooking->buttonEat->isVisible());
        EXPECT_FALSE(cooking->buttonBack->isVisible());
        EXPECT_EQ(played("sfx/narasi_sudah_matang"), 1);
        EXPECT_EQ(audioCalls({eng::AudioOp::StopEffect}).size(), 1u) << "the loop by its id";
        const int served = c.before == std::numeric_limits<int>::max() ? c.before : c.before + 1;  // saturates
        EXPECT_EQ(storedInt("JumlahMasak"), served);
        EXPECT_EQ(CustomVar::jumlahMasak, served);
        for (int t = 4; t <= 6; ++t) {
            EXPECT_EQ(storedInt(("statusTrophy" + std::to_string(t)).c_str()), t == c.awarded || t == c.trophyEarned)
                << t;
        }
        EXPECT_EQ(cooking->freeze, c.awarded >= 0 ? 1 : 0);
        // Stops 0.05 s short of the closing time; the next 0.1 s must bring exactly one
        // transition.
        game.runSeconds(c.closesAfter - 0.05);
        EXPECT_EQ(transitions(), before);
        game.runSeconds(0.1);
        EXPECT_EQ(transitions(), before + 1);
        ASSERT_TRUE(untilScreen("SceneBermain4Memasak1Makan"));
        EXPECT_EQ(interstitialRequests(), 0u);
        EXPECT_TRUE(audioCalls({eng::AudioOp::StopMusic}).empty()) << "the music goes on";
        EXPECT_TRUE(audioCalls({eng::AudioOp::StopAllEffects}).empty()) << "and so does the narration";
    }
}

TEST_F(CookingTest, TheFifthAndTenthDishesAwardTheirTrophiesOnce) {
    storeInt("JumlahMasak", 0);
    CustomVar::jumlahMasak = 0;
    int popups = 0;
    for (int dish = 1; dish <= 10; ++dish) {
        SCOPED_TRACE(dish);
        ASSERT_NE(openAndSettle(), nullptr);
        // Odd dishes use the pan and even ones the pot, while the choice runs through dishes 1 to
        // 4 and starts again: the fifth is dish 1.
        cook(dish % 2 ? kPanPanelAt : kPotPanelAt, 1 + (dish - 1) % 4);
        serve();
        // freeze is 1 right after serving only when a trophy was awarded, so the sum counts the
        // awards.
        popups += cooking->freeze;
        ASSERT_TRUE(untilScreen("SceneBermain4Memasak1Makan"));
        EXPECT_EQ(storedInt("statusTrophy4"), dish >= 5 ? 1 : 0);
        EXPECT_EQ(storedInt("statusTrophy5"), dish >= 10 ? 1 : 0);
    }
    EXPECT_EQ(popups, 2);
    EXPECT_EQ(storedInt("JumlahMasak"), 10);
}

TEST_F(CookingTest, BackLeavesAtAnyTimeWithAnInterstitialAndTheMainTheme) {
    // The values choose how far the visit has gone: at 0.5 no utensil is chosen, at 8 the fire is
    // lit, and at 40 a dish has cooked through.
    for (double at : {0.5, 8.0, 40.0}) {
        SCOPED_TRACE(at);
        ASSERT_NE(open(), nullptr);
        game.runSeconds(kOpening + 1.1);
        if (at > 1) chooseUtensil(kPotPanelAt);
        if (at > 10) {
            tapDish(1);
            game.runSeconds(27);
        }
        eng::AudioEngine::clearCallLog();
        eng::clearHostCallLog();
        const size_t before = transitions();
        releaseWithTwoBackKeys(cooking->buttonBack);  // the first request wins
        // A fourth request, made directly on the callback, must be ignored like the two back keys:
        // one transition, one touch sound and one interstitial in all.
        cooking->ButtonBackCallback(cooking->buttonBack);
        EXPECT_EQ(transitions(), before + 1);
        EXPECT_EQ(played("sfx/touch"), 1);
        EXPECT_EQ(cooking->closeCode, Cooking::kCloseToSelector);
        EXPECT_EQ(interstitialRequests(), 1u);
        EXPECT_EQ(eng::AudioEngine::musicPath(), "sfx/theme.ogg");
        EXPECT_EQ(audioCalls({eng::AudioOp::StopAllEffects}).size(), 1u);
        // At 8 the leave comes 2.1 s after the choice, before the loop starts at 3 s, so there is
        // no loop to stop yet.
        EXPECT_EQ(audioCalls({eng::AudioOp::StopEffect}).size(), at > 10 ? 1u : 0u) << "the loop, by its id";
        ASSERT_TRUE(untilScreen("ScenePilihBermain"));
    }
}

// The loop's timed start falls inside the closing fade: it must not start.
TEST_F(CookingTest, ALeaveBeforeTheCookingLoopStartsStartsNoLoop) {
    ASSERT_NE(openAndSettle(), nullptr);
    tapAt(kPanPanelAt);
    game.step();
    game.runSeconds(2.8);  // the loop would start at 3 s
    game.key(eng::kKeyBack);
    game.step();
    // Runs to 3.8 s after the choice, past the moment at which the loop would have started.
    game.runSeconds(1);
    EXPECT_EQ(played("sfx/goreng_loop"), 0);
}

TEST_F(CookingTest, TheBackKeyStillLeavesWhileTheServingWaitsAndTheTimedLeaveIsThenIgnored) {
    // The fifth dish earns a trophy, so the timed leave is due 9.5 s after serving, which leaves
    // room for the back key at 1 s.
    storeInt("JumlahMasak", 4);
    ASSERT_NE(openAndSettle(), nullptr);
    cook(kPotPanelAt, 3);
    serve();
    game.runSeconds(1);
    // Cleared after serving, so the interstitial counted below belongs to the back key.
    eng::clearHostCallLog();
    const size_t before = transitions();
    game.key(eng::kKeyBack);
    game.step();
    EXPECT_EQ(storedInt("JumlahMasak"), 5);
    EXPECT_EQ(interstitialRequests(), 1u);
    // Reaches 11 s after serving, beyond the timed leave, which must not add a second transition.
    game.runSeconds(10);
    EXPECT_EQ(transitions(), before + 1);
    EXPECT_EQ(game.screenClassName(), "ScenePilihBermain");
}

// Moving out of the window and back does not make the list jump by the way round.
TEST_F(CookingTest, AFingerLeavingTheWindowAndComingBackMovesTheListOnlyByItsMovesInside) {
    ASSERT_NE(openAndSettle(), nullptr);
    chooseUtensil(kPanPanelAt);
    const eng::Rect window = cooking->listWindow();
    const eng::Vec2 in{window.midX(), window.midY()};
    const float top = dishAt(1).y;
    // The finger stays down from here to the last line, so the moves outside and back inside
    // belong to one touch.
    pressAt(in);
    moveTo(in + eng::Vec2{0, 20});
    EXPECT_FLOAT_EQ(dishAt(1).y, top + 20);
    game.runSeconds(0.3);
    moveTo({window.minX() - 100, in.y + 150});  // outside: the snap starts
    game.runSeconds(0.3);
    // The last move inside ended at +20, so adding the whole way to +150 would shift the list by
    // 130. The return only sets a new starting point, and the next 10 points move the list by 10.
    moveTo(in + eng::Vec2{0, 150});  // back in, where it left
    EXPECT_NEAR(dishAt(1).y, top + 20, 0.01) << "no jump of 130";
    moveTo(in + eng::Vec2{0, 160});
    EXPECT_NEAR(dishAt(1).y, top + 30, 0.01);
    releaseAt(in + eng::Vec2{0, 150});
}

// A touch the system takes away chooses nothing: no utensil, no dish.
TEST_F(CookingTest, ACancelledTouchChoosesNeitherAUtensilNorADish) {
    ASSERT_NE(openAndSettle(), nullptr);
    pressAt(kPanPanelAt);
    game.cancel(window(kPanPanelAt));
    game.step();
    EXPECT_EQ(cooking->utensil, Cooking::kNoUtensil);
    EXPECT_FLOAT_EQ(cooking->panPanel->getScale(), 1);
    EXPECT_EQ(played("sfx/pop"), 0);
    // The same panel must still be choosable, so the cancelled touch has left nothing behind that
    // blocks it.
    chooseUtensil(kPanPanelAt);
    pressAt(dishAt(3));
    game.cancel(window(dishAt(3)));
    game.step();
    EXPECT_EQ(cooking->chosenDish, 0);
    // The list has let go of the cancelled touch; the tap that follows shows that it accepts a new
    // one.
    EXPECT_EQ(cooking->listTouch, 0);
    tapDish(3);
    EXPECT_EQ(cooking->chosenDish, 3);
}

// The loop is stopped by its id once, when the dish is served; the closing stops no other id.
TEST_F(CookingTest, TheCookingLoopIsStoppedOnceByItsId) {
    ASSERT_NE(openAndSettle(), nullptr);
    cook(kPotPanelAt, 2);
    const std::vector<eng::AudioCall> loops = audioCalls({eng::AudioOp::PlayEffect});
    // Picks the first looping effect out of all those played, whose id the single stop must carry.
    const auto loop = std::find_if(loops.begin(), loops.end(), [](const eng::AudioCall& call) { return call.loop; });
    ASSERT_NE(loop, loops.end());
    serve();
    ASSERT_TRUE(untilScreen("SceneBermain4Memasak1Makan"));
    const std::vector<eng::AudioCall> stops = audioCalls({eng::AudioOp::StopEffect});
    // Asserted, not just expected, because front() on an empty list is undefined.
    ASSERT_EQ(stops.size(), 1u);
    EXPECT_EQ(stops.front().id, loop->id);
}

}  // namespace
