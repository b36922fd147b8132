#pragma once
// The runner's dump: what the game looks like and what it has done, as JSON.

#include <string>

#include "platform/base/status.h"

namespace tovika {

// Time, screen, transition, the running scene's tree, the store, the audio
// calls and music, host calls, opened URLs, HTTP requests and the log.
// Always valid JSON: numbers that are not finite are written as null, and
// text that is not UTF-8 has its malformed bytes replaced by U+FFFD.
eng::StatusOr<std::string> buildDump();

}  // namespace tovika
