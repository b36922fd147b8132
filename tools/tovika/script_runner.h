#pragma once
// Runs a parsed script against the started game on simulated time.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "driver/frame_stats.h"
#include "driver/headless_driver.h"
#include "dump.h"
#include "platform/base/status.h"
#include "script.h"

namespace eng {
class Renderer;
}

namespace tovika {

// The game ended the engine (its goodbye screen does): during the command on
// this line, with this many commands after it left out.
struct GameEnd {
    int line = 0;
    size_t commandsNotRun = 0;
};

class ScriptRunner {
public:
    // Each dump holds the frame figures since the previous one, taken from `frames`.
    ScriptRunner(driver::HeadlessDriver& game, eng::Renderer& renderer, driver::FrameStats& frames, FrameWork measured)
        : game_(game), renderer_(renderer), frames_(frames), measured_(measured) {}
    // Refused, naming the line, when a command could not be done. Once the
    // game has ended nothing more runs: no frames, so no shot or dump.
    eng::Status run(const std::vector<ScriptCommand>& commands);
    const std::optional<GameEnd>& gameEnd() const { return gameEnd_; }

private:
    eng::Status execute(const ScriptCommand& command);
    void waitSeconds(double seconds);
    void drag(eng::Vec2 from, eng::Vec2 to, double seconds);

    driver::HeadlessDriver& game_;
    eng::Renderer& renderer_;
    driver::FrameStats& frames_;
    FrameWork measured_;
    std::optional<GameEnd> gameEnd_;
};

}  // namespace tovika
