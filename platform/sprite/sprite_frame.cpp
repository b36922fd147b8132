/*
 * Describes where a picture lies in its texture and where its trimmed part belongs in the
 * untrimmed picture. The rectangle is stored with upright sides, and the two region methods derive
 * the texture and sprite views from it.
 */
#include "platform/sprite/sprite_frame.h"

namespace eng {

Ptr<SpriteFrame> SpriteFrame::create(const Ptr<Texture2D>& texture, Rect rect, bool rotated, Vec2 offset, Size sourceSize,
                                     std::string name) {
    return Ptr<SpriteFrame>(new SpriteFrame(texture, rect, rotated, offset, sourceSize, std::move(name)));
}

Ptr<SpriteFrame> SpriteFrame::createWholeTexture(const Ptr<Texture2D>& texture, std::string name) {
    const Size size = texture ? texture->getContentSize() : Size{};
    return create(texture, {0, 0, size.width, size.height}, false, {}, size, std::move(name));
}

SpriteFrame::SpriteFrame(Texture2D* texture, Rect rect, bool rotated, Vec2 offset, Size sourceSize, std::string name)
    : texture_(texture), rect_(rect), rotated_(rotated), offset_(offset), sourceSize_(sourceSize), name_(std::move(name)) {}

Rect SpriteFrame::getRegionInTexture() const {
    if (!rotated_) return rect_;
    // The origin stays and only the sides swap: an upright 30 x 50 picture at (10, 20) covers 50 x
    // 30 there.
    return {rect_.origin, Size{rect_.size.height, rect_.size.width}};
}

// The offset runs between the centres of the untrimmed and trimmed pictures. A 60 x 40 region of a
// 100 x 80 source with offset (5, -10) lands at (25, 10).
Rect SpriteFrame::getTrimmedRectInSprite() const {
    return {(sourceSize_.width - rect_.size.width) / 2 + offset_.x,
            (sourceSize_.height - rect_.size.height) / 2 + offset_.y, rect_.size.width, rect_.size.height};
}

}  // namespace eng
