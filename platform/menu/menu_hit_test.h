#pragma once
// Whether a touch can land on a menu item: the item is visible with every
// ancestor, enabled, and not flattened by a zero world scale; the point lies
// in the item's own rectangle (edges included). Opacity plays no part.

#include "platform/base/geometry.h"

namespace eng {

class MenuItem;

bool menuItemTakesTouches(const MenuItem& item);
bool menuItemContains(const MenuItem& item, Vec2 windowPoint);
// The item's centre in window points.
Vec2 menuItemWindowCentre(const MenuItem& item);

}  // namespace eng
