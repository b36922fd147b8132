/*
 * Records menu activations and lets tests press an item found by name or picture. A watcher
 * installed during static initialization turns each activation into an entry of a bounded record,
 * which tests read as a snapshot. Taps take the other direction: a tree search finds the item, and
 * its centre goes into the event queue as an ordinary touch. A process restart empties the record.
 */
#include "harness/menu_test_hooks.h"

#include "platform/base/bounded_record.h"
#include "platform/base/engine_time.h"
#include "platform/base/process_state.h"
#include "platform/input/event_dispatcher.h"
#include "platform/menu/menu_hit_test.h"
#include "platform/menu/menu_item.h"

namespace eng {
namespace {

constexpr int kTestPointer = 0;

// A long session keeps only the newest.
BoundedRecord<MenuActivation>& activations() {
    // Built on first use and never destroyed, so it is ready for a watcher called during static
    // initialization and still valid during exit.
    static auto* record = new BoundedRecord<MenuActivation>(10000);
    return *record;
}

void record(const MenuItem& item) {
    // Name, picture and tag are read now, while the item certainly exists.
    activations().push({&item, item.getName(), item.getPictureName(), item.getTag(), EngineTime::frame()});
}

// Watching starts with the program, so no press before the first look is missed.
[[maybe_unused]] const bool g_watching = [] {
    MenuItem::setActivationWatcher(&record);
    return true;
}();

// An item before its children (a toggle before its shown sub-item), siblings front-most first.
MenuItem* search(Node* node, const std::string& key) {
    if (auto* item = dynamic_cast<MenuItem*>(node)) {
        if (item->getName() == key || item->getPictureName() == key) return item;
    }
    const std::vector<Node*> drawn = node->childrenInDrawOrder();
    // Draw order runs back to front, so it is walked in reverse. With children drawn A then B, all
    // of B's subtree is searched before A.
    for (auto it = drawn.rbegin(); it != drawn.rend(); ++it)
        if (MenuItem* found = search(*it, key)) return found;
    return nullptr;
}

}  // namespace

std::vector<MenuActivation> menuActivations() { return activations().snapshot(); }
void clearMenuActivations() { activations().clear(); }

MenuItem* findMenuItem(Node* root, const std::string& nameOrPicture) {
    // An empty key is refused because it would match any item without a name or picture.
    return root && !nameOrPicture.empty() ? search(root, nameOrPicture) : nullptr;
}

bool tapMenuItem(Node* root, const std::string& nameOrPicture) {
    MenuItem* item = findMenuItem(root, nameOrPicture);
    if (!item) return false;
    const Vec2 centre = menuItemWindowCentre(*item);
    auto& input = EventDispatcher::instance();
    // Both phases carry the same pointer and point, so they form one touch that does not move.
    // True means only that the touch was queued.
    input.queueTouch(EventDispatcher::TouchPhase::Began, kTestPointer, centre);
    input.queueTouch(EventDispatcher::TouchPhase::Ended, kTestPointer, centre);
    return true;
}

namespace {
[[maybe_unused]] const bool kRestarts = ProcessState::onRestart("menu activations", [] {
    clearMenuActivations();
}, ProcessState::Stage::Records);
}  // namespace

}  // namespace eng
