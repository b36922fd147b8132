// Decorations on two-state buttons: a node on the normal picture and a still
// copy of it on the pressed picture, so that the copy shrinks and greys with
// the pressed look.

#include "core/global_var.h"
#include "platform/label/label.h"
#include "platform/menu/menu_item_sprite.h"
#include "platform/sprite/sprite.h"

void GlobalVar::addChildNodeToButton(eng::Node* node, eng::Node* copy, eng::MenuItem* button, bool keepPosition,
                                     float dx, float dy) {
    auto* item = dynamic_cast<eng::MenuItemSprite*>(button);
    if (!node || !item || !item->getNormalImage()) return;
    const eng::Size size = item->getContentSize();
    const eng::Vec2 centre{size.width / 2, size.height / 2};
    auto place = [&](eng::Node* n) {
        // keepPosition: the node's position was given in the button's parent space.
        n->setPosition(keepPosition ? centre - item->getPosition() + n->getPosition() : centre + eng::Vec2{dx, dy});
    };
    place(node);
    item->getNormalImage()->addChild(node);
    eng::Node* pressed = item->getSelectedImage();
    if (!copy || !pressed) return;
    pressed->setCascadeColorEnabled(true);  // the copy takes the pressed grey
    place(copy);
    pressed->addChild(copy);
}

void GlobalVar::addChildNodeToButton(eng::Label* label, eng::MenuItem* button, bool keepPosition, float dx, float dy) {
    if (!label) return;
    eng::Ptr<eng::Label> copy = label->clone();
    addChildNodeToButton(label, copy, button, keepPosition, dx, dy);
}

void GlobalVar::addChildNodeToButton(eng::Sprite* sprite, eng::MenuItem* button, bool keepPosition, float dx,
                                     float dy) {
    if (!sprite) return;
    eng::Ptr<eng::Sprite> copy = eng::Sprite::createWithSamePicture(*sprite);
    copy->setScaleX(sprite->getScaleX());
    copy->setScaleY(sprite->getScaleY());
    copy->setPosition(sprite->getPosition());
    copy->setColor(sprite->getColor());
    addChildNodeToButton(sprite, copy, button, keepPosition, dx, dy);
}
