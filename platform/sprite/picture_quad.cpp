/*
 * Draws the visible part of a sprite frame as one textured rectangle. addPicturePart clips the
 * rectangle, and frameTextureCoords maps its corners, as fractions of the whole picture from the
 * bottom left, into the texture.
 */
#include "platform/sprite/picture_quad.h"

#include <algorithm>

namespace eng {

Vec2 frameTextureCoords(const SpriteFrame& frame, Vec2 f) {
    const Texture2D* texture = frame.getTexture();
    if (!texture || texture->getPixelsWide() <= 0 || texture->getPixelsHigh() <= 0) return {};
    const auto wide = static_cast<float>(texture->getPixelsWide());
    const auto high = static_cast<float>(texture->getPixelsHigh());
    const Rect region = frame.getRegionInTexture();  // texture pixels, rows from the top
    // Fractions across the region, from its top-left corner.
    const float across = frame.isRotated() ? f.y : f.x;
    const float down = frame.isRotated() ? f.x : 1.0f - f.y;
    // With a region 32 wide starting at 64 in a texture of 256, halfway across is 80 / 256 =
    // 0.3125.
    return {(region.minX() + across * region.size.width) / wide, (region.minY() + down * region.size.height) / high};
}

void addPicturePart(Canvas& canvas, const SpriteFrame& frame, Rect drawn, Rect shown, Color3B colour,
                    uint8_t opacity, BlendMode blend) {
    Texture2D* texture = frame.getTexture();
    if (!texture || !texture->hasPixels() || drawn.isEmpty()) return;
    const float x0 = std::max(drawn.minX(), shown.minX()), x1 = std::min(drawn.maxX(), shown.maxX());
    const float y0 = std::max(drawn.minY(), shown.minY()), y1 = std::min(drawn.maxY(), shown.maxY());
    if (x1 <= x0 || y1 <= y0) return;
    // Measured against drawn, not the clipped part, so clipping crops the picture instead of
    // squeezing it.
    auto fraction = [&](float x, float y) {
        return Vec2{(x - drawn.minX()) / drawn.size.width, (y - drawn.minY()) / drawn.size.height};
    };
    const Vec2 uv[4] = {frameTextureCoords(frame, fraction(x0, y0)), frameTextureCoords(frame, fraction(x1, y0)),
                        frameTextureCoords(frame, fraction(x1, y1)), frameTextureCoords(frame, fraction(x0, y1))};
    const Color4B c{colour.r, colour.g, colour.b, opacity};
    const Color4B corners[4] = {c, c, c, c};
    canvas.addRect({x0, y0, x1 - x0, y1 - y0}, corners, texture, &uv, blend);
}

}  // namespace eng
