/*
 * Ties one item to the id of the touch that took it; follow() and letGo() ignore other touches,
 * and the item is not owned.
 */
#include "screens/carried_item.h"

#include "platform/input/event_dispatcher.h"
#include "platform/scene/node.h"

void CarriedItem::take(eng::Node* item, const eng::Touch& touch, eng::Vec2 point) {
    item_ = item;
    touchId_ = touch.getId();
    // Read before the item jumps to the finger, or home would be the touch point.
    home_ = item->getPosition();
    item->setPosition(point);
}

void CarriedItem::follow(const eng::Touch& touch, eng::Vec2 point) const {
    if (item_ != nullptr && touch.getId() == touchId_) item_->setPosition(point);
}

eng::Node* CarriedItem::letGo(const eng::Touch& touch) {
    if (item_ == nullptr || touch.getId() != touchId_) return nullptr;
    eng::Node* item = item_;
    item_ = nullptr;
    touchId_ = -1;
    return item;
}
