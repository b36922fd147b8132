// The learn selector: its entrance and turning wheels, the press look that
// follows the finger, where each choice leads, the mascot, and the board.

#include <cmath>

#include "selector_fixture.h"

namespace {

// Opens the real learn selector through the shared fixture, drives it with touches, keys and
// simulated time, then checks the screen's own nodes and flags against the recorded sounds, host
// calls and transitions. Tests of the entrance use open(), which hands the screen over at t = 0
// with the records just cleared. Tests of touches on a standing screen use openSettled(), which
// runs one second more so that the wheels are at full size. Game time only moves through the run
// and step calls, so each check holds for the exact moment those calls add up to.
class LearnSelector : public SelectorTest {
protected:
    ScenePilihBelajar* openSettled() { return openAndSettle<ScenePilihBelajar>(); }
    // Counts n from 1, as the WayOut rows do, so wheel(s, 2) is the centre of wheels[1]. The home
    // and back rows carry 0, which does not reach this function because expectWayOut asks for a
    // point only when the way out is a choice.
    static eng::Vec2 wheel(const ScenePilihBelajar* s, int n) { return centreOf(s->wheels[n - 1]); }
    static bool looksPressed(const eng::Node* wheel) {
        return std::fabs(wheel->getScale() - 0.85f) < 1e-4f && wheel->getOpacity() == 200;
    }
    // Not simply the opposite of looksPressed: a wheel left at scale 0.9, or at full scale with
    // opacity 200, fails both, so a half-restored look is caught too.
    static bool looksNormal(const eng::Node* wheel) {
        return std::fabs(wheel->getScale() - 1.0f) < 1e-4f && wheel->getOpacity() == 255;
    }
};

TEST_F(LearnSelector, EntryRequestsAnInterstitialAndTheEntranceBringsEverythingToItsPlace) {
    ScenePilihBelajar* s = open<ScenePilihBelajar>();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(screensLogged(), std::vector<std::string>{"ScenePilihBelajar"});
    EXPECT_EQ(interstitialRequests(), 1u);
    EXPECT_EQ(played("sfx/title_pilih_belajar"), 1);
    EXPECT_EQ(s->freeze, 0) << "touches are taken while the entrance plays";
    // The drop starts near 624 + 450 = 1074, so a limit of 1024 leaves room for some movement in
    // the frames that opening takes, yet fails if the title already stands in place.
    EXPECT_GT(s->title->getPositionY(), 624 + 400) << "the title drops in from 450 above";
    EXPECT_LT(s->buttonHome->getPositionX(), ScreenFrame::leftEdgeX() - 400) << "home comes in from the top left";
    EXPECT_GT(s->buttonHome->getPositionY(), 715 + 400);

    game.runSeconds(0.2);
    for (eng::Node* popping : {static_cast<eng::Node*>(s->wheels[0]), static_cast<eng::Node*>(s->wheels[1]),
                               static_cast<eng::Node*>(s->captions[0]), static_cast<eng::Node*>(s->captions[1])}) {
        EXPECT_FLOAT_EQ(popping->getScale(), 0) << "still hidden before 0.25 s";
    }
    // Brings the clock to 0.2 + 0.7 = 0.9 s, by which time every entrance move must have ended
    // exactly on its final value.
    game.runSeconds(0.7);
    EXPECT_FLOAT_EQ(s->title->getPositionY(), 624);
    EXPECT_EQ(s->buttonHome->getPosition(), (eng::Vec2{ScreenFrame::leftEdgeX(), 715}));
    EXPECT_EQ(s->buttonHome->getPositionX() + CustomVar::jarakX, 70) << "70 points from the window's edge";
    for (eng::Sprite* wheel : s->wheels) EXPECT_FLOAT_EQ(wheel->getScale(), 1);
    for (eng::Sprite* caption : s->captions) EXPECT_FLOAT_EQ(caption->getScale(), 1);
}

TEST_F(LearnSelector, WheelsTurnTheirCopiesCounterTurnAndThePicturesStayUpright) {
    ScenePilihBelajar* s = open<ScenePilihBelajar>();
    ASSERT_NE(s, nullptr);
    game.runSeconds(2);
    // Allows for the clock being a frame off: at 60 frames a second, a wheel turning 50 degrees a
    // second moves about 0.83 degrees in a frame.
    constexpr float kOneFrameOfTurn = 1.0f;
    for (eng::Sprite* wheel : s->wheels) {
        EXPECT_NEAR(wheel->getRotation(), 100, kOneFrameOfTurn) << "50 degrees a second";
        const auto& children = wheel->getChildren();
        // Stops the test before children[0] is read if the make-up changes. The order matters as
        // well: child 0 is the turning copy and children 1 to 4 are the pictures.
        ASSERT_EQ(children.size(), 5u);
        // A child turns with its parent, so the angle seen is the sum of both. After 2 s the wheel
        // stands at 100 and the copy shows 40, which means the copy itself has turned back by 60.
        EXPECT_NEAR(wheel->getRotation() + children[0]->getRotation(), 40, kOneFrameOfTurn) << "the copy: net 20 a second";
        for (size_t i = 1; i < children.size(); ++i) {
            // The tolerance is far tighter here because wheel and picture have to cancel out at
            // any moment, whichever frame the clock stopped on.
            EXPECT_NEAR(wheel->getRotation() + children[i]->getRotation(), 0, 0.01f) << "picture " << i << " upright";
        }
    }
}

TEST_F(LearnSelector, ThePumpkinsBalloonPopsUpForAMomentEverySevenSeconds) {
    ScenePilihBelajar* s = open<ScenePilihBelajar>();
    ASSERT_NE(s, nullptr);
    // The waits add up from the opening: 5.95, 6.3, 6.9, 7.25, 13.05 and 13.55 s. Lengthening one
    // of them moves every later check, so adjust the next wait with it.
    game.runSeconds(5.95);
    EXPECT_FLOAT_EQ(s->balloon->getScale(), 0);
    game.runSeconds(0.35);  // 6.3 s
    EXPECT_FLOAT_EQ(s->balloon->getScale(), 1);
    game.runSeconds(0.6);  // 6.9 s
    EXPECT_FLOAT_EQ(s->balloon->getScale(), 1);
    game.runSeconds(0.35);  // 7.25 s
    EXPECT_FLOAT_EQ(s->balloon->getScale(), 0);
    game.runSeconds(5.8);  // 13.05 s: the second round starts at 13.2 s
    EXPECT_FLOAT_EQ(s->balloon->getScale(), 0);
    game.runSeconds(0.5);
    EXPECT_FLOAT_EQ(s->balloon->getScale(), 1);
}

TEST_F(LearnSelector, ThePressedLookFollowsTheFingerAndAReleaseOffTheWheelsChoosesNothing) {
    ScenePilihBelajar* s = openSettled();
    ASSERT_NE(s, nullptr);
    const size_t before = transitions();
    pressAt(wheel(s, 1));
    EXPECT_TRUE(looksPressed(s->wheels[0]));
    EXPECT_TRUE(looksNormal(s->wheels[1]));
    moveTo(wheel(s, 2));
    EXPECT_TRUE(looksNormal(s->wheels[0]));
    EXPECT_TRUE(looksPressed(s->wheels[1]));
    moveTo(kNowhere);
    EXPECT_TRUE(looksNormal(s->wheels[0]));
    EXPECT_TRUE(looksNormal(s->wheels[1]));
    releaseAt(kNowhere);
    // Half a second is what expectWayOut gives a real leave to finish, so a leave started by
    // mistake would show up here.
    game.runSeconds(0.5);
    EXPECT_EQ(transitions(), before);
    // Counts from the opening, since the records were cleared at t = 0 and not again after the
    // entrance.
    EXPECT_EQ(played("sfx/touch"), 0);

    // A touch that begins beside the wheels chooses nothing, even released on one.
    pressAt(kNowhere);
    moveTo(wheel(s, 1));
    // The wheel under the finger must not even light up: what counts is where the touch began, not
    // where it is now.
    EXPECT_TRUE(looksNormal(s->wheels[0]));
    releaseAt(wheel(s, 1));
    game.runSeconds(0.5);
    EXPECT_EQ(transitions(), before);
    EXPECT_EQ(game.screenClassName(), "ScenePilihBelajar");
}

// Each way out: the screen it leads to, its music and title call, and the
// interstitial requests on the way (the menu asks for its own).
TEST_F(LearnSelector, EachWayOutLeadsToItsScreenWithItsMusicAndTitleCall) {
    // The third row presses wheel 1 and lets go on wheel 2, and expects spelling, so the release
    // decides. A null title call makes expectWayOut demand that none of the known title calls
    // played and that the music was not stopped.
    const WayOut ways[] = {
        {"learn the names", By::Choice, 1, 1, "SceneBelajarSayur", "sfx/gameplay1.ogg", "sfx/title_belajar_nama_sayur", 0},
        {"spell the names", By::Choice, 2, 2, "SceneEjaNama", "sfx/gameplay2.ogg", "sfx/title_belajar_mengeja_nama_sayur",
         0},
        {"slid from learning onto spelling", By::Choice, 1, 2, "SceneEjaNama", "sfx/gameplay2.ogg",
         "sfx/title_belajar_mengeja_nama_sayur", 0},
        {"home button", By::HomeButton, 0, 0, "SceneMenu", "sfx/theme.ogg", nullptr, 1},
        {"back key", By::BackKey, 0, 0, "SceneMenu", "sfx/theme.ogg", nullptr, 1},
    };
    for (const WayOut& way : ways) expectWayOut<ScenePilihBelajar>(way, &wheel);
}

TEST_F(LearnSelector, TheBackKeyDuringTheEntranceGoesHomeAtOnce) {
    ScenePilihBelajar* s = open<ScenePilihBelajar>();
    ASSERT_NE(s, nullptr);
    // Well before 0.25 s, when the wheels are still hidden, so the key arrives in the middle of
    // the entrance.
    game.runSeconds(0.1);
    game.key(eng::kKeyBack);
    game.step();
    // The screen must lock in the very frame that handles the key, before the fade has had time to
    // run.
    EXPECT_EQ(s->freeze, 1);
    EXPECT_EQ(played("sfx/touch"), 1);
    game.runSeconds(0.5);
    EXPECT_EQ(game.screenClassName(), "SceneMenu");
}

TEST_F(LearnSelector, ATapOnTheBoardOpensTheAdEvenAtTheFirstFrame) {
    ScenePilihBelajar* s = open<ScenePilihBelajar>();
    ASSERT_NE(s, nullptr);
    ASSERT_NE(s->nativeAdBoard().board, nullptr);
    // Tapped without running the entrance first, so the board has to take touches from the start.
    tapAt(centreOf(s->nativeAdBoard().board));
    EXPECT_EQ(records::hostCallsOf("openOtherApp").size(), 1u) << "the offline ad's app";
    EXPECT_EQ(game.screenClassName(), "ScenePilihBelajar");
}

TEST_F(LearnSelector, TheMascotAnswersATapAndIgnoresTapsUntilItStandsIdleAgain) {
    ScenePilihBelajar* s = openSettled();
    ASSERT_NE(s, nullptr);
    // Drops the title call of the opening from the log, so that effects() below holds the tap's
    // sound alone.
    eng::AudioEngine::clearCallLog();
    tapAt(centreOf(s->character));
    const std::vector<std::string> first = effects();
    ASSERT_EQ(first.size(), 1u);
    // Either reaction is allowed, but sound and animation must carry the same number: the first
    // sound with TovikaKlik2 fails.
    const bool one = first[0] == "sfx/tovika_menu1.ogg";
    EXPECT_TRUE(one || first[0] == "sfx/tovika_menu2.ogg") << first[0];
    EXPECT_EQ(animationOf(s->character), one ? "TovikaKlik1" : "TovikaKlik2");
    EXPECT_EQ(s->busyCharacter, 1);
    game.runSeconds(0.5);
    tapAt(centreOf(s->character));
    EXPECT_EQ(effects().size(), 1u) << "busy: the second tap does nothing";
    // About 1.8 s after the first tap, when its animation has ended and the mascot is free again.
    game.runSeconds(1.3);
    EXPECT_EQ(s->busyCharacter, 0);
    EXPECT_EQ(animationOf(s->character), "TovikaIdle");
}

}  // namespace
