#pragma once
// The runner's dump: what the game looks like and what it has done, as JSON.

#include <string>

namespace tovika {

// Time, screen, transition, the running scene's tree, the store, the audio
// calls and music, host calls, opened URLs, HTTP requests and the log.
std::string buildDump();

}  // namespace tovika
