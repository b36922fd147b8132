#pragma once
// The runner's command line: `tovika play|run [options]`.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/geometry.h"

namespace tovika {

enum class Mode { Play, Run };
// Loopback: the game's servers are stand-ins on this machine (the default).
enum class Servers { Loopback, Offline };

struct RunnerOptions {
    Mode mode = Mode::Run;
    std::string script;  // run: a file, or "-" for standard input
    eng::Size frame{1366, 768};
    std::string dataDir;  // empty: the mode's default
    std::string assetDir;
    std::vector<std::pair<std::string, std::string>> hostAnswers;
    std::vector<std::string> serverAddresses;  // "NAME=URL", as --net gives them
    Servers servers = Servers::Loopback;
    std::optional<uint32_t> seed;
    // run: every frame drawn, so the frame figures include drawing (otherwise only shots draw).
    enum class Drawing { ForShots, EveryFrame } drawing = Drawing::ForShots;
};

struct ParsedOptions {
    std::optional<RunnerOptions> options;
    std::string error;  // when options is empty
    bool helpAsked = false;
};

ParsedOptions parseOptions(const std::vector<std::string>& args);
// "1366x768" → pixels; nullopt when it does not parse or a side is out of range.
std::optional<eng::Size> parseFrameSize(const std::string& text);

const char* usageText();

}  // namespace tovika
