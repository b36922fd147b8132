// The intro from the splash to the main menu on simulated time: its sound
// timeline, where everything stands at each stage, the backdrop on wide
// windows, the vegetables drawn behind the cabbage, input that changes
// nothing and missing assets that stop nothing.

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/custom_var.h"
#include "core/global_var.h"
#include "node_queries.h"
#include "platform/input/event_dispatcher.h"
#include "screens/scene_loading.h"
#include "splash_fixture.h"

namespace splash_test {
namespace {

// Plays the intro frame by frame on simulated time and compares the screen's nodes and the
// engine's logs with fixed tables. Apart from the check of the opening sound, the tests start
// through one helper, which runs the splash to its end and notes the time and frame from which
// later steps are counted, so the length of the splash doesn't matter. Within a run the checks go
// forward in time, as the clock can't be turned back. A test that needs another run shuts the game
// down and starts the intro again.
constexpr double kFrame = 1.0 / 60.0;
// At 60 frames a second this is 705 frames. The close, the stop of the effects and the change to
// the menu are all measured against it.
constexpr double kIntroSeconds = 11.75;

class Intro : public SplashTest {
protected:
    // Runs the splash until the intro is the screen; the intro's clock starts here.
    SceneLoading* startIntro(eng::Size frame = {1366, 768}) {
        // If either step fails the marks below stay unset and the caller gets nullptr, so tests
        // assert on the result before they call runTo.
        if (!launch(frame) || !runUntilScreen("SceneLoading")) return nullptr;
        introStart = eng::EngineTime::now();
        // Taken in the same frame as introStart: the time serves checks in seconds, the frame an
        // exact comparison of two runs.
        introFrame = eng::EngineTime::frame();
        return dynamic_cast<SceneLoading*>(game.screenLayer());
    }
    // Steps to `seconds` after the intro's start.
    void runTo(double seconds) {
        while (eng::EngineTime::now() < introStart + seconds - 1e-9) game.step();
    }
    // Frames from the intro's start to the fade to the menu; 0 when none came.
    uint64_t framesToMenu() {
        // The limit of 1200 frames is 20 s, well over the 705 needed. The result is ignored
        // because the transition log tells whether the menu came, and gives the frame of the
        // change itself, not the one where this loop noticed it.
        runUntilScreen("SceneMenu", 60 * 20);
        for (const auto& t : eng::Director::instance().transitionLog()) {
            if (t.incomingLayerClass == "SceneMenu") return t.frame - introFrame;
        }
        return 0;
    }

