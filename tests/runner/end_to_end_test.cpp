// A script through `tovika run` from the start of the game: what the dump
// says about time, screen, tree, store, audio, host calls and the log, and
// what the screenshot holds.

#include <algorithm>
#include <set>

#include "platform/base/geometry.h"

#include "platform/store/key_value_store.h"
#include "dump_queries.h"
#include "runner_fixture.h"

namespace {

using dump::isBlack;
using dump::readPng;

// Keeps the order of the dump, which the caller relies on when it looks for a run of consecutive
// operations. Each element must carry a string under "op".
std::vector<std::string> audioOps(const rapidjson::Value& audio) {
    std::vector<std::string> ops;
    for (const auto& call : audio.GetArray()) ops.emplace_back(call["op"].GetString());
    return ops;
}

TEST_F(RunnerTest, ScriptFromTheSplashGivesDumpsOnSimulatedTimeAndAScreenshot) {
    // A second run on the same data folder is a restart: what is stored shows in the dump.
    {
        // The block destroys this store before the run begins, so the test's copy no longer exists
        // when the runner reads the same file.
        eng::KeyValueStore store;
        store.setFilePath(path("data/UserDefault.store"));
        store.setInt("runner-check-level", 3);
        store.setString("runner-check-name", "Tovika");
    }
    const RunResult run = runScript(
        "# start, look, touch, leave and come back\n"
        "wait 0.5\n"
        "shot start.png\n"
        "dump start.json\n"
        "tap 683 384      # two frames\n"
        "key back         # one frame\n"
        "background\n"
        "wait 1           # no frames run in the background\n"
        "foreground\n"
        "wait 3\n"
        "dump later.json\n");
    // An assertion rather than an expectation, because after a failed run the dumps read below may
    // not exist. The run's error text is printed as the reason.
    ASSERT_EQ(run.status, 0) << run.err;

    const rapidjson::Document start = readJson("start.json");
    ASSERT_TRUE(start.IsObject());
    EXPECT_STREQ(start["screen"].GetString(), "SceneSplash");
    // Waiting 0.5 s at 60 frames a second gives 30 frames. The count must match exactly, while the
    // time is a floating-point number and gets a tolerance.
    EXPECT_EQ(start["frame"].GetUint64(), 30u);
    EXPECT_NEAR(start["time"].GetDouble(), 0.5, 1e-6);
    EXPECT_TRUE(start["transition"].IsNull());
    const rapidjson::Value& scene = start["nodes"];
    EXPECT_STREQ(scene["type"].GetString(), "Scene");
    const auto box = scene["box"].GetArray();
    // A box is x, y, width, height, so indexes 2 and 3 are the size of the window in points.
    EXPECT_EQ(box[2].GetDouble(), 1366.0);
    EXPECT_EQ(box[3].GetDouble(), 768.0);
    // Guards the index below: reading element 0 of an empty RapidJSON array is not allowed.
    ASSERT_GE(scene["children"].Size(), 1u);
    const rapidjson::Value& screen = scene["children"][0];
    EXPECT_EQ(screen["tag"].GetInt(), 1);
    for (const char* field : {"z", "visible", "opacity", "children"}) EXPECT_TRUE(screen.HasMember(field)) << field;
    EXPECT_EQ(start["store"]["runner-check-level"].GetInt(), 3);
    EXPECT_STREQ(start["store"]["runner-check-name"].GetString(), "Tovika");
    EXPECT_STREQ(start["music"]["state"].GetString(), "none");
    for (const char* list : {"audio", "host", "urls", "requests", "log"}) EXPECT_TRUE(start[list].IsArray()) << list;

    bool loadHookLogged = false;
    // One line with both the tag and the text is enough, wherever it stands in the log. Other
    // lines are ignored.
    for (const auto& line : start["log"].GetArray()) {
        loadHookLogged = loadHookLogged || (std::string(line["tag"].GetString()) == "main" &&
                                            std::string(line["text"].GetString()) == "onLibraryLoaded");
    }
    EXPECT_TRUE(loadHookLogged) << "the library was loaded as the host loads it";
    bool splashAnalytics = false;
    // Starting at 0 also rules out a negative time for the first call. Equal times pass, since
    // several calls can fall in the same frame.
    double previous = 0;
    for (const auto& call : start["host"].GetArray()) {
        // The order of the conditions matters: args[0] is read only once the call is known to have
        // exactly one argument.
        const bool isSplash = std::string(call["method"].GetString()) == "logScreen" && call["args"].Size() == 1 &&
                              std::string(call["args"][0].GetString()) == "SceneSplash";
        // Only the splash's own call must be at exactly 0. The other host calls just have to be in
        // order and no later than the dump.
        if (isSplash) {
            EXPECT_EQ(call["t"].GetDouble(), 0.0) << "the launch makes the splash at time 0";
        }
        splashAnalytics = splashAnalytics || isSplash;
        EXPECT_GE(call["t"].GetDouble(), previous) << "host calls in time order";
        EXPECT_LE(call["t"].GetDouble(), start["time"].GetDouble());
        previous = call["t"].GetDouble();
    }
    EXPECT_TRUE(splashAnalytics);

    const rapidjson::Document later = readJson("later.json");
    // 30 + 2 (tap) + 1 (key) + 0 (background) + 180 frames.
    EXPECT_EQ(later["frame"].GetUint64(), 213u);
    // 213 / 60 is 3.55 s. The second spent in the background adds nothing to simulated time; if it
    // did, this would be 4.55 s.
    EXPECT_NEAR(later["time"].GetDouble(), 213.0 / 60.0, 1e-6);
    const std::vector<std::string> ops = audioOps(later["audio"]);
    const std::vector<std::string> lifecycle = {"pauseAllEffects", "pauseBackgroundMusic", "resumeAllEffects",
                                                "resumeBackgroundMusic"};
    // std::search wants the four operations next to each other and in this order. Another audio
    // operation between them would fail the test, while operations before or after the group do no
    // harm.
    EXPECT_TRUE(std::search(ops.begin(), ops.end(), lifecycle.begin(), lifecycle.end()) != ops.end())
        << "background and foreground reach the audio service";
    for (const auto& call : later["audio"].GetArray()) {
        EXPECT_TRUE(call.HasMember("name") && call.HasMember("loop") && call.HasMember("id"));
        const std::string op = call["op"].GetString();
        // Applies to every call with one of these names, so a second pause or resume at any other
        // time fails too. The expected time is (30 + 2 + 1) / 60 = 0.55 s.
        if (std::find(lifecycle.begin(), lifecycle.end(), op) != lifecycle.end()) {
            // After 33 frames; the background ran none, so both events share that time.
            EXPECT_NEAR(call["t"].GetDouble(), 33.0 / 60.0, 1e-6) << op;
        }
    }

    // The script takes this shot just before the first dump with no frame between them, so the
    // pixels and the tree in `scene` describe the same moment and can be compared.
    const dump::Picture shot = readPng(path("start.png"));
    EXPECT_EQ(shot.width, 1366u);
    EXPECT_EQ(shot.height, 768u);
    // The pixel checks below need data to look at, so the test stops here if the PNG could not be
    // read.
    ASSERT_FALSE(shot.rgba.empty());
    std::set<uint32_t> alphas, colours;
    // Four bytes make a pixel, in the order red, green, blue, alpha, hence the step of 4 and the
    // alpha at i + 3.
    for (size_t i = 0; i < shot.rgba.size(); i += 4) {
        alphas.insert(shot.rgba[i + 3]);
        // Packs a colour into one number so that the set counts distinct colours. Red 255, green
        // 128, blue 0 becomes 255 << 16 | 128 << 8 = 16744448.
        colours.insert(static_cast<uint32_t>(shot.rgba[i] << 16 | shot.rgba[i + 1] << 8 | shot.rgba[i + 2]));
    }
    EXPECT_EQ(alphas, (std::set<uint32_t>{255})) << "a screenshot is opaque";
    EXPECT_GT(colours.size(), 2u) << "the screenshot is blank";

    // The window is the frame here (1366 x 768 points on 1366 x 768 pixels): every
    // visible picture shows at its box; where no picture lies the frame stays black.
    const std::vector<std::pair<std::string, eng::Rect>> pictures = dump::visiblePictures(scene);
    ASSERT_FALSE(pictures.empty()) << "the splash shows pictures";
    // Works on boxes, not on what is painted: a transparent corner of a picture counts as covered
    // and is left out of the black check further down.
    auto covered = [&](float x, float y) {
        return std::any_of(pictures.begin(), pictures.end(), [&](const auto& p) { return p.second.containsPoint({x, y}); });
    };
    for (const auto& [name, where] : pictures) {
        const int x = static_cast<int>(where.midX()), y = static_cast<int>(where.midY());
        // A picture whose centre is outside the window has no pixel in the shot to compare. The
        // casts drop the fraction towards zero, so a centre at -0.5 becomes 0 and is still
        // checked.
        if (x < 0 || y < 0 || x >= 1366 || y >= 768) continue;
        EXPECT_FALSE(isBlack(shot, x, y)) << name << " is not drawn at its box";
    }
    int uncovered = 0;
    // Samples a coarse grid instead of every pixel: x runs 0, 61, ... 1342 and y runs 0, 67, ...
    // 737, which is 23 x 12 = 276 points.
    for (int x = 0; x < 1366; x += 61) {
        for (int y = 0; y < 768; y += 67) {
            if (covered(static_cast<float>(x), static_cast<float>(y))) continue;
            ++uncovered;
            EXPECT_TRUE(isBlack(shot, x, y)) << "something drawn at " << x << ", " << y << " outside every picture";
        }
    }
    // Without this the grid loop would pass without testing a single pixel if the pictures covered
    // every sample.
    EXPECT_GT(uncovered, 0) << "the splash leaves the window's sides empty";
}

TEST_F(RunnerTest, HostAnswersReachTheLibraryThroughTheJavaHost) {
    const RunResult run =
        runScript("wait 0.1\ndump d.json\n", {"--host", "package=com.example.runner", "--host", "tablet=true"});
    ASSERT_EQ(run.status, 0) << run.err;
    const rapidjson::Document dump = readJson("d.json");
    bool packageAnswered = false;
    // The flag is set anew at each getPackageName call, so the last one decides, and it stays
    // false if there was none. IsString is tested first because GetString may only be called on a
    // string.
    for (const auto& call : dump["host"].GetArray()) {
        if (std::string(call["method"].GetString()) != "getPackageName") continue;
        packageAnswered = call["result"].IsString() && std::string(call["result"].GetString()) == "com.example.runner";
    }
    EXPECT_TRUE(packageAnswered) << "the stand-in answered with the --host value";
}

TEST_F(RunnerTest, FrameSizeSetsTheWindowAndTheScreenshot) {
    // 4:3 keeps the fixed height: the window is 1024 x 768 points.
    const RunResult run = runScript("wait 0.1\ndump d.json\nshot s.png\n", {"--frame", "800x600"});
    ASSERT_EQ(run.status, 0) << run.err;
    const rapidjson::Document dump = readJson("d.json");
    const auto box = dump["nodes"]["box"].GetArray();
    // The height stays 768 points and the width follows the frame's shape: 768 * 800 / 600 = 1024.
    EXPECT_NEAR(box[2].GetDouble(), 1024.0, 1e-3);
    EXPECT_NEAR(box[3].GetDouble(), 768.0, 1e-3);
    // The screenshot is measured in pixels of the frame, not in window points, so it is 800 x 600
    // although the scene is 1024 x 768.
    const dump::Picture shot = readPng(path("s.png"));
    EXPECT_EQ(shot.width, 800u);
    EXPECT_EQ(shot.height, 600u);
}

}  // namespace

