#include "script_runner.h"

#include <chrono>
#include <cmath>

#include "dump.h"
#include "harness/web_view_test_hooks.h"
#include "host_events.h"
#include "platform/base/log.h"
#include "platform/files/temporary_file.h"
#include "platform/input/event_dispatcher.h"
#include "platform/net/net_activity.h"
#include "platform/render/renderer.h"
#include "platform/scene/director.h"

namespace tovika {
namespace {

// Simulated time runs far ahead of real answers; a dump lets the requests
// under way finish (within this bound) so that it lists them with their
// answers however fast the machine is.
constexpr std::chrono::milliseconds kDumpNetworkWait{5000};

int framesFor(double seconds) {
    const double interval = eng::Director::instance().getAnimationInterval();
    return interval > 0 ? static_cast<int>(std::lround(seconds / interval)) : 0;
}

// Whole or not at all: a failed write leaves the previous dump in place.
eng::Status writeDump(const std::string& path, const driver::FrameFigures& frames, FrameWork measured) {
    const eng::StatusOr<std::string> dump = buildDump(frames, measured);
    if (!dump.ok()) return dump.status().within("dump " + path);
    const std::string& text = dump.value();
    return eng::replaceFile(path, {reinterpret_cast<const uint8_t*>(text.data()), text.size()}, eng::MissingFolders::Fail)
        .within("dump " + path);
}

}  // namespace

eng::Status ScriptRunner::run(const std::vector<ScriptCommand>& commands) {
    gameEnd_.reset();
    for (size_t i = 0; i < commands.size(); ++i) {
        if (eng::Status done = execute(commands[i]); !done.ok()) {
            return done.within("line " + std::to_string(commands[i].line));
        }
        if (game_.hasEnded()) {
            gameEnd_ = GameEnd{commands[i].line, commands.size() - i - 1};
            break;
        }
    }
    return eng::Status::done();
}

void ScriptRunner::waitSeconds(double seconds) { game_.stepFrames(framesFor(seconds)); }

void ScriptRunner::drag(eng::Vec2 from, eng::Vec2 to, double seconds) {
    game_.press(from);
    game_.step();
    const int frames = std::max(1, framesFor(seconds));
    for (int i = 1; i <= frames; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(frames);
        game_.move(from + (to - from) * t);
        game_.step();
    }
    game_.release(to);
    game_.step();
}

eng::Status ScriptRunner::execute(const ScriptCommand& c) {
    using K = ScriptCommand::Kind;
    switch (c.kind) {
        case K::Wait: waitSeconds(c.seconds); break;
        case K::Tap: game_.tap(c.from); break;
        // Each touch goes in by itself: it is delivered in a frame of its own.
        case K::Press: game_.press(c.from); game_.step(); break;
        case K::Move: game_.move(c.from); game_.step(); break;
        case K::Release: game_.release(c.from); game_.step(); break;
        case K::Drag: drag(c.from, c.to, c.seconds); break;
        case K::KeyBack: game_.key(eng::kKeyBack); game_.step(); break;
        case K::Pause:
        case K::Resume: {
            // The host's own callback; one that fails is worth a warning, not the end of the run.
            const eng::Status sent = sendHostEvent(c.kind == K::Pause ? HostEvent::Paused : HostEvent::Resumed);
            if (!sent.ok()) eng::logWarning("tovika", sent.message());
            break;
        }
        case K::Background: game_.background(); break;
        case K::Foreground: game_.foreground(); break;
        case K::Shot:
            // The current state, drawn afresh, so a shot after pause or at the start still shows it.
            renderer_.drawFrame(eng::Director::instance());
            return renderer_.screenshot(c.path);
        case K::Dump:
            eng::waitUntilNetworkIdle(kDumpNetworkWait);
            return writeDump(c.path, frames_.take(), measured_);
        case K::Link:
        case K::Redirect: {
            const auto how = c.kind == K::Link ? eng::PageNavigation::Link : eng::PageNavigation::ScriptRedirect;
            if (!eng::navigateFrontWebView(game_.runningScene(), c.url, how)) {
                return eng::Status::refused("no web view on the screen to navigate");
            }
            // Its answer comes in real time: awaited, then handed over in a frame.
            eng::waitUntilNetworkIdle(kDumpNetworkWait);
            game_.step();
            break;
        }
    }
    return eng::Status::done();
}

}  // namespace tovika
