#include <memory>

#include "app/game_application.h"
#include "platform/app/load_hook.h"
#include "platform/base/log.h"

namespace {
std::unique_ptr<GameApplication>& ownerSlot() {
    static std::unique_ptr<GameApplication> slot;
    return slot;
}
}  // namespace

GameApplication* currentGameApplication() { return ownerSlot().get(); }

void onLibraryLoaded(JNIEnv* /*env*/) {
    eng::logDebug("main", "onLibraryLoaded");
    // The new object exists before the old one goes, so the engine always has one.
    auto next = std::make_unique<GameApplication>();
    ownerSlot() = std::move(next);
}
