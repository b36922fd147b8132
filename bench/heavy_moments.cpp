// The game's heaviest moments, frame by frame with drawing on: each frame's
// engine-thread time (update and draw; the drawing is finished outside it,
// as a GPU works beside the engine thread), its longest and 99th-percentile
// frame. Targets: the splash's longest frame under 16.7 ms; every other
// moment's 99th percentile under 2 ms and its longest under 8 ms.
//
// The splash runs here with its frames paced to wall time, as on a device,
// once with its packs decoded ahead and once loading them on the engine
// thread as it used to (the ratio of the two longest frames). The other
// moments run through `tovika run --draw-every-frame` with a script that
// dumps before and after the moment: the second dump's frames are its own.

#include <benchmark/benchmark.h>
#include <rapidjson/document.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

#include "driver/frame_stats.h"
#include "driver/headless_driver.h"
#include "platform/app/application.h"
#include "platform/base/log.h"
#include "platform/render/egl_headless.h"
#include "platform/render/renderer.h"
#include "platform/scene/director.h"
#include "platform/sprite/sprite_frame_cache.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
constexpr eng::Size kFrame{1366, 768};

void report(benchmark::State& state, const driver::FrameFigures& f) {
    state.counters["frames"] = static_cast<double>(f.frames);
    state.counters["longest_ms"] = f.longestMs;
    state.counters["p99_ms"] = f.percentile99Ms;
    state.counters["over_16_7_ms"] = static_cast<double>(f.overBudget);
}

// --- the splash, in this process ---

enum class Packs { DecodedAhead, LoadedOnTheEngineThread };

// The game from its launch to the end of the splash, drawn and paced at 60 frames a second.
driver::FrameFigures splashFrames(Packs packs, std::string* error) {
    eng::setLogEcho(eng::LogEcho::Silent);
    std::unique_ptr<eng::HeadlessGLContext> context;
    driver::FrameFigures figures;
    {
        eng::Renderer renderer;
        driver::HeadlessDriver game;
        driver::LaunchOptions launch;
        launch.framePixels = kFrame;
        launch.assetRoot = driver::builtAssetRoot();
        launch.writablePath = "/tmp/tovika-bench-moments-" + std::to_string(getpid()) + "/";
        launch.beforeLaunch = [&] {
            auto made = eng::HeadlessGLContext::create(kFrame, eng::Application::contextAttributes());
            if (!made.ok()) return made.status();
            context = std::move(made.value());
            return renderer.init();
        };
        if (eng::Status started = game.start(launch); !started.ok()) {
            *error = started.message();
            return figures;
        }
        if (packs == Packs::LoadedOnTheEngineThread) eng::SpriteFrameCache::instance().cancelDecodeAhead();
        renderer.attach(eng::Director::instance());
        driver::FrameStats stats;
        game.measureFrames(&stats);
        using Clock = std::chrono::steady_clock;
        const auto interval = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / 60.0));
        Clock::time_point next = Clock::now();
        game.setAfterFrame([&] {
            renderer.finish();
            next += interval;
            std::this_thread::sleep_until(next);
        });
        game.runUntil([&] { return game.screenClassName() == "SceneLoading"; }, 60 * 30);
        figures = stats.whole();
        game.setAfterFrame(nullptr);
        renderer.detach(eng::Director::instance());
        game.shutdown();
        std::error_code ec;
        fs::remove_all(launch.writablePath, ec);
    }
    return figures;
}

void BM_SplashLongestFrame(benchmark::State& state) {
    std::string error;
    driver::FrameFigures ahead, before;
    for (auto _ : state) {
        ahead = splashFrames(Packs::DecodedAhead, &error);
        if (error.empty()) before = splashFrames(Packs::LoadedOnTheEngineThread, &error);
    }
    if (!error.empty()) {
        state.SkipWithError(("the game did not start: " + error).c_str());
        return;
    }
    report(state, ahead);
    state.counters["before_longest_ms"] = before.longestMs;
    state.counters["ratio"] = before.longestMs > 0 ? ahead.longestMs / before.longestMs : 0.0;
    state.SetLabel("longest at " + std::to_string(ahead.longestAt).substr(0, 4) + " s in " + ahead.longestScreen +
                   " (target: under 16.7 ms)");
}
BENCHMARK(BM_SplashLongestFrame)->Iterations(1)->Unit(benchmark::kSecond);

// --- the other moments, through the runner ---

