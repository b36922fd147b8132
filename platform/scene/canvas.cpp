/*
 * Scales a colour by tint and opacity, rounding to nearest; 255 leaves a channel unchanged.
 */
#include "platform/scene/canvas.h"

namespace eng {

Color4B tinted(Color4B c, Color3B tint, uint8_t opacity) {
    auto mul = [](unsigned a, unsigned b) { return static_cast<uint8_t>((a * b + 127) / 255); };
    return {mul(c.r, tint.r), mul(c.g, tint.g), mul(c.b, tint.b), mul(c.a, opacity)};
}

}  // namespace eng
