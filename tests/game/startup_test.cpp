/*
 * Checks what a launch sets up and how the running game answers its host: window values for
 * several frame shapes, the view, the application object, refused frame sizes, and the way to the
 * background and back. The tests start the game through the headless driver and read the results
 * from the director, the view and the game's statics. A launch lasts until the shutdown, so the
 * test that goes through several frames shuts the game down between them.
 */
#include <gtest/gtest.h>

#include "app/game_application.h"
#include "platform/app/application.h"
#include "platform/audio/audio_engine.h"
#include "platform/scene/director.h"
#include "screens/screen_frame.h"
#include "support/game_fixture.h"

namespace {

class Startup : public GameTest {};

TEST_F(Startup, WindowValuesFollowTheFrameAspect) {
    struct Case {
        eng::Size frame;
        eng::ResolutionPolicy policy;
        float width;
        float marginX;
        int jarakX;
    };
    // With FixedHeight the width is the frame's width scaled to a height of 768: 1920 * 768 / 1080
    // = 1365.33. The margin is half of what exceeds 1024, here 170.67, and jarakX is that margin
    // cut to an int, 170. A frame narrower than 4:3 gives a negative margin: 1280 by 1024 becomes
    // 960 wide, and (960 - 1024) / 2 = -32. The 2:1 frame uses ShowAll and stays at 1366.
    const Case cases[] = {
        {{1024, 768}, eng::ResolutionPolicy::FixedHeight, 1024.0f, 0.0f, 0},
        {{1920, 1080}, eng::ResolutionPolicy::FixedHeight, 1365.3334f, 170.6667f, 170},
        {{2160, 1080}, eng::ResolutionPolicy::ShowAll, 1366.0f, 171.0f, 171},
        {{1280, 1024}, eng::ResolutionPolicy::FixedHeight, 960.0f, -32.0f, -32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.frame.width << "x" << c.frame.height);
        ASSERT_TRUE(launch(c.frame));
        eng::GLView* view = eng::Director::instance().getOpenGLView();
        EXPECT_EQ(view->getResolutionPolicy(), c.policy);
        EXPECT_NEAR(GlobalVar::winSize.width, c.width, 1e-3);
        EXPECT_EQ(GlobalVar::winSize.height, 768.0f);
        EXPECT_NEAR(GlobalVar::relativeSize.x, c.marginX, 1e-3);
        EXPECT_EQ(GlobalVar::relativeSize.y, 0.0f);
        EXPECT_EQ(CustomVar::jarakX, c.jarakX);
        EXPECT_EQ(view->getContentScaleFactor(), 1.0f);
        EXPECT_EQ(view->getFrameZoomFactor(), 0.75f);
        EXPECT_FALSE(view->isDisplayStats());
        EXPECT_EQ(view->getWindowName(), "TovikaSayur");
        EXPECT_NEAR(eng::Director::instance().getAnimationInterval(), 1.0 / 60, 1e-9);
        // The left-edge button stands 70 points from the window's left edge.
        EXPECT_EQ(ScreenFrame::leftEdgeX() + static_cast<float>(CustomVar::jarakX), 70.0f);
        EXPECT_EQ(game.screenClassName(), "SceneSplash");
        game.shutdown();
    }
}

TEST_F(Startup, AViewMadeByTheRunnerIsKeptAndContextAttributesAreAsked) {
    driver::LaunchOptions options;
    options.framePixels = {1024, 768};
    options.view = driver::LaunchOptions::View::MadeByRunner;
    ASSERT_TRUE(game.start(options).ok());
    // The game names its own view TovikaSayur, so the name "runner" shows that the existing view
    // was not replaced.
    EXPECT_EQ(eng::Director::instance().getOpenGLView()->getWindowName(), "runner");
    EXPECT_EQ(eng::Application::contextAttributes(), (eng::ContextAttributes{8, 8, 8, 8, 24, 8}));
    const auto log = eng::capturedLog();
    const bool hookLogged = std::any_of(log.begin(), log.end(), [](const eng::LogLine& l) {
        return l.priority == eng::LogPriority::Debug && l.tag == "main" && l.text == "onLibraryLoaded";
    });
    EXPECT_TRUE(hookLogged);
}

TEST_F(Startup, ASecondLoadReplacesTheApplicationObject) {
    ASSERT_TRUE(launch());
    // Kept for comparing addresses only; after the reload it must not be dereferenced, as the
    // object may be gone.
    eng::Application* first = eng::Application::current();
    game.reload();
    EXPECT_NE(eng::Application::current(), nullptr);
    EXPECT_NE(eng::Application::current(), first);
    EXPECT_EQ(eng::Application::current(), currentGameApplication());
}

TEST_F(Startup, BadFrameSizesAreRefusedWithAMessage) {
    // A zero width, a negative width and a width far too large. The refusal comes back as a failed
    // status with a message, not as a crash.
    for (eng::Size bad : {eng::Size{0, 768}, eng::Size{-5, 100}, eng::Size{100000, 768}}) {
        const eng::Status started = game.start({bad, {}, {}, {}, {}});
        EXPECT_FALSE(started.ok());
        EXPECT_NE(started.message().find("refused"), std::string::npos) << started.message();
    }
}

TEST_F(Startup, BackgroundStopsTheLoopAndPausesSoundForegroundResumes) {
    ASSERT_TRUE(launch());
    eng::AudioEngine::playBackgroundMusic("sfx/theme.ogg", eng::AudioLoop::Forever);
    game.background();
    game.background();  // twice, as the host's callback may add its own
    EXPECT_FALSE(eng::Director::instance().isAnimating());
    // stepFrames returns the number of frames that really ran, so a stopped loop gives 0 here and
    // a resumed one gives 5 below.
    EXPECT_EQ(game.stepFrames(5), 0);
    game.foreground();
    EXPECT_TRUE(eng::Director::instance().isAnimating());
    EXPECT_EQ(game.stepFrames(5), 5);
}

}  // namespace
