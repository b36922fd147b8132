/*
 * Keeps the registered resets sorted by stage, together with the launch values, under one mutex. A
 * restart puts the launch values back to their defaults and then runs a copy of the list with the
 * mutex free.
 */
#include "platform/base/process_state.h"

#include <algorithm>
#include <mutex>

namespace eng {
namespace {

struct Entry {
    std::string name;
    ProcessState::Reset reset;
    ProcessState::Stage stage;
};

struct Registry {
    std::mutex mutex;
    std::vector<Entry> entries;  // kept in running order
    LaunchValues launch;
};

Registry& registry() {
    // Built on first use, so registrations at namespace scope work in whatever order the source
    // files are initialised.
    static Registry* r = new Registry();  // never destroyed: registrations outlive static destructors
    return *r;
}

std::vector<Entry> entriesInOrder() {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    return r.entries;
}

}  // namespace

bool ProcessState::onRestart(const char* name, Reset reset, Stage stage) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    // Finds the place after the last entry of the same stage, which keeps registration order
    // within it: in a list of Threads, Engine, Game, a new Engine entry goes in at index 2.
    const auto after = std::upper_bound(r.entries.begin(), r.entries.end(), stage,
                                        [](Stage s, const Entry& e) { return s < e.stage; });
    r.entries.insert(after, Entry{name, reset, stage});
    return true;
}

void ProcessState::restart() {
    setLaunchValues(LaunchValues{});
    // A copy, so that a reset may read the launch values or log without the lock.
    for (const Entry& entry : entriesInOrder()) entry.reset();
}

LaunchValues ProcessState::launchValues() {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    return r.launch;
}

void ProcessState::setLaunchValues(const LaunchValues& values) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    r.launch = values;
}

std::vector<std::string> ProcessState::resetNames() {
    std::vector<std::string> names;
    for (const Entry& entry : entriesInOrder()) names.push_back(entry.name);
    return names;
}

}  // namespace eng
