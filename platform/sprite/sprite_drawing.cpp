// How sprites and progress bars draw: their frame's picture, or the share of it the bar shows.

#include "platform/sprite/picture_quad.h"
#include "platform/sprite/progress_timer.h"
#include "platform/sprite/sprite.h"

namespace eng {

void Sprite::draw(Canvas& canvas) const {
    if (!frame_) return;
    addPicturePart(canvas, *frame_, getDrawnRect(), getDrawnRect(), canvas.color(), canvas.opacity());
}

void ProgressTimer::draw(Canvas& canvas) const {
    const Sprite* sprite = getSprite();
    if (!sprite || !sprite->getSpriteFrame()) return;
    // The bar shows its share of the sprite's picture, in the sprite's colour and
    // opacity under the timer's own.
    const Color3B tint = sprite->getColor();
    const Color3B own = canvas.color();
    const Color3B colour{static_cast<uint8_t>(tint.r * own.r / 255), static_cast<uint8_t>(tint.g * own.g / 255),
                         static_cast<uint8_t>(tint.b * own.b / 255)};
    const auto opacity = static_cast<uint8_t>(sprite->getOpacity() * canvas.opacity() / 255);
    addPicturePart(canvas, *sprite->getSpriteFrame(), sprite->getDrawnRect(), getShownRect(), colour, opacity);
}

}  // namespace eng