    double introStart = 0;
    uint64_t introFrame = 0;
};

TEST_F(Intro, TheSoundsFollowTheTimelineAndTheMenuFadesInAtElevenAndThreeQuarterSeconds) {
    ASSERT_NE(startIntro(), nullptr);
    const uint64_t changeFrame = arrivalFrame("SceneLoading");
    // Half a second past the close leaves room for the 0.25 s fade, so the log holds the whole
    // intro by now.
    runTo(kIntroSeconds + 0.5);
    ASSERT_EQ(game.screenClassName(), "SceneMenu");

    struct Sound {
        const char* path;
        double at;
    };
    // Rows are matched by position, so they must stand in the order of the calls. Two share 1.625
    // s, where sfx/run.ogg has to come first.
    const Sound expected[] = {
        {"sfx/loading_1.ogg", 0.0}, {"sfx/tuing.ogg", 1.25}, {"sfx/run.ogg", 1.625},  {"sfx/tuing.ogg", 1.625},
        {"sfx/buah2.ogg", 1.75},    {"sfx/tuing.ogg", 2.0},  {"sfx/buah3.ogg", 2.1},  {"sfx/sobek.ogg", 3.25},
        {"sfx/sobek.ogg", 4.0},     {"sfx/sobek.ogg", 4.75}, {"sfx/sobek.ogg", 5.5},  {"sfx/sobek.ogg", 6.25},
        {"sfx/toeng.ogg", 7.25},    {"sfx/tovika.ogg", 7.75},
    };
    std::vector<eng::AudioCall> played;
    double stoppedAt = -1;
    // From the frame the intro was made in (its opening sound plays there) to its close.
    for (const eng::AudioCall& call : eng::AudioEngine::callLog()) {
        // Calls from before the change belong to the splash, such as its jingle. The scan ends at
        // the first StopAllEffects, so sounds of the menu can't lengthen the list.
        if (call.frame < changeFrame) continue;
        if (call.op == eng::AudioOp::StopAllEffects) {
            stoppedAt = call.time - introStart;
            break;
        }
        if (call.op == eng::AudioOp::PlayEffect) played.push_back(call);
    }
    // Ends the test on a wrong count, since the loop indexes played with the positions of
    // expected.
    ASSERT_EQ(played.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(testing::Message() << expected[i].path << " at " << expected[i].at);
        EXPECT_EQ(played[i].path, expected[i].path);
        // A sound can start only on a frame, so the check allows 1.5 frames, or 25 ms. For
        // example, 1.625 s would be frame 97.5, which doesn't exist.
        EXPECT_NEAR(played[i].time - introStart, expected[i].at, 1.5 * kFrame);
    }
    EXPECT_NEAR(stoppedAt, kIntroSeconds, 1.5 * kFrame) << "closing stops the effects";

    const auto& transitions = eng::Director::instance().transitionLog();
    ASSERT_EQ(transitions.size(), 3u) << "the launch's, the splash's and the intro's";
    EXPECT_EQ(transitions[2].incomingLayerClass, "SceneMenu");
    EXPECT_EQ(transitions[2].duration, 0.25f);
    // Checks the length again by counting frames instead of reading the clock: 705 frames of 1/60
    // s make 11.75 s.
    EXPECT_NEAR(static_cast<double>(transitions[2].frame - introFrame) * kFrame, kIntroSeconds, 1.5 * kFrame);
}

TEST_F(Intro, TheOpeningSoundStartsWithTheIntro) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(runUntilScreen("SceneLoading"));
    const uint64_t changeFrame = arrivalFrame("SceneLoading");
    size_t openings = 0;
    for (const eng::AudioCall& call : eng::AudioEngine::callLog()) {
        if (call.op == eng::AudioOp::PlayEffect && call.path == "sfx/loading_1.ogg") {
            ++openings;
            // Compares frame numbers, with one frame of slack between the making of the screen and
            // the logging of its change.
            EXPECT_NEAR(static_cast<double>(call.frame), static_cast<double>(changeFrame), 1.0);
        }
    }
    EXPECT_EQ(openings, 1u);
}

TEST_F(Intro, EverythingRisesReactsFliesOffAndTearsOffIntoItsPlace) {
    SceneLoading* screen = startIntro();
    ASSERT_NE(screen, nullptr);
    struct Rest {
        eng::Node* node;
        eng::Vec2 at;
    };
    const Rest pictures[] = {
        {screen->kubisBelakang, {518, 431}}, {screen->kubisBawah, {502, 234}}, {screen->title, {512, 284}},
        {screen->kubisKanan, {389, 424}},    {screen->kubisKiri, {650, 424}},  {screen->kubisDepan, {508, 418}},
    };
    // These three tables and screen->sayur share one index, so an entry moved in one must move in
    // all. The loops run to kVegetables, which must not exceed their six rows.
    const eng::Vec2 vegetableRest[] = {{306, 119}, {95, 309}, {302, 498}, {684, 521}, {891, 323}, {694, 98}};
    const char* names[] = {"Tomat", "Terong", "Kentang", "Wortel", "Brokoli", "Jamur"};
    const float dataScales[] = {0.6f, 0.4f, 0.3f, 0.3f, 0.4f, 0.6f};

    // The start is 768 below the resting place with the same x: the title rests at y 284 and
    // starts at -484.
    for (const Rest& p : pictures) EXPECT_EQ(p.node->getPosition(), (eng::Vec2{p.at.x, p.at.y - 768})) << "start";
    EXPECT_EQ(screen->title->getScale(), 0.3f);
    for (int i = 0; i < SceneLoading::kVegetables; ++i) {
        eng::SkeletonAnimation* v = screen->sayur[static_cast<size_t>(i)];
        SCOPED_TRACE(names[i]);
        EXPECT_EQ(v->getPosition(), (eng::Vec2{vegetableRest[i].x, vegetableRest[i].y - 768}));
        EXPECT_EQ(v->getJsonFile(), std::string("spine/") + names[i] + ".json");
        EXPECT_EQ(v->getAtlasFile(), std::string("spine/") + names[i] + ".atlas");
        EXPECT_EQ(v->getDataScale(), dataScales[i]);
        ASSERT_NE(v->getCurrent(0), nullptr);
        EXPECT_EQ(v->getCurrent(0)->getAnimationName(), std::string("Idle") + names[i]);
        EXPECT_TRUE(v->getCurrent(0)->getLoop());
    }

    // The first bounce sound comes at 1.25 s, so at 1.1 s the rise can be checked exactly, before
    // anything moves again.
    runTo(1.1);  // risen, before the bounce
    for (const Rest& p : pictures) EXPECT_EQ(p.node->getPosition(), p.at) << "risen";
    for (int i = 0; i < SceneLoading::kVegetables; ++i) {
        EXPECT_EQ(screen->sayur[static_cast<size_t>(i)]->getPosition(), vegetableRest[i]) << names[i];
    }

    runTo(1.8);  // the vegetables have reacted
    for (int i = 0; i < SceneLoading::kVegetables; ++i) {
        eng::SkeletonAnimation* v = screen->sayur[static_cast<size_t>(i)];
        SCOPED_TRACE(names[i]);
        // The count must be exactly 1, so a second reset of the slots by this time fails the test
        // as well as a missing one.
        EXPECT_EQ(v->poseCalls().slotsToSetupPose, 1);
        ASSERT_NE(v->getCurrent(0), nullptr);
        EXPECT_EQ(v->getCurrent(0)->getAnimationName(), std::string("Klik1") + names[i]);
        EXPECT_FALSE(v->getCurrent(0)->getLoop());
        // The reaction plays once without looping. The idle animation queued behind it is what the
        // vegetable goes back to, and it has to loop to last until the next change.
        const auto queue = v->getQueue(0);
        ASSERT_EQ(queue.size(), 1u);
        EXPECT_EQ(queue[0]->getAnimationName(), std::string("Idle") + names[i]);
        EXPECT_TRUE(queue[0]->getLoop());
    }

    runTo(2.8);  // bounced back into place
    for (const Rest& p : pictures) EXPECT_EQ(p.node->getPosition(), p.at) << "bounced";
    runTo(3.3);  // flown off
    for (int i = 0; i < SceneLoading::kVegetables; ++i) {
        // Compares with the targets the screen itself holds, so this shows that the flight
        // arrives, not that the targets are right.
        EXPECT_EQ(screen->sayur[static_cast<size_t>(i)]->getPosition(), screen->flyTargets[static_cast<size_t>(i)])
            << names[i];
    }
    // Pins one target to plain numbers. Wortel rests at (684, 521), so it flies 370.55 to the
    // right and 424.345 up.
    EXPECT_EQ(screen->flyTargets[3], (eng::Vec2{1054.550f, 945.345f}));

    runTo(kIntroSeconds - 0.1);  // every leaf gone, the title at full size
    struct Torn {
        eng::Node* node;
        eng::Vec2 at;
        eng::Vec3 turn;
    };
    // Each place is written as rest plus flight, so the resting place above can be recognised:
    // kubisKanan goes from (389, 424) to (-261, -126).
    const Torn torn[] = {
        {screen->kubisKanan, {389 - 650, 424 - 550}, {0, 0, -50}},
        {screen->kubisKiri, {650 + 650, 424 - 550}, {0, 0, 50}},
        {screen->kubisDepan, {508, 418 - 650}, {0, -50, -100}},
        {screen->kubisBelakang, {518, 431 - 650}, {0, 50, 100}},
        {screen->kubisBawah, {502, 234 - 650}, {-50, 50, 100}},
    };
    for (const Torn& t : torn) {
        EXPECT_EQ(t.node->getPosition(), t.at);
        EXPECT_EQ(t.node->getRotation3D(), t.turn);
    }
    // The title alone stays: it has moved up 100 from its rest at y 284 and grown from scale 0.3
    // to 1.
    EXPECT_EQ(screen->title->getPosition(), (eng::Vec2{512, 384}));
    EXPECT_EQ(screen->title->getScale(), 1.0f);
    EXPECT_EQ(game.screenClassName(), "SceneLoading");
    EXPECT_EQ(screen->freeze, 0) << "nothing sets the freeze flag";
}

TEST_F(Intro, TheWhiteBackdropCoversTheWholeWindowAndTheLayerIsShifted) {
    const eng::Size frames[] = {{1920, 1080}, {2160, 1080}, {1024, 768}, {1280, 1024}};
    for (const eng::Size frame : frames) {
        SCOPED_TRACE(testing::Message() << frame.width << "x" << frame.height);
        SceneLoading* screen = startIntro(frame);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->getPositionX(), static_cast<float>(CustomVar::jarakX));
        ASSERT_NE(screen->backdrop, nullptr);
        EXPECT_EQ(screen->backdrop->getColor(), (eng::Color3B{255, 255, 255}));
        EXPECT_EQ(screen->backdrop->getOpacity(), 255);
        // The layer is shifted by jarakX, so a backdrop at the layer's own origin would not start
        // at the window's edge. Converting to world space measures the corner against the window
        // instead of the layer.
        const eng::Vec2 lowerLeft = screen->backdrop->convertToWorldSpace({0, 0});
        const eng::Size size = screen->backdrop->getContentSize();
        EXPECT_NEAR(lowerLeft.x, 0.0f, 1e-3);
        EXPECT_NEAR(lowerLeft.y, 0.0f, 1e-3);
        EXPECT_NEAR(size.width, GlobalVar::winSize.width, 1e-3);
        EXPECT_NEAR(size.height, GlobalVar::winSize.height, 1e-3);
        // The next size needs a new launch, with the transition log empty again. The screen
        // pointer is fetched anew in each round.
        freshProcess();
    }
}

