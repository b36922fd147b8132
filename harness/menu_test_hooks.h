#pragma once
// What tests see of menus: every activation of an enabled item (by touch or
// by code), recorded from the program's start, and pressing an item found by
// its name or picture.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/geometry.h"

namespace eng {

class MenuItem;
class Node;

struct MenuActivation {
    const MenuItem* item;  // identity only: the item may be gone
    std::string name;
    std::string picture;
    int tag;
    uint64_t frame;
};

std::vector<MenuActivation> menuActivations();
void clearMenuActivations();

// The first item under root, front-most first, whose name or picture name is
// nameOrPicture; null if none.
MenuItem* findMenuItem(Node* root, const std::string& nameOrPicture);
// Queues a press and a release at the item's centre (window points), so the
// menu's own hit rules decide; delivered at the next frame. False if no item.
bool tapMenuItem(Node* root, const std::string& nameOrPicture);

}  // namespace eng
