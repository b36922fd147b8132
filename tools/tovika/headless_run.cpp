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

int refuse(const std::string& message) {
    std::fprintf(stderr, "tovika run: %s\n", message.c_str());
    return 2;
}

// Removed with everything in it when the run ends; an empty path is kept as is.
class TemporaryFolder {
public:
    explicit TemporaryFolder(std::string path) : path_(std::move(path)) {}
    ~TemporaryFolder() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

private:
    std::string path_;
};

bool readScript(const std::string& path, std::string& text, std::string& error) {
    if (path == "-") {
        text.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
        return true;
    }
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        error = "cannot read script '" + path + "': it is a folder";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read script '" + path + "'";
        return false;
    }
    std::ostringstream contents;
    contents << in.rdbuf();
    if (in.bad()) {
        error = "cannot read script '" + path + "'";
        return false;
    }
    text = contents.str();
    return true;
}

const char* plural(size_t count) { return count == 1 ? "" : "s"; }

void reportRun(size_t commands, const std::optional<GameEnd>& end, const driver::HeadlessDriver& game) {
    if (end) {
        std::printf("tovika run: the game ended during line %d, %.2f s simulated; %zu command%s after it not run\n",
                    end->line, eng::EngineTime::now(), end->commandsNotRun, plural(end->commandsNotRun));
        return;
    }
    std::printf("tovika run: %zu command%s, %.2f s simulated, screen %s\n", commands, plural(commands),
                eng::EngineTime::now(), game.screenClassName().c_str());
}

}  // namespace

int runHeadless(const RunnerOptions& options) {
    std::string scriptText, error;
    if (!readScript(options.script, scriptText, error)) return refuse(error);
    const ParsedScript script = parseScript(scriptText);
    if (script.error) return refuse(script.error->describe(options.script == "-" ? "<stdin>" : options.script));
    if (auto bad = checkAssetFolder(options.assetDir)) return refuse(*bad);
    std::string dataFolder;
    if (auto bad = prepareDataFolder(options, dataFolder)) return refuse(*bad);
    // A run without --data is a fresh install of its own; nothing keeps it afterwards.
    const TemporaryFolder fresh(options.dataDir.empty() ? dataFolder : std::string());

    eng::setLogEchoThreshold(eng::LogPriority::Warning);
    // Order matters on the way out: the game goes first, then the renderer, then its context.
    std::unique_ptr<eng::HeadlessGLContext> context;
    eng::Renderer renderer;
    driver::HeadlessDriver game;
    const auto servers = LocalServers::startFor(options);
    driver::LaunchOptions launch = launchOptionsFor(options, dataFolder);
    launch.beforeLaunch = [&](std::string* why) {
        context = eng::HeadlessGLContext::create(options.frame, eng::Application::contextAttributes(), why);
        return context && renderer.init(why);
    };
    if (!game.start(launch, &error)) {
        std::fprintf(stderr, "tovika run: the game did not start: %s\n", error.c_str());
        return 1;
    }
    // Nobody looks at the frames between shots, so waits draw nothing: a shot
    // draws the current state itself.
    ScriptRunner runner(game, renderer);
    const bool ok = runner.run(script.commands, &error);
    if (ok) reportRun(script.commands.size(), runner.gameEnd(), game);
    game.shutdown();
    if (!ok) return refuse(error);
    return 0;
}

}  // namespace tovika
