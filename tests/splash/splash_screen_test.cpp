// The splash screen on simulated time: positions on a wide window, the logo
// timeline, the loading bar over the seven packs and the change to the intro;
// touches and keys change nothing.

#include "core/global_var.h"
#include "node_queries.h"
#include "platform/input/event_dispatcher.h"
#include "screens/scene_splash.h"
#include "splash_fixture.h"
#include "support/records.h"

namespace splash_test {
namespace {

// Follows the splash from launch to the intro on simulated time, reading sprites by picture name
// and comparing the engine's audio, pack and transition logs with expected lists. The stages
// depend on each other: the streaks cross first, the loading bar is created after the last one,
// and the intro comes after the last pack. Tests therefore wait for loadingBar to become non-null
// before they look at it. Start times and heights of the streaks vary within ranges, so these are
// checked against bounds, while the steps of the bar are checked to the frame.
constexpr double kFrame = 1.0 / 60.0;
constexpr const char* kStreak = "SceneSplash/Line.png";

class Splash : public SplashTest {
protected:
    // Gives nullptr as soon as another screen is running, so the tests fetch it right after the
    // launch.
    SceneSplash* splash() const { return dynamic_cast<SceneSplash*>(game.screenLayer()); }
};

TEST_F(Splash, OnAWideWindowThePicturesStayCentredWhileTheStreaksKeepTheirFixedRange) {
    ASSERT_TRUE(launch({1920, 1080}));
    SceneSplash* screen = splash();
    ASSERT_NE(screen, nullptr);
    const eng::Vec2 r = GlobalVar::relativeSize;
    // The height of 1080 maps to 768, which makes the width 1365.333; half of what exceeds 1024 is
    // 170.6667. A picture at x 512 thus lands at 682.667, the middle of the window.
    ASSERT_NEAR(r.x, 170.6667f, 1e-3);
    // The offset is added to each picture instead, which is why the expected places below contain
    // r.
    EXPECT_EQ(screen->getPosition(), (eng::Vec2{0, 0})) << "the splash does not shift its layer";

    struct Spot {
        const char* picture;
        float x, y;
        uint8_t opacity;
        bool visible;
        float scale;
    };
    // These are the values right after the launch. The logo halves, the stroke and the maker name
    // start transparent, while the link text is opaque but hidden.
    const Spot spots[] = {
        {"SceneSplash/Splash.jpg", 512, 384, 255, true, 1.0f},
        {"SceneSplash/Stroke.png", 512, 386, 0, true, 1.0f},
        {"SceneSplash/TextTarvoStudio.png", 517, 318, 0, true, 0.9f},
        {"SceneSplash/TextLink.png", 512, 310, 255, false, 1.0f},
        {"SceneSplash/LogoT.png", 512, 428, 0, true, 1.0f},
        {"SceneSplash/LogoS.png", 512, 394, 0, true, 1.0f},
    };
    for (const Spot& spot : spots) {
        SCOPED_TRACE(spot.picture);
        eng::Sprite* sprite = spriteShowing(screen, spot.picture);
        ASSERT_NE(sprite, nullptr);
        EXPECT_FALSE(sprite->isPlaceholder());
        EXPECT_NEAR(sprite->getPositionX(), r.x + spot.x, 1e-3);
        EXPECT_NEAR(sprite->getPositionY(), r.y + spot.y, 1e-3);
        EXPECT_EQ(sprite->getOpacity(), spot.opacity);
        EXPECT_EQ(sprite->isVisible(), spot.visible);
        EXPECT_EQ(sprite->getScale(), spot.scale);
    }
    // Background, the seven streaks, then stroke, maker name, link text, lower and upper logo.
    std::vector<std::string> order{"SceneSplash/Splash.jpg"};
    order.insert(order.end(), 7, kStreak);
    order.insert(order.end(), {"SceneSplash/Stroke.png", "SceneSplash/TextTarvoStudio.png", "SceneSplash/TextLink.png",
                               "SceneSplash/LogoS.png", "SceneSplash/LogoT.png"});
    // Names are compared in draw order, so a picture added, lost or moved to another layer fails
    // here.
    EXPECT_EQ(drawnPictures(screen), order);

    const std::vector<eng::Sprite*> streaks = spritesShowing(screen, kStreak);
    ASSERT_EQ(streaks.size(), 7u);
    std::vector<float> heights;
    for (eng::Sprite* streak : streaks) {
        // The start at -160 has no r.x in it, unlike the pictures. Only the height takes the
        // window's offset, and it lies from 100 up to but not including 650.
        EXPECT_EQ(streak->getPositionX(), -160.0f);
        EXPECT_GE(streak->getPositionY(), r.y + 100.0f);
        EXPECT_LT(streak->getPositionY(), r.y + 650.0f);
        heights.push_back(streak->getPositionY());
    }
    ASSERT_TRUE(game.runUntil([&] { return screen->loadingBar != nullptr; }));
    for (size_t k = 0; k < streaks.size(); ++k) {
        // By the time the bar exists every streak has ended its crossing at x 1500, beyond the
        // window's 1365.333, at the height it started with.
        EXPECT_EQ(streaks[k]->getPosition(), (eng::Vec2{1500.0f, heights[k]})) << "streak " << k;
    }
    EXPECT_NEAR(screen->loadingBar->getPositionX(), r.x + 512, 1e-3);
    EXPECT_NEAR(screen->loadingBar->getPositionY(), r.y + 180, 1e-3);
    eng::Sprite* panel = spriteShowing(screen, "SceneSplash/LoadingBarPanel.png");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getPosition(), screen->loadingBar->getPosition());
    // The text after the check is evaluated only when it fails, so front() is never called on an
    // empty list.
    EXPECT_TRUE(eng::placeholderWarnings().empty()) << eng::placeholderWarnings().front().picture;
}

TEST_F(Splash, TheLogoRisesFadesInAndTheJinglePlaysAtHalfASecond) {
    ASSERT_TRUE(launch());
    SceneSplash* screen = splash();
    ASSERT_NE(screen, nullptr);
    eng::Sprite* upper = spriteShowing(screen, "SceneSplash/LogoT.png");
    eng::Sprite* lower = spriteShowing(screen, "SceneSplash/LogoS.png");
    eng::Sprite* link = spriteShowing(screen, "SceneSplash/TextLink.png");
    eng::Sprite* maker = spriteShowing(screen, "SceneSplash/TextTarvoStudio.png");
    eng::Sprite* stroke = spriteShowing(screen, "SceneSplash/Stroke.png");
    // spriteShowing gives nullptr for a picture that is missing or shown twice, so this also
    // proves that each is there once.
    ASSERT_TRUE(upper && lower && link && maker && stroke);

    game.runSeconds(0.3);
    // The halves are about 50 away from their places here, the upper at 428 + 50 and the lower at
    // 394 - 50. At 0.65 s both must be back exactly.
    EXPECT_NEAR(upper->getPositionY(), 478, 2.0f);
    EXPECT_NEAR(lower->getPositionY(), 344, 2.0f);
    EXPECT_FALSE(link->isVisible());
    game.runSeconds(0.35);
    EXPECT_EQ(upper->getPositionY(), 428);
    EXPECT_EQ(lower->getPositionY(), 394);
    EXPECT_EQ(upper->getOpacity(), 255);
    EXPECT_EQ(lower->getOpacity(), 255);
    game.runSeconds(0.3);  // 0.95 s
    EXPECT_TRUE(link->isVisible());
    game.runSeconds(0.6);  // 1.55 s
    // The link text started at 310, hidden, and has come down 50 since it appeared.
    EXPECT_EQ(link->getPositionY(), 260);
    EXPECT_EQ(maker->getOpacity(), 255);
    EXPECT_EQ(stroke->getOpacity(), 255);

    // Comparing the whole list shows that the sound is preloaded once and at time 0, well before
    // it is played.
    EXPECT_EQ(records::audioTimes(eng::AudioOp::PreloadEffect, "sfx/tarvostudio.ogg"), std::vector<double>{0.0});
    const auto jingle = records::audioTimes(eng::AudioOp::PlayEffect, "sfx/tarvostudio.ogg");
    ASSERT_EQ(jingle.size(), 1u);
    EXPECT_NEAR(jingle[0], 0.5, kFrame + 1e-9);
}

TEST_F(Splash, TheBarFillsOneSeventhPerPackAFifthOfASecondApartThenTheIntroFollowsWithoutATransition) {
    ASSERT_TRUE(launch());
    SceneSplash* screen = splash();
    ASSERT_NE(screen, nullptr);
    const std::vector<eng::Sprite*> streaks = spritesShowing(screen, kStreak);
    ASSERT_EQ(streaks.size(), 7u);
    // The bar's packs decode on worker threads from the start.
    const std::vector<std::string> gamePacks{"tpack/TovikaSayur-0.plist", "tpack/TovikaSayur-1.plist",
                                             "tpack/TovikaSayur-2.plist", "tpack/TovikaSayur-3.plist",
                                             "tpack/TovikaSayur-4.plist", "tpack/TovikaSayur-5.plist",
                                             "tpack/TovikaSayur-6.plist"};
    // Checked straight after the launch, while no pack of the bar has been loaded yet. The same
    // list must be empty at the end.
    EXPECT_EQ(eng::SpriteFrameCache::instance().packsDecodedAhead(), gamePacks);

    // When each streak starts to cross, and when the bar appears.
    std::vector<double> streakStarts(streaks.size(), -1.0);
    // The time limit ends the loop if the bar never comes; the assertion after it then reports
    // that.
    while (screen->loadingBar == nullptr && eng::EngineTime::now() < 10.0) {
        game.step();
        for (size_t k = 0; k < streaks.size(); ++k) {
            // A streak has started on the first frame that finds it right of -160. The value -1
            // marks one not yet seen moving, so its time is stored once.
            if (streakStarts[k] < 0 && streaks[k]->getPositionX() > -160.0f) streakStarts[k] = eng::EngineTime::now();
        }
    }
    ASSERT_NE(screen->loadingBar, nullptr);
    const double barAt = eng::EngineTime::now();
    const uint64_t barFrame = eng::EngineTime::frame();
    // The bounds are sums of the stages checked below: 1.5 s, six gaps of 0.2 to 0.4 s and a last
    // wait of 1.7 to 1.9 s, which give 4.4 to 5.8 s.
    EXPECT_GE(barAt, 4.4 - kFrame);
    EXPECT_LE(barAt, 5.8 + kFrame);
    EXPECT_NEAR(streakStarts[0], 1.5, 2 * kFrame);
    for (size_t k = 1; k < streaks.size(); ++k) {
        const double gap = streakStarts[k] - streakStarts[k - 1];
        EXPECT_GE(gap, 0.2 - 2 * kFrame) << "streak " << k;
        EXPECT_LE(gap, 0.4 + 2 * kFrame) << "streak " << k;
    }
    const double afterLast = barAt - streakStarts.back();
    EXPECT_GE(afterLast, 1.7 - 2 * kFrame);
    EXPECT_LE(afterLast, 1.9 + 2 * kFrame);

    eng::ProgressTimer* bar = screen->loadingBar;
    EXPECT_EQ(bar->getType(), eng::ProgressTimer::Type::Bar);
    EXPECT_EQ(bar->getPercentage(), 0.0f);
    EXPECT_EQ(bar->getMidpoint(), (eng::Vec2{0, 0}));
    EXPECT_EQ(bar->getBarChangeRate(), (eng::Vec2{1, 0}));

    // The frame (counted from the bar's) at which each new percentage showed.
    struct Change {
        uint64_t frame;
        float percentage;
    };
    std::vector<Change> changes;
    float last = 0.0f;
    const auto& cache = eng::SpriteFrameCache::instance();
    // Remembers how long the log is, so that packs loaded before the bar appeared stay out of the
    // comparison.
    const size_t packEventsBefore = cache.packLog().size();
    // The limit is 120 frames, while the change is expected after 54.
    while (game.screenClassName() == "SceneSplash" && eng::EngineTime::frame() < barFrame + 120) {
        game.step();
        // The screen is asked again after the step, because that step may have replaced the splash
        // and the bar with it. The name has to be tested before bar is read.
        if (game.screenClassName() == "SceneSplash" && bar->getPercentage() != last) {
            last = bar->getPercentage();
            changes.push_back({eng::EngineTime::frame() - barFrame, last});
        }
    }
    ASSERT_EQ(changes.size(), 7u);
    for (size_t i = 0; i < changes.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "pack " << i);
        // Packs come 6 frames apart, so the first shows at frame 6 and the seventh at frame 42.
        EXPECT_EQ(changes[i].frame, 6u * (i + 1));
        // Seven steps of 14.285714 add up to 99.999998, so the bar ends just short of 100 and an
        // exact comparison with 100 would fail.
        EXPECT_NEAR(changes[i].percentage, static_cast<float>(i + 1) * 14.285714f, 1e-4);
    }
    EXPECT_NEAR(changes.front().percentage, 14.285714f, 1e-5);
    EXPECT_NEAR(changes.back().percentage, 99.999998f, 1e-4);

