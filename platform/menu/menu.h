#pragma once
// A menu of items placed at (0, 0). Its one-by-one, swallowing touch listener
// (scene-graph priority) claims a touch only when it begins on an item that
// takes touches (see menu_hit_test.h), trying the front-most item first.
// While the finger moves, the item under it is the selected one (or none)
// and shows its pressed look; the release activates the item it ends on.

#include <vector>

#include "platform/input/event_dispatcher.h"
#include "platform/menu/menu_item.h"
#include "platform/scene/node.h"

namespace eng {

class Menu : public Node {
public:
    [[nodiscard]] static Ptr<Menu> create();
    [[nodiscard]] static Ptr<Menu> createWithItems(const std::vector<MenuItem*>& items);
    const char* kind() const override { return "Menu"; }

    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    // The item a touch beginning at this window point would take, or null.
    MenuItem* itemAt(Vec2 windowPoint) const;
    MenuItem* getSelectedItem() const { return selected_.get(); }
    TouchListener* getTouchListener() const { return listener_.get(); }

    void onEnter() override;
    void onExit() override;

private:
    Menu();
    bool touchBegan(const Touch& touch);
    void touchMoved(const Touch& touch);
    void touchEnded(const Touch& touch);
    void touchCancelled();
    // Direct child items in front-to-back order.
    std::vector<MenuItem*> itemsFrontToBack() const;
    void select(MenuItem* item);

    Ptr<TouchListener> listener_;
    Ptr<MenuItem> selected_;
    bool tracking_ = false;
    bool enabled_ = true;
};

}  // namespace eng
