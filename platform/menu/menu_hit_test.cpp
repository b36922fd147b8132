/*
 * Takes the window point back through the item's world transform and tests it in the item's own
 * space, so a turned item is hit by its real shape, not its bounding box.
 */
#include "platform/menu/menu_hit_test.h"

#include "platform/menu/menu_item.h"

namespace eng {

bool menuItemTakesTouches(const MenuItem& item) {
    if (!item.isEnabled() || !item.isEffectivelyVisible()) return false;
    const AffineTransform world = item.nodeToWorldTransform();
    // Scales of 2 and 0 give 2 * 0 - 0 * 0 = 0.
    return world.a * world.d - world.b * world.c != 0.0f;
}

bool menuItemContains(const MenuItem& item, Vec2 windowPoint) {
    const AffineTransform world = item.nodeToWorldTransform();
    if (world.a * world.d - world.b * world.c == 0.0f) return false;  // no inverse: nothing to hit
    const Vec2 local = world.inverse().apply(windowPoint);
    const Rect r = item.rect();
    // Edges count; an item without area holds nothing.
    return r.containsPoint(local);
}

Vec2 menuItemWindowCentre(const MenuItem& item) {
    const Rect r = item.rect();
    return item.convertToWorldSpace({r.midX(), r.midY()});
}

}  // namespace eng
