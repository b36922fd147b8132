// What the selectors do where the first version of their rules went wrong:
// one next screen however many targets a release or a frame holds, one
// pending idle timer however many touches re-arm it, and every choice back
// to its normal look when the finger is lifted or the touch is taken away.

#include "selector_fixture.h"

namespace {

class SelectorFaults : public SelectorTest {};

// Overlapping boxes: the release builds one screen, the choice drawn on top.
TEST_F(SelectorFaults, AReleaseInsideTwoChoicesBuildsOnlyTheLastOnesScreen) {
    struct Case {
        const char* name;
        bool learn;
        const char* screen;
        const char* titleCall;
        const char* otherCall;
    };
    const Case cases[] = {
        {"two wheels", true, "SceneEjaNama", "sfx/title_belajar_mengeja_nama_sayur", "sfx/title_belajar_nama_sayur"},
        {"two rings", false, "SceneBermain2CepatTepat", "sfx/title_bermain_tepat_cepat", "sfx/title_bermain_tebak_gambar"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SelectorScreen* s = c.learn ? static_cast<SelectorScreen*>(openAndSettle<ScenePilihBelajar>())
                                    : static_cast<SelectorScreen*>(openAndSettle<ScenePilihBermain>());
        ASSERT_NE(s, nullptr);
        eng::Node* first = s->choices.all()[0];
        eng::Node* second = s->choices.all()[1];
        second->stopAllActions();
        second->setPosition(first->getPosition() + eng::Vec2{60, 0});
        const eng::Vec2 both = first->getPosition() + eng::Vec2{30, 0};
        ASSERT_TRUE(first->getBoundingBox().containsPoint(both));
        ASSERT_TRUE(second->getBoundingBox().containsPoint(both));
        eng::clearHostCallLog();
        eng::AudioEngine::clearCallLog();
        const size_t before = transitions();
        pressAt(both);
        releaseAt(both);
        EXPECT_EQ(played(c.titleCall), 1);
        EXPECT_EQ(played(c.otherCall), 0);
        EXPECT_EQ(played("sfx/touch"), 1);
        game.runSeconds(0.5);
        EXPECT_EQ(game.screenClassName(), c.screen);
        EXPECT_EQ(transitions(), before + 1);
        EXPECT_EQ(screensLogged(), std::vector<std::string>{c.screen}) << "no screen built unseen";
    }
}

TEST_F(SelectorFaults, HomeTheBackKeyAndAChoiceInOneFrameLeaveOnceTheFirstWinning) {
    ScenePilihBermain* s = openAndSettle<ScenePilihBermain>();
    ASSERT_NE(s, nullptr);
    eng::clearHostCallLog();
    eng::AudioEngine::clearCallLog();
    const size_t before = transitions();
    pressAt(centreOf(s->buttonHome));
    game.release(window(centreOf(s->buttonHome)));
    game.key(eng::kKeyBack);
    game.key(eng::kKeyBack);
    game.step();
    // The button hid itself; the back key reaches the handler all the same.
    EXPECT_FALSE(s->buttonHome->isVisible());
    EXPECT_EQ(played("sfx/touch"), 1);
    game.runSeconds(0.1);
    game.key(eng::kKeyBack);  // during the fade
    game.runSeconds(0.5);
    EXPECT_EQ(game.screenClassName(), "SceneMenu");
    EXPECT_EQ(transitions(), before + 1);
    EXPECT_EQ(screensLogged(), std::vector<std::string>{"SceneMenu"});
    EXPECT_EQ(played("sfx/touch"), 1);

    ScenePilihBelajar* learn = openAndSettle<ScenePilihBelajar>();
    ASSERT_NE(learn, nullptr);
    eng::clearHostCallLog();
    const size_t again = transitions();
    pressAt(centreOf(learn->wheels[0]));
    game.release(window(centreOf(learn->wheels[0])));
    game.key(eng::kKeyBack);
    game.runSeconds(0.5);
    EXPECT_EQ(game.screenClassName(), "SceneBelajarSayur");
    EXPECT_EQ(transitions(), again + 1);
    EXPECT_EQ(screensLogged(), std::vector<std::string>{"SceneBelajarSayur"});
}

TEST_F(SelectorFaults, ManyTouchesLeaveOneIdleTimerThatFiresEightSecondsAfterTheLast) {
    ScenePilihBelajar* s = open<ScenePilihBelajar>();
    ASSERT_NE(s, nullptr);
    const double start = records::audioTimes(eng::AudioOp::PlayEffect, "sfx/title_pilih_belajar.ogg").at(0);
    for (int i = 0; i < 6; ++i) {
        tapAt(kNowhere);
        game.runSeconds(1);
    }
    // The last touch lifted at about 5.2 s (each tap takes two frames): the
    // mascot plays at about 13.2 s, stands idle again 3 s later and plays again 8 s after that.
    game.runSeconds(19.5);
    const std::vector<double> times = records::timesOf("sfx/tovika_menu3", start);
    ASSERT_EQ(times.size(), 2u) << "once after the touches, once 8 s after it stood idle again";
    EXPECT_NEAR(times[0], 13.2, 0.05);
    EXPECT_NEAR(times[1], times[0] + 3 + 8, 0.1) << "its 3 s animation, then the timer again";
    EXPECT_EQ(animationOf(s->character), "TovikaOtomatis");
}

TEST_F(SelectorFaults, LiftingTheFingerPutsEveryRingBackEvenWithoutAMoveBetween) {
    ScenePilihBermain* s = openAndSettle<ScenePilihBermain>();
    ASSERT_NE(s, nullptr);
    pressAt(centreOf(s->rings[0]));
    ASSERT_FLOAT_EQ(s->rings[0]->getScale(), 0.85f);
    releaseAt(kNowhere);
    for (eng::Sprite* ring : s->rings) {
        EXPECT_FLOAT_EQ(ring->getScale(), 1);
        EXPECT_EQ(ring->getColor(), (eng::Color3B{255, 255, 255}));
    }
    EXPECT_FALSE(s->choices.isPressed());
    EXPECT_EQ(game.screenClassName(), "ScenePilihBermain");
}

TEST_F(SelectorFaults, ACancelledTouchOverAChoiceChoosesNothing) {
    ScenePilihBelajar* s = openAndSettle<ScenePilihBelajar>();
    ASSERT_NE(s, nullptr);
    pressAt(centreOf(s->wheels[1]));
    game.cancel(window(centreOf(s->wheels[1])));
    game.step();
    EXPECT_FALSE(s->choices.isPressed());
    EXPECT_FLOAT_EQ(s->wheels[1]->getScale(), 1);
    EXPECT_EQ(s->wheels[1]->getOpacity(), 255);
    game.runSeconds(0.5);
    EXPECT_EQ(game.screenClassName(), "ScenePilihBelajar");
    EXPECT_EQ(played("sfx/touch"), 0);
}

}  // namespace
