// How the colour and gradient layers draw: one rectangle of their size.

#include <algorithm>
#include <cmath>

#include "platform/scene/canvas.h"
#include "platform/scene/layer.h"

namespace eng {

void LayerColor::draw(Canvas& canvas) const {
    const Size size = getContentSize();
    const Color3B c = canvas.color();
    // The canvas already holds the displayed colour and opacity, so no tinting is needed here.
    canvas.addRect({0, 0, size.width, size.height}, Color4B{c.r, c.g, c.b, canvas.opacity()});
}

namespace {

uint8_t mixChannel(uint8_t from, uint8_t to, float t) {
    // Falling channels work too, as the difference is signed: 200 to 100 at 0.25 gives 175.
    return static_cast<uint8_t>(std::lround(from + (to - from) * t));
}

Color4B mix(Color4B from, Color4B to, float t) {
    return {mixChannel(from.r, to.r, t), mixChannel(from.g, to.g, t), mixChannel(from.b, to.b, t),
            mixChannel(from.a, to.a, t)};
}

}  // namespace

void LayerGradient::draw(Canvas& canvas) const {
    const Size size = getContentSize();
    // Each corner's share along the direction, from the start colour (0) to the end (1).
    Vec2 direction = vector_;
    const float length = direction.length();
    // A zero vector has no direction and falls back to straight down.
    direction = length > 0 ? direction / length : Vec2{0, -1};
    const Vec2 corners[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    float along[4];
    for (int i = 0; i < 4; ++i) {
        // Projects the corner's offset from the centre of a unit square, so the layer's size plays
        // no part. With {0, -1} the upper corners give -0.5 and take the start colour.
        along[i] = (corners[i].x - 0.5f) * direction.x + (corners[i].y - 0.5f) * direction.y;
    }
    const float lowest = *std::min_element(along, along + 4);
    const float highest = *std::max_element(along, along + 4);
    // Dividing by the span gives the extreme corners the pure colours: along {1, 1} the shares are
    // 0, 0.5, 1 and 0.5.
    const float span = highest - lowest > 0 ? highest - lowest : 1.0f;
    Color4B colors[4];
    for (int i = 0; i < 4; ++i) {
        const Color4B c = mix(start_, end_, (along[i] - lowest) / span);
        colors[i] = tinted(c, canvas.color(), canvas.opacity());
    }
    canvas.addRect({0, 0, size.width, size.height}, colors);
}

}  // namespace eng
