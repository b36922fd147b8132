/*
 * Builds a sprite from one layout row and returns a plain pointer, good for as long as the parent
 * keeps the sprite.
 */
#include "screens/placement.h"

#include "core/tarvo_res.h"

eng::Sprite* place(eng::Node& parent, const Placement& placement, eng::Vec2 offset) {
    eng::Ptr<eng::Sprite> sprite = TarvoRes::createSprite(placement.picture);
    sprite->setPosition(placement.position + offset);
    sprite->setScale(placement.scale);
    sprite->setAnchorPoint(placement.anchor);
    parent.addChild(sprite, placement.z, placement.tag);
    return sprite.get();
}
