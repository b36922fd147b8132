#pragma once
// The host's own lifecycle callbacks (activity paused and resumed), called
// the way the host calls them: the library's native entries.

#include "platform/base/status.h"

namespace tovika {

enum class HostEvent { Paused, Resumed };

// Refused when the library has no such entry or the host's call did not finish.
eng::Status sendHostEvent(HostEvent event);

}  // namespace tovika
