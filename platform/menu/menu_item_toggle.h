#pragma once
// A switch of sub-items: only the selected one shows, centred in the toggle,
// which takes its size. Activation advances the index (wrapping) and then
// calls the handler; setting the index from code calls nothing. The toggle's
// opacity and colour reach its sub-items.

#include <vector>

#include "platform/menu/menu_item.h"

namespace eng {

class MenuItemToggle : public MenuItem {
public:
    [[nodiscard]] static Ptr<MenuItemToggle> create(const std::vector<MenuItem*>& items, Handler handler);
    const char* kind() const override { return "MenuItemToggle"; }

    void addSubItem(const Ptr<MenuItem>& item);
    const std::vector<Ptr<MenuItem>>& getSubItems() const { return items_; }
    // An index out of range is ignored.
    void setSelectedIndex(size_t index);
    size_t getSelectedIndex() const { return index_; }
    MenuItem* getSelectedItem() const { return items_.empty() ? nullptr : items_[index_].get(); }

    void activate() override;
    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;
    std::string getPictureName() const override;

protected:
    MenuItemToggle() = default;
    bool passesOpacityTo(const Node& child) const override;
    bool passesColorTo(const Node& child) const override;

private:
    void showSelected();
    bool isSubItem(const Node& node) const;

    std::vector<Ptr<MenuItem>> items_;
    size_t index_ = 0;
};

}  // namespace eng
