#pragma once
// A skeleton's pose at one moment: each bone's local transform as the
// animations leave it and the world transform worked out from it (through
// each bone's inheritance mode, then the IK constraints), and each slot's
// attachment, colour and mesh deformation, and the draw order. Worked out
// from the setup pose each time, so no animation leaves anything behind.

#include <vector>

#include "platform/base/geometry.h"
#include "platform/skeleton/skeleton_data.h"

namespace eng {

struct BonePose {
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, shearX = 0, shearY = 0;
    // (x, y) in the bone → (a x + b y + worldX, c x + d y + worldY) in the skeleton, y up.
    float a = 1, b = 0, c = 0, d = 1, worldX = 0, worldY = 0;
    Vec2 apply(Vec2 p) const { return {a * p.x + b * p.y + worldX, c * p.x + d * p.y + worldY}; }
};

struct SlotPose {
    int attachment = -1;  // into SkeletonData::attachments; -1 shows nothing
    float r = 1, g = 1, b = 1, a = 1;
};

struct IkPose {
    float mix = 1;
    bool bendPositive = true;
};

class SkeletonPose {
public:
    void setToSetup(const SkeletonData& data);
    // The animation's timelines at `time`, over what the pose holds (the
    // timelines it lacks leave their values alone).
    void apply(const SkeletonData& data, const AnimationData& animation, float time);
    // The world transforms from the local ones, constraints included.
    void updateWorld(const SkeletonData& data);

    std::vector<BonePose> bones;
    std::vector<SlotPose> slots;
    std::vector<int> drawOrder;                // slot indexes, back to front
    std::vector<IkPose> ik;
    std::vector<std::vector<float>> deforms;  // per attachment: vertex offsets, empty for none

private:
    void boneWorld(const SkeletonData& data, size_t index);
    void solve(const SkeletonData& data, const IkConstraintData& constraint, const IkPose& pose);
};

}  // namespace eng
