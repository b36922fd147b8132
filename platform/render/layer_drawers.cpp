/*
 * Fills a layer's content rectangle as a single quad, in one flat colour or in a gradient. The
 * flat layer takes colour and opacity straight from the draw context, while the gradient mixes its
 * own two colours for each corner and then tints them from that context. The GPU blends between
 * the corners.
 */
#include <algorithm>
#include <cmath>

#include "platform/render/builtin_drawers.h"
#include "platform/scene/layer.h"

namespace eng {

NodeDrawer layerColorDrawer() {
    return {[](const Node& node, DrawContext& ctx) {
                const Size size = node.getContentSize();
                const Color3B c = ctx.color();
                ctx.addRect({0, 0, size.width, size.height}, Color4B{c.r, c.g, c.b, ctx.opacity()});
            },
            nullptr};
}

namespace {

// The difference is an int and may be negative: 200 to 100 at 0.25 gives 175. Keep t within 0 to
// 1, or the result can leave the byte's range.
uint8_t mixChannel(uint8_t from, uint8_t to, float t) {
    return static_cast<uint8_t>(std::lround(from + (to - from) * t));
}

Color4B mix(Color4B from, Color4B to, float t) {
    return {mixChannel(from.r, to.r, t), mixChannel(from.g, to.g, t), mixChannel(from.b, to.b, t),
            mixChannel(from.a, to.a, t)};
}

}  // namespace

NodeDrawer layerGradientDrawer() {
    return {[](const Node& node, DrawContext& ctx) {
                const auto* layer = dynamic_cast<const LayerGradient*>(&node);
                if (!layer) return;
                const Size size = node.getContentSize();
                // Each corner's share along the direction, from the start colour (0) to the end (1).
                Vec2 direction = layer->getVector();
                const float length = direction.length();
                // A zero vector has no direction, so the gradient then runs straight down.
                direction = length > 0 ? direction / length : Vec2{0, -1};
                const Vec2 corners[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
                float along[4];
                for (int i = 0; i < 4; ++i) {
                    // Measured from the centre of a unit square, whatever the layer's proportions.
                    // Straight down gives the top corners -0.5 (start colour) and the bottom ones
                    // 0.5 (end colour).
                    along[i] = (corners[i].x - 0.5f) * direction.x + (corners[i].y - 0.5f) * direction.y;
                }
                const float lowest = *std::min_element(along, along + 4);
                const float highest = *std::max_element(along, along + 4);
                // Dividing by the span makes the outermost corners reach exactly 0 and 1: the
                // diagonal (1, 1) gives shares 0, 0.5, 1, 0.5.
                const float span = highest - lowest > 0 ? highest - lowest : 1.0f;
                Color4B colors[4];
                for (int i = 0; i < 4; ++i) {
                    const Color4B c = mix(layer->getStartColor(), layer->getEndColor(), (along[i] - lowest) / span);
                    colors[i] = tinted(c, ctx.color(), ctx.opacity());
                }
                ctx.addRect({0, 0, size.width, size.height}, colors);
            },
            nullptr};
}

}  // namespace eng