TEST_F(Intro, KentangAndWortelAreDrawnBehindTheCabbageTheTitleAndTheOtherVegetables) {
    SceneLoading* screen = startIntro();
    ASSERT_NE(screen, nullptr);
    const std::vector<eng::Node*> order = screen->childrenInDrawOrder();
    // One backdrop, six pictures and six vegetables make 13. The test stops on another count
    // because the entries are indexed below.
    ASSERT_EQ(order.size(), 13u);
    EXPECT_EQ(order[0], screen->backdrop);
    EXPECT_EQ(order[1], screen->sayur[2]);
    EXPECT_EQ(order[2], screen->sayur[3]);
    const std::vector<eng::Node*> front(order.begin() + 3, order.end());
    const std::vector<eng::Node*> expected{screen->kubisBelakang, screen->kubisBawah, screen->title,
                                           screen->kubisKanan,    screen->kubisKiri,  screen->kubisDepan,
                                           screen->sayur[0],      screen->sayur[1],   screen->sayur[4],
                                           screen->sayur[5]};
    EXPECT_EQ(front, expected);
    EXPECT_EQ(screen->sayur[2]->getLocalZOrder(), 1);
    EXPECT_EQ(screen->title->getLocalZOrder(), 2);
    // This array has its own order, which is not the draw order: kubisBawah comes before
    // kubisBelakang here and after it above.
    EXPECT_EQ(screen->rising, (std::array<eng::Sprite*, 6>{screen->kubisBawah, screen->kubisBelakang, screen->title,
                                                           screen->kubisKanan, screen->kubisKiri, screen->kubisDepan}));
}

