#pragma once
// The setup pose as the renderer draws it: one quad per slot whose setup
// attachment is a region, in slot (draw) order, in the skeleton node's space.

#include <array>
#include <vector>

#include "platform/base/geometry.h"
#include "platform/skeleton/skeleton_files.h"

namespace eng {

struct SetupQuad {
    const AtlasRegion* region = nullptr;
    std::array<Vec2, 4> corners;  // lower-left, lower-right, upper-right, upper-left of the picture
    Color4B color;
    bool additive = false;
};

// scale: the skeleton's data scale. Attachments whose region the atlas lacks are left out.
std::vector<SetupQuad> setupPoseQuads(const SkeletonFiles& files, float scale);

}  // namespace eng
