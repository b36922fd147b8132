/*
 * Holds up to three pictures as children and shows at most one of them. Pictures change through
 * replaceImage and states through the base class, and both end in showImages, which works out all
 * visibility afresh from the flags and filled slots.
 */
#include "platform/menu/menu_item_sprite.h"

#include "platform/sprite/sprite.h"

namespace eng {

Ptr<MenuItemSprite> MenuItemSprite::create(const Ptr<Node>& normal, const Ptr<Node>& pressed, Handler handler) {
    return create(normal, pressed, nullptr, std::move(handler));
}

Ptr<MenuItemSprite> MenuItemSprite::create(const Ptr<Node>& normal, const Ptr<Node>& pressed, const Ptr<Node>& disabled,
                                           Handler handler) {
    Ptr<MenuItemSprite> item(new MenuItemSprite());
    // The order matters when one node is passed twice: given as both normal and pressed, it stays
    // the normal picture and the pressed slot is left empty.
    item->setNormalImage(normal);
    item->setSelectedImage(pressed);
    item->setDisabledImage(disabled);
    item->setCallback(std::move(handler));
    return item;
}

void MenuItemSprite::replaceImage(Ptr<Node>& slot, Node* image) {
    if (image == slot.get()) return;
    // One node cannot be two of the pictures: the first slot keeps it.
    if (image && image != slot.get() && isImage(*image)) image = nullptr;
    // An image may come from another parent; it moves here.
    Ptr<Node> keep(image);
    // The old picture is dropped, so it goes with cleanup; the new one is only changing parents
    // and is detached without it.
    if (slot) removeChild(slot, Cleanup::Yes);
    // Filled before addChild, so isImage() already knows the node if adding it asks about opacity
    // or colour.
    slot = image;
    if (image) {
        image->removeFromParent(Cleanup::No);
        image->setAnchorPoint({0, 0});
        addChild(image);
    }
    showImages();
}

void MenuItemSprite::setNormalImage(const Ptr<Node>& image) {
    replaceImage(normal_, image);
    // Read from the slot, not the argument: a node already used as another picture is refused,
    // which leaves the slot empty and the size 0 x 0. Setting the same node again still refreshes
    // the size.
    setContentSize(normal_ ? normal_->getContentSize() : Size{});
}

void MenuItemSprite::setSelectedImage(const Ptr<Node>& image) { replaceImage(pressed_, image); }
void MenuItemSprite::setDisabledImage(const Ptr<Node>& image) { replaceImage(disabled_, image); }

void MenuItemSprite::selected() {
    // The base call comes first because showImages reads the flag it sets.
    MenuItem::selected();
    showImages();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    showImages();
}

void MenuItemSprite::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    showImages();
}

void MenuItemSprite::showImages() {
    // A state counts only if its picture exists; otherwise the normal one stays, as for a disabled
    // item without a disabled picture.
    const bool showDisabled = !isEnabled() && disabled_;
    const bool showPressed = isEnabled() && isSelected() && pressed_;
    if (normal_) normal_->setVisible(!showDisabled && !showPressed);
    if (pressed_) pressed_->setVisible(showPressed);
    if (disabled_) disabled_->setVisible(showDisabled);
}

std::string MenuItemSprite::getPictureName() const {
    if (const auto* sprite = dynamic_cast<const Sprite*>(normal_.get())) return sprite->getPictureName();
    return {};
}

bool MenuItemSprite::isImage(const Node& node) const {
    return &node == normal_.get() || &node == pressed_.get() || &node == disabled_.get();
}

bool MenuItemSprite::passesOpacityTo(const Node& child) const {
    return isCascadeOpacityEnabled() || isImage(child);
}

bool MenuItemSprite::passesColorTo(const Node& child) const { return isCascadeColorEnabled() || isImage(child); }

}  // namespace eng