// Runs the script with `tovika run --draw-every-frame`; the frames of its last dump.
driver::FrameFigures runnerFrames(const std::string& script, std::string* error) {
    const fs::path folder = fs::temp_directory_path() / ("tovika-bench-moment-" + std::to_string(getpid()));
    fs::create_directories(folder);
    const std::string scriptFile = (folder / "moment.txt").string(), log = (folder / "run.log").string();
    std::ofstream(scriptFile) << script;
    const std::string data = (folder / "data").string();
    const char* argv[] = {TOVIKA_RUNNER_PROGRAM, "run", "--script", scriptFile.c_str(), "--draw-every-frame",
                          "--seed", "7", "--data", data.c_str(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log.c_str(), O_WRONLY | O_APPEND, 0644);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, TOVIKA_RUNNER_PROGRAM, &actions, nullptr, const_cast<char* const*>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = -1;
    if (spawned == 0) waitpid(pid, &status, 0);
    driver::FrameFigures figures;
    std::ifstream in(folder / "moment.json");
    std::stringstream text;
    text << in.rdbuf();
    rapidjson::Document dump;
    dump.Parse(text.str().c_str());
    if (spawned != 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0 || dump.HasParseError() ||
        !dump.HasMember("frames")) {
        std::ifstream said(log);
        std::stringstream s;
        s << said.rdbuf();
        *error = "the run failed: " + s.str();
    } else {
        const rapidjson::Value& f = dump["frames"];
        figures.frames = f["count"].GetUint64();
        figures.longestMs = f["longest_ms"].GetDouble();
        figures.percentile99Ms = f["p99_ms"].GetDouble();
        figures.overBudget = f["over_budget"].GetUint64();
        if (f["longest_at"].IsNumber()) figures.longestAt = f["longest_at"].GetDouble();
        if (f["longest_screen"].IsString()) figures.longestScreen = f["longest_screen"].GetString();
    }
    std::error_code ec;
    fs::remove_all(folder, ec);
    return figures;
}

// From the start to the main menu (the runner's menu taps are at 1366 x 768).
constexpr const char* kToMenu = "wait 22\n";
constexpr const char* kToPlaySelector = "wait 22\ntap 986 281\nwait 1\n";
constexpr const char* kCookingUnderWay =
    "tap 723 263\nwait 5\ntap 256 210\nwait 2.5\ntap 1098 612\n";  // a dish over the fire

void runMoment(benchmark::State& state, const std::string& lead, const std::string& moment) {
    std::string error;
    driver::FrameFigures figures;
    for (auto _ : state) figures = runnerFrames(lead + "dump before.json\n" + moment + "dump moment.json\n", &error);
    if (!error.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }
    report(state, figures);
    state.SetLabel(figures.longestScreen + " (targets: 99th percentile under 2 ms, longest under 8 ms)");
}

void BM_MenuFrames(benchmark::State& state) { runMoment(state, kToMenu, "wait 10\n"); }
BENCHMARK(BM_MenuFrames)->Iterations(1)->Unit(benchmark::kSecond);

// The grid of 21 vegetables, each a skeleton, and one presentation.
void BM_LearnNamesFrames(benchmark::State& state) {
    runMoment(state, std::string(kToMenu) + "tap 749 281\nwait 1.5\ntap 714 402\nwait 7\n",
              "wait 3\ntap 286 549\nwait 4.5\n");
}
BENCHMARK(BM_LearnNamesFrames)->Iterations(1)->Unit(benchmark::kSecond);

// The garden's can held over a seeded plot until the carrot is ripe.
void BM_GardenWateringFrames(benchmark::State& state) {
    runMoment(state,
              std::string(kToPlaySelector) +
                  "tap 957 264\nwait 2\n"
                  "press 287 199\nmove 350 400\nmove 412 609\nrelease 412 609\nwait 3.5\n"
                  "press 895 188\nmove 412 609\nrelease 412 609\nwait 0.7\n"
                  "press 287 199\nmove 412 609\nrelease 412 609\nwait 3.5\n"
                  "press 450 189\nmove 461 664\n",
              "wait 17\n");
}
BENCHMARK(BM_GardenWateringFrames)->Iterations(1)->Unit(benchmark::kSecond);

// A dish cooking over the fire, with its smoke and flames.
void BM_CookingFrames(benchmark::State& state) {
    runMoment(state, std::string(kToPlaySelector) + kCookingUnderWay, "wait 25\n");
}
BENCHMARK(BM_CookingFrames)->Iterations(1)->Unit(benchmark::kSecond);

// The five-star result after the dish is eaten, with its endless fireworks.
void BM_ResultFireworksFrames(benchmark::State& state) {
    runMoment(state,
              std::string(kToPlaySelector) + kCookingUnderWay +
                  "wait 27\ntap 1291 707\nwait 4\ndrag 683 351 683 480 0.3\nwait 12\n",
              "wait 10\n");
}
BENCHMARK(BM_ResultFireworksFrames)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