    // The packs in order, then the splash's own pack goes.
    std::vector<std::string> packs;
    for (size_t i = packEventsBefore; i < cache.packLog().size(); ++i) {
        const auto& event = cache.packLog()[i];
        const bool loaded = event.kind == eng::SpriteFrameCache::PackEvent::Kind::Loaded;
        packs.push_back(std::string(loaded ? "load " : "unload ") + event.plist);
    }
    std::vector<std::string> expected;
    for (const std::string& pack : gamePacks) expected.push_back("load " + pack);
    expected.push_back("unload tpack/SceneSplash.plist");
    EXPECT_EQ(packs, expected);
    EXPECT_TRUE(cache.packsDecodedAhead().empty());

    // 0.2 s after the last pack: the intro, without a fade.
    EXPECT_EQ(game.screenClassName(), "SceneLoading");
    const auto& transitions = eng::Director::instance().transitionLog();
    ASSERT_EQ(transitions.size(), 2u) << "the launch's, then the splash's";
    EXPECT_EQ(transitions[1].incomingLayerClass, "SceneLoading");
    EXPECT_EQ(transitions[1].duration, 0.0f);
    // The last pack shows at frame 42, and 12 frames more, 0.2 s, make 54.
    EXPECT_EQ(transitions[1].frame - barFrame, 54u);
    EXPECT_EQ(records::audioTimes(eng::AudioOp::UnloadEffect, "sfx/tarvostudio.ogg").size(), 1u);
    EXPECT_TRUE(eng::placeholderWarnings().empty());
}

