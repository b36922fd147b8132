/*
 * Drives a small screen built on ScreenFrame with taps, keys and elapsed time to pin down what the
 * frame gives its screens: the margin shift, the freeze flag, the back key, the single leave and
 * the idle timer. The fixture launches the game at 1920 by 1080 and swaps the probe in, so a test
 * starts with it running.
 */
#include <gtest/gtest.h>

#include "platform/input/event_dispatcher.h"
#include "platform/scene/director.h"
#include "screens/screen_frame.h"
#include "support/game_fixture.h"

namespace {

// A screen of the frame that records what reaches it.
class ProbeScreen : public ScreenFrame {
public:
    const char* className() const override { return "ProbeScreen"; }
    bool onTouchBegan(eng::Touch* t, eng::Event* e) override {
        // Counted before the frame decides, so a touch refused by the freeze flag still raises the
        // count.
        ++touches;
        return ScreenFrame::onTouchBegan(t, e);
    }
    void onBackKey() override {
        ++backKeys;
        // beginLeave accepts the first request alone, which is why two back keys give backKeys 2
        // but leaves 1.
        if (beginLeave(3)) ++leaves;
    }
    int touches = 0;
    int backKeys = 0;
    int leaves = 0;
    using ScreenFrame::armIdleTimer;
};

class Frame : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ASSERT_TRUE(launch({1920, 1080}));
        auto scene = ScreenFrame::makeScene<ProbeScreen>();
        eng::Director::instance().replaceScene(scene);
        game.step();
        screen = dynamic_cast<ProbeScreen*>(game.screenLayer());
        ASSERT_NE(screen, nullptr);
    }
    ProbeScreen* screen = nullptr;
};

TEST_F(Frame, TheLayerIsShiftedByTheMarginAndTheFreezeFlagRefusesTouches) {
    EXPECT_EQ(screen->getPositionX(), 170.0f);
    eng::EventDispatcher::instance().clearTouchLog();
    screen->freeze = 1;
    game.tap({500, 300});
    screen->freeze = 0;
    game.tap({500, 300});
    EXPECT_EQ(screen->touches, 2);
    const auto log = eng::EventDispatcher::instance().touchLog();
    // A tap logs two entries, so the frozen tap fills 0 and 1 and the free one 2 and 3.
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(log[0].claimedBy, nullptr);
    EXPECT_EQ(log[2].claimedBy, screen);
}

TEST_F(Frame, OnlyTheBackKeyActsAndALeaveActsOnce) {
    game.key(5);
    game.key(eng::kKeyBack);
    game.key(eng::kKeyBack);
    game.step();
    EXPECT_EQ(screen->backKeys, 2);
    EXPECT_EQ(screen->leaves, 1);
    EXPECT_EQ(screen->closeCode, 3);
}

TEST_F(Frame, RearmingTheIdleTimerLeavesOnePending) {
    int fired = 0;
    screen->armIdleTimer([&] { ++fired; });
    game.runSeconds(4);
    screen->armIdleTimer([&] { ++fired; });
    screen->armIdleTimer([&] { ++fired; });
    // Counted from the first arming this ends at 11.9 s, so a timer left over from it, due after 8
    // s, would already have fired.
    game.runSeconds(7.9);
    EXPECT_EQ(fired, 0);
    game.runSeconds(0.2);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(screen->getNumberOfRunningActions(), 0u);
}

}  // namespace
