/*
 * Makes sprites and buttons from picture names, with the static mode deciding where a name is
 * looked up. In frame mode a pack has to be loaded before its names can be found in the sprite
 * frame cache; the pack methods do nothing in the other modes. Buttons are built from
 * buttonPicture for the normal and disabled looks and pressedPicture for the pressed one, which
 * getButtonPosition places. Particles get their texture by a similar lookup.
 */
#include "core/tarvo_res.h"

#include "platform/base/log.h"
#include "platform/base/process_state.h"
#include "platform/files/file_utils.h"
#include "platform/particles/particle_system.h"
#include "platform/sprite/sprite_frame_cache.h"
#include "platform/texture/texture_cache.h"

int TarvoRes::mode = TarvoRes::kModeFrames;

namespace {

// The constant exists for its initializer, which registers the reset of mode when the program's
// statics are set up; its value is not read.
[[maybe_unused]] const bool kRestarts =
    eng::ProcessState::onRestart("TarvoRes", [] { TarvoRes::mode = TarvoRes::kModeFrames; });

std::string packBase(const std::string& pack) { return "tpack/" + pack; }

std::string readScenePicture() {
    std::string folder = eng::FileUtils::writablePath();
    // One trailing slash is dropped because the return adds its own: "/data/" and "/data" both
    // give "/data/SceneRead/BGScene.png".
    if (!folder.empty() && folder.back() == '/') folder.pop_back();
    return folder + "/SceneRead/BGScene.png";
}

}  // namespace

void TarvoRes::loadTexturePack(const std::string& pack) {
    if (mode != kModeFrames) return;
    const std::string base = packBase(pack);
    eng::SpriteFrameCache::instance().addSpriteFramesWithFile(base + ".plist", base + ".png");
}

void TarvoRes::decodeTexturePacksAhead(const std::vector<std::string>& packs) {
    if (mode != kModeFrames) return;
    std::vector<eng::PackFiles> files;
    // The file names must be built exactly as in loadTexturePack, so that the later load asks for
    // the same files.
    for (const std::string& pack : packs) {
        const std::string base = packBase(pack);
        files.push_back({base + ".plist", base + ".png"});
    }
    eng::SpriteFrameCache::instance().decodeAhead(files);
}

void TarvoRes::unloadTexturePack(const std::string& pack) {
    if (mode != kModeFrames) return;
    // Frames are removed by the plist path they were added with, hence the shared packBase.
    eng::SpriteFrameCache::instance().removeSpriteFramesFromFile(packBase(pack) + ".plist");
}

eng::Ptr<eng::Sprite> TarvoRes::createSprite(const std::string& name) {
    // In the read-scene mode the name is ignored and each sprite shows the same picture. An
    // unknown mode falls to the sprite frames.
    switch (mode) {
        case kModeFiles: return eng::Sprite::create("gfx/" + name);
        case kModeReadScene: return eng::Sprite::create(readScenePicture());
        default: return eng::Sprite::createWithSpriteFrameName(name);
    }
}

void TarvoRes::initSprite(eng::Sprite* sprite, const std::string& name) {
    if (!sprite) return;
    // The same choice as in createSprite, applied to a sprite that exists already; keep the two
    // switches in step.
    switch (mode) {
        case kModeFiles: sprite->setTexture("gfx/" + name); break;
        case kModeReadScene: sprite->setTexture(readScenePicture()); break;
        default: sprite->setSpriteFrame(name); break;
    }
}

eng::Ptr<eng::Sprite> TarvoRes::buttonPicture(const std::string& picture, int plainFile) {
    // A plain file path is used as it stands, without the "gfx/" folder and whatever the mode.
    return plainFile == kPictureName ? createSprite(picture) : eng::Sprite::create(picture);
}

eng::Ptr<eng::Sprite> TarvoRes::pressedPicture(const std::string& picture, int anchor, int plainFile) {
    // A sprite of its own, since the scale and tint below must not show on the normal look.
    eng::Ptr<eng::Sprite> pressed = buttonPicture(picture, plainFile);
    pressed->setScale(kPressedScale);
    pressed->setColor(kPressedColor);
    // The position is worked out from the content size, to which getButtonPosition applies the
    // pressed scale itself.
    pressed->setPosition(getButtonPosition(pressed, anchor));
    return pressed;
}

