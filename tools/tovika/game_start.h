#pragma once
// What both modes share before the game starts: the asset and data folders
// checked, the launch options made from the command line.

#include <string>

#include "driver/headless_driver.h"
#include "platform/base/status.h"
#include "options.h"

namespace tovika {

// Refused when the folder is missing or holds no texture packs.
eng::Status checkAssetFolder(const std::string& folder);

// The writable directory, ending in '/': --data, else a fresh one (run) or the
// user's own (play). Made when missing; refused when it cannot be.
eng::StatusOr<std::string> prepareDataFolder(const RunnerOptions& options);

// Starts the Java host (which loads the library) and makes the launch options;
// a host that cannot start is a warning and the driver loads the library itself.
driver::LaunchOptions launchOptionsFor(const RunnerOptions& options, const std::string& dataFolder);

// "tovika run: screen SceneMenu" on standard output, at once: each screen the game changes to.
void reportScreen(const char* mode, const std::string& screen);

}  // namespace tovika
