/*
 * Plays a script against the game without a window and prints one summary line. Input is checked
 * first, then the game is started with an off-screen GL context, the commands are run, and the
 * game is shut down whether or not they succeeded. The exit code is 0 for a finished run, 1 when
 * the game did not start and 2 when the script, a folder or a command was refused.
 */
#include "headless_run.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <optional>
#include <sstream>

#include "game_start.h"
#include "local_servers.h"
#include "platform/app/application.h"
#include "platform/base/engine_time.h"
#include "platform/base/log.h"
#include "platform/render/egl_headless.h"
#include "platform/render/renderer.h"
#include "platform/scene/director.h"
#include "script.h"
#include "script_runner.h"

namespace tovika {
namespace {

// Returns the exit code, so a caller can report and leave in one statement.
int refuse(const std::string& message) {
    std::fprintf(stderr, "tovika run: %s\n", message.c_str());
    return 2;
}

// Removed with everything in it when the run ends; an empty path is kept as is.
class TemporaryFolder {
public:
    explicit TemporaryFolder(std::string path) : path_(std::move(path)) {}
    ~TemporaryFolder() {
        // Errors are ignored: a destructor must not throw, and a leftover folder does not change
        // the run's result.
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

private:
    std::string path_;
};

eng::StatusOr<std::string> readScript(const std::string& path) {
    // A single dash means standard input, read to its end before anything is run.
    if (path == "-") return std::string(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
    std::error_code ec;
    // On Linux a folder can be opened like a file and fails only when read, so it is told apart
    // here for a clearer message.
    if (std::filesystem::is_directory(path, ec)) {
        return eng::Status::refused("cannot read script '" + path + "': it is a folder");
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream contents;
    if (in) contents << in.rdbuf();
    // The input stream is tested, not the string stream: copying an empty file sets the failure
    // flag on the latter, and an empty script is still a readable one.
    if (!in || in.bad()) return eng::Status::refused("cannot read script '" + path + "'");
    return contents.str();
}

const char* plural(size_t count) { return count == 1 ? "" : "s"; }

// The line of a game that ended by itself names the script line and the commands left over,
// instead of the screen. It reads the engine's clock and the game's screen, so it has to be called
// before the shutdown.
void reportRun(size_t commands, const std::optional<GameEnd>& end, const driver::HeadlessDriver& game,
               const driver::FrameFigures& frames, FrameWork measured) {
    const std::string figures = "; " + driver::describe(frames) +
                                (measured == FrameWork::Update ? " (update only)" : " (update and draw)");
    if (end) {
        std::printf("tovika run: the game ended during line %d, %.2f s simulated; %zu command%s after it not run%s\n",
                    end->line, eng::EngineTime::now(), end->commandsNotRun, plural(end->commandsNotRun),
                    figures.c_str());
        return;
    }
    std::printf("tovika run: %zu command%s, %.2f s simulated, screen %s%s\n", commands, plural(commands),
                eng::EngineTime::now(), game.screenClassName().c_str(), figures.c_str());
}

}  // namespace

// The script is read and parsed before any folder is touched, so a typing error in it leaves no
// temporary folder behind.
int runHeadless(const RunnerOptions& options) {
    const eng::StatusOr<std::string> scriptText = readScript(options.script);
    if (!scriptText.ok()) return refuse(scriptText.status().message());
    const ParsedScript script = parseScript(scriptText.value());
    if (script.error) return refuse(script.error->describe(options.script == "-" ? "<stdin>" : options.script));
    if (eng::Status assets = checkAssetFolder(options.assetDir); !assets.ok()) return refuse(assets.message());
    const eng::StatusOr<std::string> data = prepareDataFolder(options);
    if (!data.ok()) return refuse(data.status().message());
    // The folder's guard is created before the game and so destroyed after it. It also cleans up
    // when the game does not start.
    const std::string& dataFolder = data.value();
    // A run without --data is a fresh install of its own; nothing keeps it afterwards.
    const TemporaryFolder fresh(options.dataDir.empty() ? dataFolder : std::string());

    eng::setLogEchoThreshold(eng::LogPriority::Warning);
    // Order matters on the way out: the game goes first, then the renderer, then its context.
    std::unique_ptr<eng::HeadlessGLContext> context;
    eng::Renderer renderer;
    driver::HeadlessDriver game;
    const auto servers = LocalServers::startFor(options);
    driver::LaunchOptions launch = launchOptionsFor(options, dataFolder);
    // Runs inside game.start(). The context is created before the renderer is initialised, as GL
    // calls need one, and is moved into the outer variable so that it outlives this callback. The
    // captured locals are borrowed, so the options must not be used after this function returns.
    launch.beforeLaunch = [&] {
        auto made = eng::HeadlessGLContext::create(options.frame, eng::Application::contextAttributes());
        if (!made.ok()) return made.status();
        context = std::move(made.value());
        return renderer.init();
    };
    if (eng::Status started = game.start(launch); !started.ok()) {
        std::fprintf(stderr, "tovika run: the game did not start: %s\n", started.message().c_str());
        return 1;
    }
    // Nobody looks at the frames between shots, so unless told otherwise
    // waits draw nothing: a shot draws the current state itself. Drawn frames
    // are finished outside their measured time, as a device's GPU works beside
    // its engine thread.
    const FrameWork measured =
        options.drawing == RunnerOptions::Drawing::EveryFrame ? FrameWork::UpdateAndDraw : FrameWork::Update;
    // In the other mode the renderer is not attached to the director, and the frame figures cover
    // updates alone.
    if (measured == FrameWork::UpdateAndDraw) {
        renderer.attach(eng::Director::instance());
        game.setAfterFrame([&renderer] { renderer.finish(); });
    }
    driver::FrameStats frames;
    // The game keeps this pointer until it is replaced, so the figures must not go away while it
    // is set.
    game.measureFrames(&frames);
    game.setScreenListener([](const std::string& screen) { reportScreen("run", screen); });
    ScriptRunner runner(game, renderer, frames, measured);
    // A failed command does not return at once; its status is kept until the game has been taken
    // down.
    const eng::Status ran = runner.run(script.commands);
    if (ran.ok()) reportRun(script.commands.size(), runner.gameEnd(), game, frames.whole(), measured);
    // The figures were declared after the game and are destroyed before it, so the game has to let
    // go of them first. The callback and the renderer are unhooked as well before the shutdown.
    game.measureFrames(nullptr);
    game.setAfterFrame(nullptr);
    renderer.detach(eng::Director::instance());
    game.shutdown();
    // A failed run prints its reason here in place of the summary.
    if (!ran.ok()) return refuse(ran.message());
    return 0;
}

}  // namespace tovika
