#pragma once
// The runner starts the game the way the device's host does: a Java VM with
// the stand-in host's jar loads the library (its load callback runs the
// game's load hook); the host's answers come from --host.

#include <string>
#include <utility>
#include <vector>

#include "platform/base/status.h"

namespace tovika {

// Refused for an answer name the runner does not know or a value that does not fit.
eng::Status checkHostAnswers(const std::vector<std::pair<std::string, std::string>>& answers);

// Starts the VM and loads the library through it, then scripts the answers.
// Refused when the VM cannot be had: the driver then loads the library itself
// and host calls fail as on a device without them.
eng::Status startHost(const std::vector<std::pair<std::string, std::string>>& answers);

}  // namespace tovika
