#pragma once
// The runner starts the game the way the device's host does: a Java VM with
// the stand-in host's jar loads the library (its load callback runs the
// game's load hook); the host's answers come from --host.

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tovika {

// A message for an answer name the runner does not know or a value that does not fit.
std::optional<std::string> checkHostAnswers(const std::vector<std::pair<std::string, std::string>>& answers);

enum class HostStart { JavaVm, Direct };

// Starts the VM and loads the library through it, then scripts the answers.
// Direct (with a warning in *note) when the VM cannot be had: the driver
// loads the library itself and host calls fail as on a device without them.
HostStart startHost(const std::vector<std::pair<std::string, std::string>>& answers, std::string* note);

}  // namespace tovika