TEST_F(Intro, TouchesAndTheBackKeyChangeNothingAndTheMenuStillFollows) {
    ASSERT_NE(startIntro(), nullptr);
    // The first run without input gives the frame count that the second run must match exactly.
    const uint64_t undisturbed = framesToMenu();
    ASSERT_NE(undisturbed, 0u);

    freshProcess();
    SceneLoading* screen = startIntro();
    ASSERT_NE(screen, nullptr);
    eng::EventDispatcher::instance().clearTouchLog();
    // Window coordinates. The second to fourth are the resting places of Tomat, Terong and Brokoli
    // moved 170 to the right, so (306, 119) becomes (476, 119).
    const eng::Vec2 places[] = {{683, 384}, {476, 119}, {265, 309}, {1061, 323}, {5, 760}};
    // The rounds step at least 300 of the intro's 705 frames. Many more rounds, or longer steps,
    // would run into the menu and fail the screen check after the loop.
    for (int round = 0; round < 60; ++round) {
        const eng::Vec2 place = places[round % 5];
        game.tap(place);
        game.press(place);
        game.move({place.x, place.y + 30});
        game.release({place.x, place.y + 30});
        game.key(eng::kKeyBack);
        game.key(round % 10);
        game.stepFrames(5);
    }
    EXPECT_EQ(game.screenClassName(), "SceneLoading");
    EXPECT_EQ(screen->closeCode, 0);
    EXPECT_EQ(screen->freeze, 0);
    size_t began = 0;
    for (const auto& touch : eng::EventDispatcher::instance().touchLog()) {
        // Only the start of a touch is examined, so each tap or drag counts once, whatever moves
        // follow.
        if (touch.phase != eng::EventDispatcher::TouchPhase::Began) continue;
        ++began;
        EXPECT_EQ(touch.claimedBy, screen) << "the intro claims every touch";
    }
    // With no touch logged the loop above would pass without having checked anything.
    EXPECT_GT(began, 0u);
    EXPECT_EQ(framesToMenu(), undisturbed);
}

