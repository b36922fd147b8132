#include "headless_run.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <sstream>

#include "game_start.h"
#include "host_call_times.h"
#include "platform/app/application.h"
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

}  // namespace

int runHeadless(const RunnerOptions& options) {
    std::string scriptText, error;
    if (!readScript(options.script, scriptText, error)) return refuse(error);
    const ParsedScript script = parseScript(scriptText);
    if (script.error) return refuse(script.error->describe(options.script == "-" ? "<stdin>" : options.script));
    if (auto bad = checkAssetFolder(options.assetDir)) return refuse(*bad);
    std::string dataFolder;
    if (auto bad = prepareDataFolder(options, dataFolder)) return refuse(*bad);

    eng::setLogEchoThreshold(eng::LogPriority::Warning);
    // Order matters on the way out: the game goes first, then the renderer, then its context.
    std::unique_ptr<eng::HeadlessGLContext> context;
    eng::Renderer renderer;
    driver::HeadlessDriver game;
    driver::LaunchOptions launch = launchOptionsFor(options, dataFolder);
    launch.beforeLaunch = [&](std::string* why) {
        context = eng::HeadlessGLContext::create(options.frame, eng::Application::contextAttributes(), why);
        if (!context || !renderer.init(why)) return false;
        renderer.attach(eng::Director::instance());
        return true;
    };
    if (!game.start(launch, &error)) {
        std::fprintf(stderr, "tovika run: the game did not start: %s\n", error.c_str());
        renderer.detach(eng::Director::instance());
        return 1;
    }
    HostCallTimes::instance().stamp();
    renderer.setAfterFrame([] { HostCallTimes::instance().stamp(); });
    ScriptRunner runner(game, renderer);
    const bool ok = runner.run(script.commands, &error);
    renderer.detach(eng::Director::instance());
    game.shutdown();
    if (!ok) return refuse(error);
    return 0;
}

}  // namespace tovika
