#pragma once
// Drawing (part of) a sprite frame: texture coordinates for upright, trimmed
// and rotated frames.

#include "platform/scene/canvas.h"
#include "platform/sprite/sprite_frame.h"

namespace eng {

// Texture coordinates of a point of the upright picture, given as fractions
// of its width and height from its lower-left corner. A rotated frame lies
// turned a quarter clockwise in the texture.
Vec2 frameTextureCoords(const SpriteFrame& frame, Vec2 fraction);

// Draws the part `shown` (content space) of a frame drawn at `drawn` (content
// space) with the current world transform.
void addPicturePart(Canvas& canvas, const SpriteFrame& frame, Rect drawn, Rect shown, Color3B colour,
                    uint8_t opacity, BlendMode blend = BlendMode::Normal);

}  // namespace eng
