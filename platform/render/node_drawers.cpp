/*
 * Keeps one table of drawers by node kind for the whole process, behind a mutex and filled with
 * the built-in drawers on first use.
 */
#include "platform/render/node_drawers.h"

#include <map>
#include <mutex>

#include "platform/render/builtin_drawers.h"

namespace eng {
namespace {

struct Registry {
    std::mutex mutex;
    std::map<std::string, NodeDrawer, std::less<>> drawers;
};

// Made on first call, so static initialisers in other files can register in any order. It is never
// deleted, so it stays usable during exit.
Registry& registry() {
    static Registry* r = [] {
        auto* made = new Registry();
        for (auto& [kind, drawer] : builtinDrawers()) made->drawers[kind] = std::move(drawer);
        return made;
    }();
    return *r;
}

}  // namespace

void NodeDrawers::add(const std::string& kind, NodeDrawer drawer) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    r.drawers[kind] = std::move(drawer);
}

// Adding other kinds doesn't move a map entry, so the pointer stays valid after the lock is gone;
// adding the same kind changes the drawer it points to.
const NodeDrawer* NodeDrawers::find(const char* kind) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    auto found = r.drawers.find(std::string_view(kind));
    return found == r.drawers.end() ? nullptr : &found->second;
}

size_t NodeDrawers::count() {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    return r.drawers.size();
}

}  // namespace eng
