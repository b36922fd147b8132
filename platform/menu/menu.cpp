/*
 * Follows one touch at a time from an item to its activation. A touch that begins on an item
 * starts tracking, moves reselect whatever itemAt finds, and the release activates the final
 * choice. Selection changes go through select(), which unselects the old item before selecting the
 * new one, so two items never look pressed together.
 */
#include "platform/menu/menu.h"

#include "platform/menu/menu_hit_test.h"
#include "platform/scene/director.h"

namespace eng {

Ptr<Menu> Menu::create() { return Ptr<Menu>(new Menu()); }

Ptr<Menu> Menu::createWithItems(const std::vector<MenuItem*>& items) {
    Ptr<Menu> menu = create();
    for (MenuItem* item : items) menu->addChild(item);
    return menu;
}

Menu::Menu() : listener_(TouchListener::create()) {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::instance().getWinSize());
    setPosition(0, 0);
    listener_->setSwallowTouches(TouchListener::Swallow::Yes);
    // The handlers capture this without owning it, so the menu does not keep itself alive through
    // its own listener.
    listener_->onTouchBegan = [this](Touch* t, Event*) { return touchBegan(*t); };
    listener_->onTouchMoved = [this](Touch* t, Event*) { touchMoved(*t); };
    listener_->onTouchEnded = [this](Touch* t, Event*) { touchEnded(*t); };
    listener_->onTouchCancelled = [this](Touch*, Event*) { touchCancelled(); };
}

void Menu::onEnter() {
    Node::onEnter();
    // Registered once; it stays with the node (and comes back after an input reset).
    if (!listener_->isRegistered()) EventDispatcher::instance().addListenerWithSceneGraphPriority(listener_, this);
}

void Menu::onExit() {
    // Leaving in the middle of a touch must end it here; a tracking_ left true would refuse every
    // later touch.
    touchCancelled();
    Node::onExit();
}

std::vector<MenuItem*> Menu::itemsFrontToBack() const {
    std::vector<MenuItem*> items;
    const std::vector<Node*> drawn = childrenInDrawOrder();
    for (auto it = drawn.rbegin(); it != drawn.rend(); ++it)
        if (auto* item = dynamic_cast<MenuItem*>(*it)) items.push_back(item);
    return items;
}

MenuItem* Menu::itemAt(Vec2 windowPoint) const {
    // Also asked during moves and on release, so disabling or hiding the menu in mid-touch leaves
    // nothing to activate.
    if (!enabled_ || !isEffectivelyVisible()) return nullptr;
    for (MenuItem* item : itemsFrontToBack())
        if (menuItemTakesTouches(*item) && menuItemContains(*item, windowPoint)) return item;
    return nullptr;
}

void Menu::select(MenuItem* item) {
    if (item == selected_.get()) return;
    if (selected_) selected_->unselected();
    selected_ = item;
    if (selected_) selected_->selected();
}

bool Menu::touchBegan(const Touch& touch) {
    // A second finger is refused while the first is being followed.
    if (tracking_) return false;
    MenuItem* item = itemAt(touch.getLocation());
    if (!item) return false;
    tracking_ = true;
    select(item);
    return true;
}

void Menu::touchMoved(const Touch& touch) {
    if (tracking_) select(itemAt(touch.getLocation()));
}

void Menu::touchEnded(const Touch& touch) {
    if (!tracking_) return;
    // The release point decides, also when no move came before it.
    select(itemAt(touch.getLocation()));
    // Tracking and selection are cleared before the handler runs, so it may remove the menu or
    // start something new; the local pointer holds the item once selected_ lets go.
    tracking_ = false;
    Ptr<MenuItem> item = selected_;
    select(nullptr);
    if (item) item->activate();
}

void Menu::touchCancelled() {
    tracking_ = false;
    select(nullptr);
}

}  // namespace eng
