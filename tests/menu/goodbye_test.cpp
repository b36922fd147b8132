/*
 * Checks the timed goodbye screen and the stand-alone exit screen, each put on screen by replacing
 * the running scene without going through the menu's dialog. The logs are cleared before the part
 * under test, and the goodbye test then advances time in small steps to bracket the moments when
 * the sound plays and the game ends.
 */
#include "menu_fixture.h"
#include "platform/input/event_dispatcher.h"
#include "platform/scene/layer.h"
#include "screens/scene_bye.h"
#include "screens/scene_exit.h"

namespace {

using Goodbye = MenuTest;

SceneBye* openBye(driver::HeadlessDriver& game) {
    // The logs are cleared before the scene is built, so they hold what the screen itself does on
    // entry. The result is null when another layer is on screen, which the caller has to check.
    eng::clearHostCallLog();
    eng::AudioEngine::clearCallLog();
    eng::Director::instance().replaceScene(SceneBye::scene());
    game.step();
    return dynamic_cast<SceneBye*>(game.screenLayer());
}

TEST_F(Goodbye, ItWavesSaysGoodbyeAndEndsTheGame2SecondsAfterItWasMadeWhateverTheUserDoes) {
    // Music is started first so that finding it stopped afterwards proves the screen stopped it.
    eng::AudioEngine::playBackgroundMusic("sfx/theme.ogg", eng::AudioLoop::Forever);
    SceneBye* bye = openBye(game);
    ASSERT_NE(bye, nullptr);
    EXPECT_EQ(hostCalls(), (std::vector<std::string>{"FirebaseWrapper.logScreen", "AdMobBannerWrapper.hideBanner"}));
    EXPECT_FALSE(eng::AudioEngine::isBackgroundMusicPlaying());
    EXPECT_EQ(bye->freeze, 1);

    // White over the whole window, the waving skeleton in front.
    const auto children = bye->childrenInDrawOrder();
    ASSERT_EQ(children.size(), 2u);
    EXPECT_STREQ(children[0]->kind(), "LayerColor");
    EXPECT_EQ(children[0]->getPosition(), (eng::Vec2{-static_cast<float>(CustomVar::jarakX), 0}));
    EXPECT_EQ(children[0]->getContentSize(), GlobalVar::winSize);
    EXPECT_EQ(children[1], bye->bye);
    EXPECT_EQ(bye->bye->getPosition(), (eng::Vec2{512, 256}));
    EXPECT_EQ(bye->bye->getCurrent(0)->getAnimationName(), "Bye");

    game.key(eng::kKeyBack);
    game.tap({600, 300});
    game.runSeconds(0.2);  // about 0.25 s since it was made
    EXPECT_EQ(played("sfx/bye"), 0);
    game.runSeconds(0.1);
    EXPECT_EQ(played("sfx/bye"), 1);
    game.key(eng::kKeyBack);
    game.runSeconds(1.5);
    EXPECT_FALSE(game.hasEnded());
    EXPECT_EQ(game.screenClassName(), "SceneBye");
    // About 0.25 + 0.1 + 1.5 = 1.85 s had passed at the checks above; this brings it to about 2.05
    // s, just past the end.
    game.runSeconds(0.2);
    EXPECT_TRUE(game.hasEnded());
    EXPECT_TRUE(eng::AudioEngine::hasEnded());
}

TEST_F(Goodbye, TheStandAloneExitScreenOnlyClicksWhenNotFrozen) {
    eng::clearHostCallLog();
    eng::Director::instance().replaceScene(SceneExit::scene());
    game.step();
    auto* screen = dynamic_cast<SceneExit*>(game.screenLayer());
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(hostCalls(), std::vector<std::string>{"FirebaseWrapper.logScreen"});
    eng::AudioEngine::clearCallLog();
    for (const char* picture : {"ButtonClose1.png", "SceneExit/ButtonReview1.png", "SceneExit/ButtonExit1.png"}) {
        ASSERT_TRUE(eng::tapMenuItem(screen, picture)) << picture;
        game.stepFrames(2);
    }
    EXPECT_EQ(played("sfx/touch"), 3);
    // With freeze set, neither the direct call nor the back key may add to the three clicks
    // already counted.
    screen->freeze = 1;
    screen->ButtonExitCallback(nullptr);
    game.key(eng::kKeyBack);
    game.runSeconds(0.5);
    EXPECT_EQ(played("sfx/touch"), 3);
    EXPECT_EQ(game.screenClassName(), "SceneExit");
}

}  // namespace
