#pragma once
// Runs a parsed script against the started game on simulated time.

#include <functional>
#include <string>
#include <vector>

#include "driver/headless_driver.h"
#include "script.h"

namespace eng {
class Renderer;
}

namespace tovika {

class ScriptRunner {
public:
    ScriptRunner(driver::HeadlessDriver& game, eng::Renderer& renderer) : game_(game), renderer_(renderer) {}
    // False with a message naming the line when a command could not be done.
    bool run(const std::vector<ScriptCommand>& commands, std::string* error);

private:
    bool execute(const ScriptCommand& command, std::string* error);
    void waitSeconds(double seconds);
    void drag(eng::Vec2 from, eng::Vec2 to, double seconds);

    driver::HeadlessDriver& game_;
    eng::Renderer& renderer_;
};

}  // namespace tovika
