/*
 * Runs a press: activate() checks the enabled flag, then callHandler() tells the watcher and runs
 * the handler.
 */
#include "platform/menu/menu_item.h"

#include <atomic>

namespace eng {
namespace {
constinit std::atomic<MenuItem::ActivationWatcher> g_activationWatcher{nullptr};
}  // namespace

void MenuItem::setActivationWatcher(ActivationWatcher watcher) { g_activationWatcher.store(watcher); }

Ptr<MenuItem> MenuItem::create(Handler handler) {
    Ptr<MenuItem> item(new MenuItem());
    item->setCallback(std::move(handler));
    return item;
}

MenuItem::MenuItem() { setAnchorPoint({0.5f, 0.5f}); }

void MenuItem::activate() {
    if (enabled_) callHandler();
}

void MenuItem::callHandler() {
    Ptr<MenuItem> keep(this);  // the handler may remove the item
    // Loaded once, so the null test and the call use the same pointer.
    if (const ActivationWatcher watcher = g_activationWatcher.load()) watcher(*this);
    // The watcher has run by now, so a press without a handler is still seen.
    if (!handler_) return;
    const Handler handler = handler_;  // and may replace its own handler
    handler(this);
}

}  // namespace eng