namespace {

TEST_F(RunnerTest, ServerAddressesPointTheGameElsewhere) {
    // A plain-http content server: the splash refuses to send its key there and says where it was.
    const RunResult run = runScript("wait 0.5\ndump d.json\n", {"--net", "content-server=http://127.0.0.1:9"});
    ASSERT_EQ(run.status, 0) << run.err;
    const rapidjson::Document dump = readJson("d.json");
    int mentions = 0;
    for (const auto& line : dump["log"].GetArray()) {
        const std::string text = line["text"].GetString();
        // Lines about other addresses are skipped. The text must hold the given host and port
        // together with the start of the path.
        if (text.find("http://127.0.0.1:9/api/app_") == std::string::npos) continue;
        ++mentions;
        EXPECT_NE(text.find("key=***"), std::string::npos) << "the key stays masked: " << text;
    }
    // Also keeps the mask check honest: with no matching line, the loop would never have tested
    // it.
    EXPECT_GT(mentions, 0) << "the game's content server is the one given";
}

}  // namespace

namespace {

using dump::findPicture;

TEST_F(RunnerTest, ThroughTheIntroToTheMenuAndATapOnItsLearnButton) {
    // The intro leads to the main menu within 22 s; the first run finds the button there.
    const std::string toMenu = "wait 22\ndump menu.json\n";
    RunResult run = runScript(toMenu);
    ASSERT_EQ(run.status, 0) << run.err;
    const rapidjson::Document menu = readJson("menu.json");
    ASSERT_STREQ(menu["screen"].GetString(), "SceneMenu");
    const rapidjson::Value* button = findPicture(menu["nodes"], "SceneMenu/ButtonBelajar1.png");
    // findPicture gives null when no node shows the picture, and the pointer is dereferenced next.
    ASSERT_NE(button, nullptr);
    const auto box = (*button)["box"].GetArray();
    // The centre is the box's corner plus half its size, in window points, the same units that
    // `tap` takes.
    const double x = box[0].GetDouble() + box[2].GetDouble() / 2, y = box[1].GetDouble() + box[3].GetDouble() / 2;

    // The same start again, then the tap: the touch sound and a fade of 0.25 s away from the menu.
    std::filesystem::remove_all(path("data"));
    // Repeating toMenu word for word on an emptied data folder brings the menu up as in the first
    // run, so the measured centre still lies on the button.
    run = runScript(toMenu + "tap " + std::to_string(x) + " " + std::to_string(y) +
                    "\nwait 0.1\ndump fading.json\nwait 1\ndump after.json\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const rapidjson::Document fading = readJson("fading.json");
    // The tap's 2 frames and the 6 of the wait make about 0.13 s, still inside the 0.25 s fade. A
    // longer wait here could miss the transition.
    ASSERT_TRUE(fading["transition"].IsObject()) << "a fade runs 0.1 s after the tap";
    EXPECT_STREQ(fading["transition"]["kind"].GetString(), "fade");
    EXPECT_NEAR(fading["transition"]["duration"].GetDouble(), 0.25, 1e-6);
    const rapidjson::Document after = readJson("after.json");
    EXPECT_TRUE(after["transition"].IsNull());
    EXPECT_STRNE(after["screen"].GetString(), "SceneMenu");
    // The destination is taken from the fade itself, so the test does not depend on which screen
    // the button opens.
    EXPECT_STREQ(after["screen"].GetString(), fading["transition"]["to"].GetString());
    bool touchSound = false;
    // The name is matched by its beginning only, and the time must be past 22 s so that a touch
    // sound from before the menu dump does not count.
    for (const auto& call : after["audio"].GetArray()) {
        touchSound = touchSound || (std::string(call["op"].GetString()) == "playEffect" &&
                                    std::string(call["name"].GetString()).find("sfx/touch") == 0 &&
                                    call["t"].GetDouble() > 22.0);
    }
    EXPECT_TRUE(touchSound);
}

}  // namespace

namespace {

TEST_F(RunnerTest, WhenTheGoodbyeScreenEndsTheGameTheRestOfTheScriptIsNotRun) {
    // The menu's first back key opens the house-ads exit popup (the first dump lets its
    // picture arrive first); the first run finds the popup's exit button there.
    const std::string toDialog = "wait 1\ndump start.json\nwait 21\nkey back\nwait 1\ndump dialog.json\n";
    RunResult run = runScript(toDialog);
    ASSERT_EQ(run.status, 0) << run.err;
    const rapidjson::Document dialog = readJson("dialog.json");
    const rapidjson::Value* button = findPicture(dialog["nodes"], "internal/ButtonExit.png");
    ASSERT_NE(button, nullptr);
    const auto box = (*button)["box"].GetArray();
    const double x = box[0].GetDouble() + box[2].GetDouble() / 2, y = box[1].GetDouble() + box[3].GetDouble() / 2;

    // Clears what the first run stored, so the second one reaches the popup from the same state
    // and the button is where it was measured.
    std::filesystem::remove_all(path("data"));
    run = runScript(toDialog + "tap " + std::to_string(x) + " " + std::to_string(y) +
                    "\nwait 1\ndump bye.json\n"
                    "wait 10\n"  // line 10: the goodbye screen ends the engine 2 s after it starts
                    "dump after.json\nshot after.png\n");
    // A game that ends itself in mid-script still counts as a successful run.
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_STREQ(readJson("bye.json")["screen"].GetString(), "SceneBye");
    EXPECT_NE(run.out.find("the game ended during line 10"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("2 commands after it not run"), std::string::npos) << run.out;
    EXPECT_FALSE(std::filesystem::exists(path("after.json"))) << "no dump after the end";
    EXPECT_FALSE(std::filesystem::exists(path("after.png")));
}

}  // namespace
