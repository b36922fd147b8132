#pragma once
// A named region of a texture: where the picture lies in the texture, whether
// it was packed turned, and how its trimmed region sits in the untrimmed
// picture (the sprite's content size is the untrimmed source size).

#include <string>

#include "platform/base/geometry.h"
#include "platform/base/ref.h"
#include "platform/texture/texture.h"

namespace eng {

class SpriteFrame : public Ref {
public:
    // rect: in texture pixels, sized as the picture stands upright.
    [[nodiscard]] static Ptr<SpriteFrame> create(const Ptr<Texture2D>& texture, Rect rect, bool rotated, Vec2 offset, Size sourceSize,
                                   std::string name);
    // The whole texture, untrimmed (plain files).
    [[nodiscard]] static Ptr<SpriteFrame> createWholeTexture(const Ptr<Texture2D>& texture, std::string name);

    Texture2D* getTexture() const { return texture_.get(); }
    Rect getRect() const { return rect_; }
    bool isRotated() const { return rotated_; }
    Vec2 getOffset() const { return offset_; }
    Size getOriginalSize() const { return sourceSize_; }
    // The frame name, or the file path of a plain file.
    const std::string& getName() const { return name_; }

    // What the frame covers in the texture: rect, with its sides swapped when rotated.
    Rect getRegionInTexture() const;
    // Where the trimmed region is drawn in the sprite's content space (y up).
    Rect getTrimmedRectInSprite() const;

private:
    SpriteFrame(Texture2D* texture, Rect rect, bool rotated, Vec2 offset, Size sourceSize, std::string name);
    Ptr<Texture2D> texture_;
    Rect rect_;
    bool rotated_;
    Vec2 offset_;
    Size sourceSize_;
    std::string name_;
};

}  // namespace eng