TEST_F(Splash, TouchesAndKeysDoNothing) {
    // Undisturbed, then the same start with taps, drags and keys all along.
    ASSERT_TRUE(launch());
    ASSERT_TRUE(runUntilScreen("SceneLoading"));
    const uint64_t undisturbed = arrivalFrame("SceneLoading");
    ASSERT_GT(undisturbed, 0u);

    // The second run must draw the same random values for the streaks, or its arrival frame would
    // differ even without input.
    freshProcess();
    ASSERT_TRUE(launch());
    eng::EventDispatcher::instance().clearTouchLog();
    // The second and third places have the heights of the loading bar, 180, and the upper logo,
    // 428.
    const eng::Vec2 places[] = {{683, 384}, {683, 180}, {683, 428}, {10, 10}};
    int round = 0;
    // The limit on rounds ends the loop if the splash never gives way, and the screen check below
    // then fails.
    while (game.screenClassName() == "SceneSplash" && round < 400) {
        const eng::Vec2 place = places[round % 4];
        game.tap(place);
        game.press(place);
        game.move({place.x + 40, place.y});
        game.release({place.x + 40, place.y});
        game.key(round % 2 == 0 ? eng::kKeyBack : 5);
        game.step();
        ++round;
    }
    EXPECT_EQ(game.screenClassName(), "SceneLoading");
    EXPECT_EQ(arrivalFrame("SceneLoading"), undisturbed);
    const auto touches = eng::EventDispatcher::instance().touchLog();
    EXPECT_FALSE(touches.empty());
    // No node may claim a touch here, in contrast to the intro, which claims each one. The check
    // before this makes sure that the loop has touches to look at.
    for (const auto& touch : touches) EXPECT_EQ(touch.claimedBy, nullptr);
}

}  // namespace
}  // namespace splash_test
