#pragma once
// What the platform knows of the game it runs, as the game tells it: the
// game defines describeGame() once; a program without a game gets neutral
// names. Read at first use and kept for the process; safe from any thread.

#include <string>
#include <vector>

namespace eng {

// A server the game talks to: its name (the runner's "--net NAME=URL") and
// its default base address (scheme, host, optional port).
struct ServerEntry {
    std::string name;
    std::string defaultBaseUrl;
};

struct GameNames {
    std::string jniAnchorClass;  // a host class by class path: its loader finds every other one
    std::vector<ServerEntry> servers;
    std::string userAgent;              // of every HTTP request
    std::string defaultWritableFolder;  // until the host or a runner sets one
};

const GameNames& gameNames();

}  // namespace eng

// The game's hook.
const eng::GameNames& describeGame();
