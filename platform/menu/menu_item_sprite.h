#pragma once
// The two-state button: a normal picture, a pressed picture shown while the
// item is selected, and an optional disabled picture. The pictures sit by
// their lower-left corners inside the item (their anchor becomes (0, 0),
// their position stays); the item has the normal picture's size. The item's
// own opacity and colour reach its pictures; other children follow the
// cascade flags.

#include "platform/menu/menu_item.h"

namespace eng {

class MenuItemSprite : public MenuItem {
public:
    [[nodiscard]] static Ptr<MenuItemSprite> create(const Ptr<Node>& normal, const Ptr<Node>& pressed, Handler handler = nullptr);
    [[nodiscard]] static Ptr<MenuItemSprite> create(const Ptr<Node>& normal, const Ptr<Node>& pressed, const Ptr<Node>& disabled,
                                                     Handler handler);
    const char* kind() const override { return "MenuItemSprite"; }

    void setNormalImage(const Ptr<Node>& image);
    void setSelectedImage(const Ptr<Node>& image);
    void setDisabledImage(const Ptr<Node>& image);
    Node* getNormalImage() const { return normal_.get(); }
    Node* getSelectedImage() const { return pressed_.get(); }
    Node* getDisabledImage() const { return disabled_.get(); }

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;
    // The normal picture's name when it is a sprite.
    std::string getPictureName() const override;

protected:
    MenuItemSprite() = default;
    bool passesOpacityTo(const Node& child) const override;
    bool passesColorTo(const Node& child) const override;

private:
    void replaceImage(Ptr<Node>& slot, Node* image);
    bool isImage(const Node& node) const;
    void showImages();

    Ptr<Node> normal_;
    Ptr<Node> pressed_;
    Ptr<Node> disabled_;
};

}  // namespace eng