// A copy of the built tree with one skeleton file removed and one picture taken out of its pack.
std::filesystem::path treeWithout(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    // Works on a copy because other tests read the built tree. A failed copy throws, which ends
    // the test.
    fs::copy(driver::builtAssetRoot(), folder, fs::copy_options::recursive);
    fs::remove(folder / "spine" / "Wortel.json");
    const fs::path list = folder / "tpack" / "TovikaSayur-0.plist";
    std::stringstream text;
    // The whole list is read before the same file is opened again below, since opening it with
    // trunc empties it.
    text << std::ifstream(list).rdbuf();
    std::string plist = text.str();
    const std::string frame = "<key>SceneLoading/KubisDepan.png</key>";
    const size_t at = plist.find(frame);
    // An empty path tells the caller that the picture's name wasn't found. Otherwise the test
    // would go on with an intact pack.
    if (at == std::string::npos) return {};
    // Renaming the key leaves the list well formed and its other pictures usable, while a lookup
    // of the old name fails.
    plist.replace(at, frame.size(), "<key>SceneLoading/KubisDepanGone.png</key>");
    std::ofstream(list, std::ios::trunc) << plist;
    return folder;
}

TEST_F(Intro, AMissingSkeletonOrPictureIsLoggedAndTheIntroStillReachesTheMenu) {
    const std::filesystem::path tree = treeWithout(dataDir / "assets");
    ASSERT_FALSE(tree.empty()) << "the pack no longer holds the front leaf";
    // Must come before the launch, so that the packs and skeletons are looked for in the damaged
    // copy.
    eng::FileUtils::setAssetRoot(tree.string());

    SceneLoading* screen = startIntro();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->kubisDepan->isPlaceholder());
    EXPECT_FALSE(screen->sayur[3]->isLoaded());
    // Kentang serves as the control: its file is still there, so only the removed skeleton may be
    // unloaded.
    EXPECT_TRUE(screen->sayur[2]->isLoaded());
    runTo(3.3);
    EXPECT_EQ(screen->sayur[3]->getPosition(), screen->flyTargets[3]) << "the empty skeleton still moves";

    EXPECT_NE(framesToMenu(), 0u);
    EXPECT_EQ(game.screenClassName(), "SceneMenu");

    bool pictureNamed = false;
    // The warning must carry the name the screen asked for, not the renamed one in the list.
    for (const auto& w : eng::placeholderWarnings()) {
        pictureNamed = pictureNamed || w.picture == "SceneLoading/KubisDepan.png";
    }
    EXPECT_TRUE(pictureNamed);
    bool skeletonLogged = false;
    for (const eng::LogLine& line : eng::capturedLog()) {
        // Priority and path must meet in one line; a warning about something else or a plain
        // mention of the file isn't enough.
        skeletonLogged = skeletonLogged || (line.priority == eng::LogPriority::Warning &&
                                            line.text.find("spine/Wortel.json") != std::string::npos);
    }
    EXPECT_TRUE(skeletonLogged);
    eng::FileUtils::setAssetRoot(driver::builtAssetRoot());
}

}  // namespace
}  // namespace splash_test
