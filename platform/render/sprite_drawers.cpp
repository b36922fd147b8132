/*
 * Draws sprites and progress timers through the same call, addPicturePart, which is given a frame,
 * the sprite's drawn rectangle and the rectangle to show. A sprite passes its drawn rectangle for
 * both, while a timer passes its own shown rectangle second and merges two looks into one. Either
 * drawer adds nothing when the node is of another type or there is no sprite frame.
 */
#include <algorithm>

#include "platform/render/builtin_drawers.h"
#include "platform/render/picture_quad.h"
#include "platform/sprite/progress_timer.h"
#include "platform/sprite/sprite.h"

namespace eng {

NodeDrawer spriteDrawer() {
    return {[](const Node& node, DrawContext& ctx) {
                const auto* sprite = dynamic_cast<const Sprite*>(&node);
                if (!sprite || !sprite->getSpriteFrame()) return;
                addPicturePart(ctx, *sprite->getSpriteFrame(), sprite->getDrawnRect(), sprite->getDrawnRect(),
                               ctx.color(), ctx.opacity());
            },
            nullptr};
}

NodeDrawer progressTimerDrawer() {
    return {[](const Node& node, DrawContext& ctx) {
                const auto* timer = dynamic_cast<const ProgressTimer*>(&node);
                const Sprite* sprite = timer ? timer->getSprite() : nullptr;
                if (!sprite || !sprite->getSpriteFrame()) return;
                // The bar shows its share of the sprite's picture, in the sprite's colour and
                // opacity under the timer's own.
                const Color3B tint = sprite->getColor();
                const Color3B own = ctx.color();
                // The products are computed as int and the division truncates: 200 under 128 is
                // 25600 / 255 = 100, and 255 leaves the other factor unchanged.
                const Color3B colour{static_cast<uint8_t>(tint.r * own.r / 255), static_cast<uint8_t>(tint.g * own.g / 255),
                                     static_cast<uint8_t>(tint.b * own.b / 255)};
                const auto opacity = static_cast<uint8_t>(sprite->getOpacity() * ctx.opacity() / 255);
                addPicturePart(ctx, *sprite->getSpriteFrame(), sprite->getDrawnRect(), timer->getShownRect(), colour,
                               opacity);
            },
            nullptr};
}

}  // namespace eng
