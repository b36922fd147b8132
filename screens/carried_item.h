#pragma once
// Something the finger carries (a tool, an item): taken where it stands,
// which becomes its home for this carry, placed at the finger while the touch
// that took it moves, and let go when that touch ends. No other touch moves
// it or lets it go. What a drop does, and how the item goes home, is the
// screen's: a cancelled touch is let go like an ended one, and the screen
// sends the item home without delivering it.

#include "platform/base/geometry.h"

namespace eng {
class Node;
class Touch;
}  // namespace eng

class CarriedItem {
public:
    // Takes `item` with `touch`, its home the place it stands, and puts it at `point`.
    void take(eng::Node* item, const eng::Touch& touch, eng::Vec2 point);
    // Puts the carried item at `point` when `touch` is the one that took it.
    void follow(const eng::Touch& touch, eng::Vec2 point) const;
    // Ends the carry when `touch` took it; the item that was carried, or null.
    eng::Node* letGo(const eng::Touch& touch);
    // Ends the carry whatever the touch: the screen takes the item from the finger.
    void takeAway() { item_ = nullptr; touchId_ = -1; }

    eng::Node* item() const { return item_; }
    bool carries(const eng::Node* node) const { return item_ != nullptr && item_ == node; }
    // Where the last item taken stood when it was taken.
    eng::Vec2 home() const { return home_; }

private:
    eng::Node* item_ = nullptr;
    int touchId_ = -1;
    eng::Vec2 home_{};
};
