#pragma once
// The screens' buttons: a two-state button of sprite frames pressed about its
// centre, at a design-frame point, calling one of the screen's handlers.

#include "core/tarvo_res.h"
#include "platform/base/geometry.h"
#include "platform/menu/menu_item_sprite.h"

template <typename Screen>
eng::Ptr<eng::MenuItemSprite> screenButton(Screen* screen, const char* picture,
                                           void (Screen::*handler)(eng::MenuItem*), eng::Vec2 position) {
    eng::Ptr<eng::MenuItemSprite> button = TarvoRes::createButton(
        picture, [screen, handler](eng::MenuItem* sender) { (screen->*handler)(sender); },
        TarvoRes::kAnchorCentre, TarvoRes::kPictureName);
    button->setPosition(position);
    return button;
}
