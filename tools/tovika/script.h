#pragma once
// The runner's script: one command a line, '#' starts a comment. The whole
// script is read before anything runs, so a mistake on any line stops it
// before the game starts.

#include <optional>
#include <string>
#include <vector>

#include "platform/base/geometry.h"

namespace tovika {

struct ScriptCommand {
    enum class Kind { Wait, Tap, Press, Move, Release, Drag, KeyBack, Pause, Resume, Background, Foreground, Shot, Dump, Link, Redirect };
    Kind kind;
    int line = 0;
    double seconds = 0;   // wait; drag's duration
    eng::Vec2 from, to;   // tap, press, move, release use from
    std::string path;     // shot, dump
    std::string url;      // link, redirect
};

struct ScriptError {
    int line = 0;
    std::string message;
    // "script.txt:3: unknown command 'jump'"
    std::string describe(const std::string& scriptName) const;
};

struct ParsedScript {
    std::vector<ScriptCommand> commands;
    std::optional<ScriptError> error;
};

ParsedScript parseScript(const std::string& text);

// The longest wait or drag one command may ask for, in seconds.
inline constexpr double kMaxScriptSeconds = 24 * 3600;

}  // namespace tovika
