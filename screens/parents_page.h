#pragma once
// What the pages reached from the parents' area share: they take touches at
// once, and their close button and the back key lead back to the parents'
// area, the first request winning.

#include "platform/base/geometry.h"
#include "platform/menu/menu_item_sprite.h"
#include "screens/screen_frame.h"

class ParentsPage : public ScreenFrame {
public:
    void ButtonCloseCallback(eng::MenuItem* sender);

    void playOpening();
    void afterOpening();
    void playClosing();
    void afterClosing();
    void unfreeze();

    eng::MenuItemSprite* buttonClose = nullptr;

protected:
    void onBackKey() override;

    // The close button at a design-frame point, kept as buttonClose; the page puts it in its menu.
    eng::Ptr<eng::MenuItemSprite> makeCloseButton(eng::Vec2 at);
};
