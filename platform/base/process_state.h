#pragma once
// What a new process would find. Every facility of the platform and every
// static of the game registers, once, how it goes back to its start; one call
// to `ProcessState::restart()` runs them all. The driver's shutdown and the
// test fixtures call it; nothing else resets process state.
//
// Registering a reset: in the .cpp that defines the state, at namespace scope,
//
//     namespace {
//     [[maybe_unused]] const bool kRestarts = eng::ProcessState::onRestart("TarvoAds", [] {
//         TarvoAds::_isFirstAd = true;
//         ...
//     });
//     }  // namespace
//
// The reset is registered when the library loads, so it holds for every test
// and run without anyone calling it by name. Game statics use the default
// stage; the platform's facilities name theirs.
//
// What the process was started with (asset and writable folders, the store's
// file, network limits and server addresses, the log's echo, a fixed local
// date) is not state: restart leaves it, and whoever set it puts it back.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/geometry.h"
#include "platform/base/random.h"

namespace eng {

// Values a process is launched with, read by the facilities that need them.
struct LaunchValues {
    Size framePixels{1366, 768};  // the window or surface, in pixels
    uint32_t seed = Random::kDefaultSeed;
};

class ProcessState {
public:
    // Resets run stage by stage, and in the order they registered within one.
    enum class Stage {
        Threads,  // threads of the game end first, so nothing runs while the rest goes back
        Scenes,   // the running scenes are released next: their exits run game code
        Engine,   // the platform's facilities
        Game,     // the game's statics
        Records,  // logs and records last, so nothing of the teardown is left in them
    };
    using Reset = void (*)();

    // Returns true, so the registration can initialise a constant.
    static bool onRestart(const char* name, Reset reset, Stage stage = Stage::Game);

    // Everything back as a new process would see it, with the default launch values.
    static void restart();

    static LaunchValues launchValues();
    // The launcher's values for the process (the driver, before the game starts).
    static void setLaunchValues(const LaunchValues& values);

    // The names of the registered resets, in the order they run.
    static std::vector<std::string> resetNames();
};

}  // namespace eng
