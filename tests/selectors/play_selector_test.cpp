// The play selector: its entrance, where each ring leads, Pudo's taps, and
// the home button that vanishes when pressed.

#include <cmath>
#include <set>

#include "selector_fixture.h"

namespace {

// Checks the play selector in the same way as the learn selector, by opening it from the menu,
// sending touches and keys, and comparing its nodes with the recorded sounds, host calls and
// transitions. Its rings differ from the wheels in that they stand still and are tinted grey when
// pressed, so the looks are read from colour and not from opacity. The tests of Pudo depend on
// exact waits, counted from an opening that openSettled() has already advanced by one second.
class PlaySelector : public SelectorTest {
protected:
    ScenePilihBermain* openSettled() { return openAndSettle<ScenePilihBermain>(); }
    // Counts n from 1 to match the WayOut rows, so ring(s, 3) is rings[2] in the checks.
    static eng::Vec2 ring(const ScenePilihBermain* s, int n) { return centreOf(s->rings[n - 1]); }
    static bool looksNormal(const eng::Sprite* ring) {
        return std::fabs(ring->getScale() - 1.0f) < 1e-4f && ring->getColor() == eng::Color3B{255, 255, 255};
    }
};

TEST_F(PlaySelector, EntryRequestsNoInterstitialAndTheRingsAndCaptionsPopUp) {
    ScenePilihBermain* s = open<ScenePilihBermain>();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(screensLogged(), std::vector<std::string>{"ScenePilihBermain"});
    EXPECT_EQ(interstitialRequests(), 0u);
    EXPECT_EQ(played("sfx/title_pilih_bermain"), 1);
    // Read at t = 0, before the pop-up has begun. Without it, rings that stood at full size all
    // along would pass the checks at 0.9 s.
    for (eng::Sprite* r : s->rings) EXPECT_FLOAT_EQ(r->getScale(), 0);
    game.runSeconds(0.9);
    for (eng::Sprite* r : s->rings) EXPECT_FLOAT_EQ(r->getScale(), 1);
    for (eng::Sprite* caption : s->captions) EXPECT_FLOAT_EQ(caption->getScale(), 1);
    EXPECT_FLOAT_EQ(s->title->getPositionY(), 687);
    EXPECT_EQ(s->buttonHome->getPosition(), (eng::Vec2{ScreenFrame::leftEdgeX(), 715}));
    // The rings stand; their copies turn 20 degrees a second under the icons.
    game.runSeconds(1.1);
    // The clock is now at 0.9 + 1.1 = 2 s, so a copy has turned 20 * 2 = 40 degrees. The ring
    // itself stays at 0, so the child's own angle is already the one seen.
    for (size_t i = 0; i < s->rings.size(); ++i) {
        EXPECT_FLOAT_EQ(s->rings[i]->getRotation(), 0);
        const auto& children = s->rings[i]->getChildren();
        ASSERT_EQ(children.size(), 2u);
        EXPECT_NEAR(children[0]->getRotation(), 40, 1.0f);
        // Compares pointers: each icon must be the child of its own ring and come after the copy,
        // which is what lays it on top.
        EXPECT_EQ(children[1], s->icons[i]);
        EXPECT_FLOAT_EQ(s->icons[i]->getRotation(), 0);
    }
}

// Each way out: the screen it leads to, the game theme and title call, and
// the interstitial requests on the way (the menu asks for its own).
TEST_F(PlaySelector, EachWayOutLeadsToItsScreenWithItsMusicAndTitleCall) {
    // The quiz and cooking rows expect the same music, so only the screen and the title call tell
    // those two apart.
    const WayOut ways[] = {
        {"memory cards", By::Choice, 1, 1, "SceneBermain1TebakGambar", "sfx/gameplay1.ogg",
         "sfx/title_bermain_tebak_gambar", 0},
        {"quick quiz", By::Choice, 2, 2, "SceneBermain2CepatTepat", "sfx/gameplay2.ogg", "sfx/title_bermain_tepat_cepat",
         0},
        {"shopping", By::Choice, 3, 3, "SceneBermain3BelanjaSayur", "sfx/gameplay3.ogg", "sfx/narasi_ayo_belanja_sayur",
         0},
        {"cooking", By::Choice, 4, 4, "SceneBermain4Memasak", "sfx/gameplay2.ogg", "sfx/narasi_ayo_kita_memasak", 0},
        {"gardening", By::Choice, 5, 5, "SceneBermain5AyoBerkebun", "sfx/gameplay4.ogg", "sfx/narasi_ayo_kita_berkebun",
         0},
        {"slid from memory cards onto gardening", By::Choice, 1, 5, "SceneBermain5AyoBerkebun", "sfx/gameplay4.ogg",
         "sfx/narasi_ayo_kita_berkebun", 0},
        {"home button", By::HomeButton, 0, 0, "SceneMenu", "sfx/theme.ogg", nullptr, 1},
        {"back key", By::BackKey, 0, 0, "SceneMenu", "sfx/theme.ogg", nullptr, 1},
    };
    // The last argument adds a check made before the fade has run: the home button must be gone
    // for the home and back rows and still visible for a choice.
    for (const WayOut& way : ways) expectWayOut<ScenePilihBermain>(way, &ring, HomeButtonCheck::HiddenWhenLeavingHome);
}

TEST_F(PlaySelector, ThePressedLookIsGreyAndFollowsTheFinger) {
    ScenePilihBermain* s = openSettled();
    ASSERT_NE(s, nullptr);
    pressAt(ring(s, 3));
    EXPECT_FLOAT_EQ(s->rings[2]->getScale(), 0.85f);
    EXPECT_EQ(s->rings[2]->getColor(), (eng::Color3B{200, 200, 200}));
    // Opacity must stay full here, unlike on the learn selector, where a pressed wheel drops to
    // 200.
    EXPECT_EQ(s->rings[2]->getOpacity(), 255);
    moveTo(ring(s, 4));
    EXPECT_TRUE(looksNormal(s->rings[2]));
    EXPECT_EQ(s->rings[3]->getColor(), (eng::Color3B{200, 200, 200}));
    moveTo(kNowhere);
    // Looks at all the rings while the finger is still down, so sliding off must restore the look
    // without waiting for a release.
    for (eng::Sprite* r : s->rings) EXPECT_TRUE(looksNormal(r));
}

TEST_F(PlaySelector, PudosTapReactionIsNumberOneOrThreeNeverTwo) {
    ScenePilihBermain* s = openSettled();
    ASSERT_NE(s, nullptr);
    // Sets drop repeats, so after the loop they hold exactly the different reactions seen.
    std::set<std::string> sounds, animations;
    // Enough taps for both reactions to turn up: if they were equally likely, one would be missing
    // in about 1 of 550 billion runs.
    for (int tap = 0; tap < 40; ++tap) {
        // Emptied on every round, so effects()[0] is the sound of this tap and not of an earlier
        // one.
        eng::AudioEngine::clearCallLog();
        tapAt(centreOf(s->character));
        ASSERT_EQ(effects().size(), 1u);
        sounds.insert(effects()[0]);
        animations.insert(animationOf(s->character));
        // Also far shorter than the eight quiet seconds after which Pudo plays by himself, so that
        // sound cannot slip into the counts.
        game.runSeconds(1.6);  // both tap animations last 1.5 s
        ASSERT_EQ(s->busyCharacter, 0);
        EXPECT_EQ(animationOf(s->character), "PudoPilihBermainIdle");
    }
    // Fails both ways: if a second reaction ever appears, and if one of the two expected ones
    // never does.
    EXPECT_EQ(sounds, (std::set<std::string>{"sfx/pudo_menu1.ogg", "sfx/pudo_menu3.ogg"}));
    EXPECT_EQ(animations, (std::set<std::string>{"PudoPilihBermainKlik1", "PudoPilihBermainKlik3"}));
}

TEST_F(PlaySelector, PudoPlaysOnHisOwnAfterEightQuietSeconds) {
    ScenePilihBermain* s = openSettled();
    ASSERT_NE(s, nullptr);
    game.runSeconds(6.9);  // 7.9 s from the opening
    EXPECT_EQ(played("sfx/pudo_otomatis"), 0);
    // Moves from 7.9 to 8.1 s, so the two checks close in on the eight-second mark from both
    // sides.
    game.runSeconds(0.2);
    EXPECT_EQ(played("sfx/pudo_otomatis"), 1);
    EXPECT_EQ(animationOf(s->character), "PudoPilihBermainOtomatis");
    EXPECT_EQ(s->busyCharacter, 1);
    tapAt(centreOf(s->character));
    EXPECT_EQ(played("sfx/pudo_menu1") + played("sfx/pudo_menu3"), 0) << "busy while it plays";
}

}  // namespace
