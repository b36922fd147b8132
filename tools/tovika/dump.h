#pragma once
// The runner's dump: what the game looks like and what it has done, as JSON.

#include <string>

#include "driver/frame_stats.h"
#include "platform/base/status.h"

namespace tovika {

// Time, screen, transition, the frame times given, the running scene's tree,
// the store, the audio calls and music, host calls, opened URLs, HTTP
// requests and the log.
// Always valid JSON: numbers that are not finite are written as null, and
// text that is not UTF-8 has its malformed bytes replaced by U+FFFD.
enum class FrameWork { Update, UpdateAndDraw };
eng::StatusOr<std::string> buildDump(const driver::FrameFigures& frames, FrameWork measured);

}  // namespace tovika
