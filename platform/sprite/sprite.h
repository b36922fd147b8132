#pragma once
// A picture node: a sprite frame of a texture pack or a plain file. Its
// content size is the picture's untrimmed source size. A picture that cannot
// be had gives an empty 0 x 0 placeholder and a warning naming it, never a
// null node. Opacity and colour apply to the sprite itself (children only
// when cascading is turned on).

#include <string>

#include "platform/scene/node.h"
#include "platform/sprite/sprite_frame.h"

namespace eng {

class Sprite : public Node {
public:
    [[nodiscard]] static Ptr<Sprite> createWithSpriteFrameName(const std::string& frameName);
    // A relative path names a package asset, an absolute one a file of the writable directory.
    [[nodiscard]] static Ptr<Sprite> create(const std::string& filePath);
    [[nodiscard]] static Ptr<Sprite> createWithSpriteFrame(const Ptr<SpriteFrame>& frame);
    // Another sprite's picture, placeholder or not, without a second warning.
    [[nodiscard]] static Ptr<Sprite> createWithSamePicture(const Sprite& other);

    const char* kind() const override { return "Sprite"; }
    void draw(Canvas& canvas) const override;

    // Change the picture. Every other property stays; only the picture, the
    // texture rectangle and the content size change. False when the sprite
    // became a placeholder.
    bool setSpriteFrame(const std::string& frameName);
    bool setSpriteFrame(const Ptr<SpriteFrame>& frame);
    bool setTexture(const std::string& filePath);

    enum class Source { Frame, File };
    Source getPictureSource() const { return source_; }
    // The frame name or file path asked for, also for a placeholder.
    const std::string& getPictureName() const { return pictureName_; }
    bool isPlaceholder() const { return !frame_; }

    SpriteFrame* getSpriteFrame() const { return frame_.get(); }
    Texture2D* getTexture() const { return frame_ ? frame_->getTexture() : nullptr; }
    // In texture pixels, sized upright; zero for a placeholder.
    Rect getTextureRect() const { return frame_ ? frame_->getRect() : Rect{}; }
    bool isTextureRectRotated() const { return frame_ && frame_->isRotated(); }
    // Where the (trimmed) picture is drawn in the content space.
    Rect getDrawnRect() const { return frame_ ? frame_->getTrimmedRectInSprite() : Rect{}; }

protected:
    Sprite();

private:
    void show(const Ptr<SpriteFrame>& frame, const std::string& name, Source source);
    void becomePlaceholder(const std::string& name, Source source, const std::string& reason);

    Ptr<SpriteFrame> frame_;
    std::string pictureName_;
    Source source_ = Source::Frame;
};

}  // namespace eng