eng::Ptr<eng::MenuItemSprite> TarvoRes::createButton(const std::string& picture, Handler handler, int anchor,
                                                     int plainFile) {
    return eng::MenuItemSprite::create(buttonPicture(picture, plainFile), pressedPicture(picture, anchor, plainFile),
                                       std::move(handler));
}

eng::Ptr<eng::MenuItemSprite> TarvoRes::createButton(const std::string& picture, int anchor, int plainFile) {
    // The empty handler leaves the button without an action until a callback is set.
    return createButton(picture, Handler{}, anchor, plainFile);
}

eng::Ptr<eng::MenuItemSprite> TarvoRes::createButton(const std::string& picture, const std::string& disabledPicture,
                                                     Handler handler, int anchor, int plainFile) {
    return eng::MenuItemSprite::create(buttonPicture(picture, plainFile), pressedPicture(picture, anchor, plainFile),
                                       buttonPicture(disabledPicture, plainFile), std::move(handler));
}

void TarvoRes::initButton(eng::MenuItemSprite* item, const std::string& picture, Handler handler, int anchor,
                          int plainFile) {
    // Passing the picture twice makes the disabled look equal to the normal one.
    initButton(item, picture, picture, std::move(handler), anchor, plainFile);
}

void TarvoRes::initButton(eng::MenuItemSprite* item, const std::string& picture, const std::string& disabledPicture,
                          Handler handler, int anchor, int plainFile) {
    if (!item) return;
    item->setNormalImage(buttonPicture(picture, plainFile));
    item->setSelectedImage(pressedPicture(picture, anchor, plainFile));
    item->setDisabledImage(buttonPicture(disabledPicture, plainFile));
    // The old callback is replaced even when the new handler is empty.
    item->setCallback(std::move(handler));
}

eng::Vec2 TarvoRes::getButtonPosition(const eng::Node* sprite, int anchor) {
    if (!sprite) return {};
    const eng::Size size = sprite->getContentSize();
    // The room the smaller picture leaves, all of it or half of it, on each axis.
    const float fullX = size.width - size.width * kPressedScale;
    // For a 200 x 100 picture the pressed one is 180 x 90, so the room is 20 across and 10 up, and
    // half of it 10 and 5.
    const float fullY = size.height - size.height * kPressedScale;
    const float halfX = fullX * 0.5f, halfY = fullY * 0.5f;
    switch (anchor) {
        case kAnchorCentre: return {halfX, halfY};
        case kAnchorTop: return {halfX, fullY};
        // In that example the offset is {20, 10}: the smaller picture covers 20 to 200 and 10 to
        // 100, so its top right corner has not moved.
        case kAnchorTopRight: return {fullX, fullY};
        case kAnchorRight: return {fullX, halfY};
        case kAnchorBottomRight: return {fullX, 0};
        case kAnchorBottom: return {halfX, 0};
        // The lower-left corner is the origin, so it stays without an offset.
        case kAnchorBottomLeft: return {0, 0};
        case kAnchorLeft: return {0, halfY};
        default: return {0, fullY};
    }
}

void TarvoRes::setParticleTexture(eng::ParticleSystem* particle, int kind, const std::string& name) {
    // The kind is only checked for its range; 0 to 3 are all treated alike below.
    if (!particle || kind < 0 || kind > 3) return;
    if (mode == kModeFiles) {
        const auto loaded = eng::TextureCache::instance().load("gfx/" + name);
        if (loaded.texture) {
            particle->setTexture(loaded.texture);
        } else {
            eng::logWarning("sprite", "particle picture 'gfx/" + name + "' not loaded: " + loaded.error);
        }
        return;
    }
    // Reached in the read-scene mode too: particles take a sprite frame there, not the scene
    // picture.
    eng::SpriteFrame* frame = eng::SpriteFrameCache::instance().getSpriteFrameByName(name);
    if (!frame) {
        eng::logWarning("sprite", "particle picture '" + name + "' not loaded: no sprite frame of that name");
        return;
    }
    // Particles are drawn upright from the region the frame covers in the texture.
    particle->setTextureWithRect(frame->getTexture(), frame->getRegionInTexture());
}
