/*
 * Chooses the picture a sprite shows, from a cached frame name, a given frame or a texture file.
 * The public setters end in the same private step, which replaces frame, name, source and content
 * size together so that they agree. A failed lookup takes the placeholder path, which records a
 * warning and then goes through that step with a null frame.
 */
#include "platform/sprite/sprite.h"

#include "platform/sprite/placeholder_log.h"
#include "platform/sprite/sprite_frame_cache.h"
#include "platform/texture/texture_cache.h"

namespace eng {

Sprite::Sprite() { setAnchorPoint({0.5f, 0.5f}); }

Ptr<Sprite> Sprite::createWithSpriteFrameName(const std::string& frameName) {
    Ptr<Sprite> sprite(new Sprite());
    sprite->setSpriteFrame(frameName);
    return sprite;
}

Ptr<Sprite> Sprite::create(const std::string& filePath) {
    Ptr<Sprite> sprite(new Sprite());
    sprite->setTexture(filePath);
    return sprite;
}

Ptr<Sprite> Sprite::createWithSpriteFrame(const Ptr<SpriteFrame>& frame) {
    Ptr<Sprite> sprite(new Sprite());
    sprite->setSpriteFrame(frame);
    return sprite;
}

// Goes straight to show(), so copying a placeholder records no new warning. The frame object is
// shared, not duplicated.
Ptr<Sprite> Sprite::createWithSamePicture(const Sprite& other) {
    Ptr<Sprite> sprite(new Sprite());
    sprite->show(other.frame_, other.pictureName_, other.source_);
    return sprite;
}

bool Sprite::setSpriteFrame(const std::string& frameName) {
    SpriteFrame* frame = SpriteFrameCache::instance().getSpriteFrameByName(frameName);
    if (!frame) {
        becomePlaceholder(frameName, Source::Frame, "no sprite frame of that name");
        return false;
    }
    // The cache returns a plain pointer; show() stores it in a Ptr, so the sprite keeps the frame
    // even after the cache drops it.
    show(frame, frameName, Source::Frame);
    return true;
}

bool Sprite::setSpriteFrame(const Ptr<SpriteFrame>& frame) {
    if (!frame) {
        becomePlaceholder("", Source::Frame, "no sprite frame given");
        return false;
    }
    show(frame, frame->getName(), Source::Frame);
    return true;
}

bool Sprite::setTexture(const std::string& filePath) {
    const TextureCache::Result loaded = TextureCache::instance().load(filePath);
    if (!loaded.texture) {
        becomePlaceholder(filePath, Source::File, loaded.error);
        return false;
    }
    // A plain file gets a frame covering its whole texture, so drawing needs no separate case for
    // it.
    show(SpriteFrame::createWholeTexture(loaded.texture, filePath), filePath, Source::File);
    return true;
}

void Sprite::show(const Ptr<SpriteFrame>& frame, const std::string& name, Source source) {
    frame_ = frame;
    pictureName_ = name;
    source_ = source;
    setContentSize(frame ? frame->getOriginalSize() : Size{});
}

void Sprite::becomePlaceholder(const std::string& name, Source source, const std::string& reason) {
    notePlaceholder(name, reason);
    show(nullptr, name, source);
}

}  // namespace eng
