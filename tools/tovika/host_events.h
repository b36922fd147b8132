#pragma once
// The host's own lifecycle callbacks (activity paused and resumed), called
// the way the host calls them: the library's native entries.

#include <string>

namespace tovika {

enum class HostEvent { Paused, Resumed };

// False with a message when the library has no such entry.
bool sendHostEvent(HostEvent event, std::string* error);

}  // namespace tovika
