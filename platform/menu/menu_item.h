#pragma once
// A touchable item of a menu: a handler that receives the item as sender,
// an enabled flag and a selected (pressed) state. The hit area is the item's
// own rectangle (0, 0, w, h) in its own space; items are centred by default.

#include <functional>
#include <string>

#include "platform/scene/node.h"

namespace eng {

class MenuItem : public Node {
public:
    using Handler = std::function<void(MenuItem* sender)>;

    // A plain item; its size is set by hand.
    [[nodiscard]] static Ptr<MenuItem> create(Handler handler);
    const char* kind() const override { return "MenuItem"; }

    void setCallback(Handler handler) { handler_ = std::move(handler); }
    bool hasCallback() const { return static_cast<bool>(handler_); }

    // Calls the handler when the item is enabled. Menus call it on release;
    // code may call it directly.
    virtual void activate();
    virtual void selected() { selected_ = true; }
    virtual void unselected() { selected_ = false; }
    bool isSelected() const { return selected_; }
    virtual void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    Rect rect() const { return {0, 0, getContentSize().width, getContentSize().height}; }
    // The picture shown (tests and dumps); empty for a plain item.
    virtual std::string getPictureName() const { return {}; }

    // Sees every activation of an enabled item, before its handler runs (a
    // test's record of presses); null for none. One for the process.
    using ActivationWatcher = void (*)(const MenuItem& item);
    static void setActivationWatcher(ActivationWatcher watcher);

protected:
    MenuItem();
    // The handler call and its watcher, without the enabled check.
    void callHandler();

private:
    Handler handler_;
    bool enabled_ = true;
    bool selected_ = false;
};

}  // namespace eng
