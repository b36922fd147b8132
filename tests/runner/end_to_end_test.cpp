// A script through `tovika run` from the start of the game: what the dump
// says about time, screen, tree, store, audio, host calls and the log, and
// what the screenshot holds.

#include <png.h>

#include <set>

#include "platform/store/key_value_store.h"
#include "runner_fixture.h"

namespace {

struct Picture {
    unsigned width = 0, height = 0;
    std::vector<uint8_t> rgba;
};

Picture readPng(const std::string& file) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    Picture picture;
    if (!png_image_begin_read_from_file(&image, file.c_str())) return picture;
    image.format = PNG_FORMAT_RGBA;
    picture.rgba.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, picture.rgba.data(), 0, nullptr)) return {};
    picture.width = image.width;
    picture.height = image.height;
    return picture;
}

std::vector<std::string> audioOps(const rapidjson::Value& audio) {
    std::vector<std::string> ops;
    for (const auto& call : audio.GetArray()) ops.emplace_back(call["op"].GetString());
    return ops;
}

TEST_F(RunnerTest, ScriptFromTheSplashGivesDumpsOnSimulatedTimeAndAScreenshot) {
    // A second run on the same data folder is a restart: what is stored shows in the dump.
    {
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
    ASSERT_EQ(run.status, 0) << run.err;

    const rapidjson::Document start = readJson("start.json");
    ASSERT_TRUE(start.IsObject());
    EXPECT_STREQ(start["screen"].GetString(), "SceneSplash");
    EXPECT_EQ(start["frame"].GetUint64(), 30u);
    EXPECT_NEAR(start["time"].GetDouble(), 0.5, 1e-6);
    EXPECT_TRUE(start["transition"].IsNull());
    const rapidjson::Value& scene = start["nodes"];
    EXPECT_STREQ(scene["type"].GetString(), "Scene");
    const auto box = scene["box"].GetArray();
    EXPECT_EQ(box[2].GetDouble(), 1366.0);
    EXPECT_EQ(box[3].GetDouble(), 768.0);
    ASSERT_GE(scene["children"].Size(), 1u);
    const rapidjson::Value& screen = scene["children"][0];
    EXPECT_EQ(screen["tag"].GetInt(), 1);
    for (const char* field : {"z", "visible", "opacity", "children"}) EXPECT_TRUE(screen.HasMember(field)) << field;
    EXPECT_EQ(start["store"]["runner-check-level"].GetInt(), 3);
    EXPECT_STREQ(start["store"]["runner-check-name"].GetString(), "Tovika");
    EXPECT_STREQ(start["music"]["state"].GetString(), "none");
    for (const char* list : {"audio", "host", "urls", "requests", "log"}) EXPECT_TRUE(start[list].IsArray()) << list;

    bool loadHookLogged = false;
    for (const auto& line : start["log"].GetArray()) {
        loadHookLogged = loadHookLogged || (std::string(line["tag"].GetString()) == "main" &&
                                            std::string(line["text"].GetString()) == "onLibraryLoaded");
    }
    EXPECT_TRUE(loadHookLogged) << "the library was loaded as the host loads it";
    bool splashAnalytics = false;
    for (const auto& call : start["host"].GetArray()) {
        splashAnalytics = splashAnalytics || (std::string(call["method"].GetString()) == "logScreen" &&
                                              call["args"].Size() == 1 &&
                                              std::string(call["args"][0].GetString()) == "SceneSplash");
    }
    EXPECT_TRUE(splashAnalytics);

    const rapidjson::Document later = readJson("later.json");
    // 30 + 2 (tap) + 1 (key) + 0 (background) + 180 frames.
    EXPECT_EQ(later["frame"].GetUint64(), 213u);
    EXPECT_NEAR(later["time"].GetDouble(), 213.0 / 60.0, 1e-6);
    const std::vector<std::string> ops = audioOps(later["audio"]);
    const std::vector<std::string> lifecycle = {"pauseAllEffects", "pauseBackgroundMusic", "resumeAllEffects",
                                                "resumeBackgroundMusic"};
    EXPECT_TRUE(std::search(ops.begin(), ops.end(), lifecycle.begin(), lifecycle.end()) != ops.end())
        << "background and foreground reach the audio service";
    for (const auto& call : later["audio"].GetArray()) {
        EXPECT_TRUE(call.HasMember("name") && call.HasMember("loop") && call.HasMember("id"));
        const std::string op = call["op"].GetString();
        if (std::find(lifecycle.begin(), lifecycle.end(), op) != lifecycle.end()) {
            // After 33 frames; the background ran none, so both events share that time.
            EXPECT_NEAR(call["t"].GetDouble(), 33.0 / 60.0, 1e-6) << op;
        }
    }

    const Picture shot = readPng(path("start.png"));
    EXPECT_EQ(shot.width, 1366u);
    EXPECT_EQ(shot.height, 768u);
    ASSERT_FALSE(shot.rgba.empty());
    std::set<uint32_t> alphas;
    for (size_t i = 3; i < shot.rgba.size(); i += 4) alphas.insert(shot.rgba[i]);
    EXPECT_EQ(alphas, (std::set<uint32_t>{255})) << "a screenshot is opaque";
}

TEST_F(RunnerTest, FrameSizeSetsTheWindowAndTheScreenshot) {
    // 4:3 keeps the fixed height: the window is 1024 x 768 points.
    const RunResult run = runScript("wait 0.1\ndump d.json\nshot s.png\n", {"--frame", "800x600"});
    ASSERT_EQ(run.status, 0) << run.err;
    const rapidjson::Document dump = readJson("d.json");
    const auto box = dump["nodes"]["box"].GetArray();
    EXPECT_NEAR(box[2].GetDouble(), 1024.0, 1e-3);
    EXPECT_NEAR(box[3].GetDouble(), 768.0, 1e-3);
    const Picture shot = readPng(path("s.png"));
    EXPECT_EQ(shot.width, 800u);
    EXPECT_EQ(shot.height, 600u);
}

}  // namespace
