/*
 * Cycles through sub-items, with the current one attached as a child and the others kept alive by
 * items_. A press steps the index, showSelected() swaps the child and takes over its size, and
 * then the toggle's own handler runs; the sub-items' handlers are not called.
 */
#include "platform/menu/menu_item_toggle.h"

#include <algorithm>

namespace eng {

Ptr<MenuItemToggle> MenuItemToggle::create(const std::vector<MenuItem*>& items, Handler handler) {
    Ptr<MenuItemToggle> toggle(new MenuItemToggle());
    for (MenuItem* item : items) toggle->addSubItem(item);
    toggle->setCallback(std::move(handler));
    return toggle;
}

void MenuItemToggle::addSubItem(const Ptr<MenuItem>& item) {
    // Null, the toggle itself and repeats are ignored, so each index stands for a different item.
    if (!item || item == this || isSubItem(*item)) return;
    items_.emplace_back(item);
    item->setEnabled(isEnabled());
    if (items_.size() == 1) showSelected();
}

void MenuItemToggle::setSelectedIndex(size_t index) {
    // An index out of range changes nothing. Unlike activate(), this does not call the handler.
    if (index >= items_.size() || index == index_) return;
    index_ = index;
    showSelected();
}

void MenuItemToggle::showSelected() {
    MenuItem* current = getSelectedItem();
    // Detached without cleanup, since the item may be shown again.
    for (const auto& item : items_)
        if (item.get() != current && item->getParent() == this) removeChild(item, Cleanup::No);
    if (!current) return;
    if (current->getParent() != this) {
        current->removeFromParent(Cleanup::No);
        addChild(current);
    }
    // Sub-items may differ in size, so this is redone at each switch; an 80 x 40 item sits at (40,
    // 20).
    const Size size = current->getContentSize();
    setContentSize(size);
    current->setPosition(size.width / 2, size.height / 2);
}

void MenuItemToggle::activate() {
    if (!isEnabled()) return;
    if (!items_.empty()) {
        // Wraps round: with three items, index 2 goes to (2 + 1) % 3 = 0. The empty check above
        // prevents a division by zero.
        index_ = (index_ + 1) % items_.size();
        showSelected();
    }
    // Called after the switch, so the handler finds the new item selected.
    callHandler();
}

void MenuItemToggle::selected() {
    MenuItem::selected();
    if (MenuItem* item = getSelectedItem()) item->selected();
}

void MenuItemToggle::unselected() {
    MenuItem::unselected();
    if (MenuItem* item = getSelectedItem()) item->unselected();
}

void MenuItemToggle::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    for (const auto& item : items_) item->setEnabled(enabled);
}

std::string MenuItemToggle::getPictureName() const {
    MenuItem* item = getSelectedItem();
    return item ? item->getPictureName() : std::string{};
}

bool MenuItemToggle::isSubItem(const Node& node) const {
    return std::any_of(items_.begin(), items_.end(), [&node](const Ptr<MenuItem>& i) { return i.get() == &node; });
}

bool MenuItemToggle::passesOpacityTo(const Node& child) const {
    return isCascadeOpacityEnabled() || isSubItem(child);
}

bool MenuItemToggle::passesColorTo(const Node& child) const { return isCascadeColorEnabled() || isSubItem(child); }

}  // namespace eng
