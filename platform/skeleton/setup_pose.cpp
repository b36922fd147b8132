/*
 * Turns a loaded skeleton's setup pose into coloured quads ready to draw. Bone transforms are
 * first worked out from the root outwards; each slot then finds its attachment, the atlas region
 * behind it and the bone that carries it. Corners go from the attachment's rectangle through its
 * own rotation and offset, then the bone, and last the data scale. The quads point into the atlas
 * of the files passed in, so those must outlive them.
 */
#include "platform/skeleton/setup_pose.h"

#include <cmath>
#include <numbers>

namespace eng {
namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;

// (x, y) → (a x + b y + worldX, c x + d y + worldY), y up, angles anticlockwise.
struct BoneWorld {
    float a = 1, b = 0, c = 0, d = 1, worldX = 0, worldY = 0;
    Vec2 apply(Vec2 p) const { return {a * p.x + b * p.y + worldX, c * p.x + d * p.y + worldY}; }
};

// Each parent must stand before its children in the bone list, because a child reads its parent's
// finished entry from the same output array.
std::vector<BoneWorld> boneWorlds(const SkeletonData& data) {
    std::vector<BoneWorld> out(data.bones.size());
    for (size_t i = 0; i < data.bones.size(); ++i) {
        const BoneData& bone = data.bones[i];
        const float rx = (bone.rotation + bone.shearX) * kDegToRad;
        // The y axis has its own angle, 90 degrees ahead of x, so shear can tilt either axis
        // alone. With rotation 90 and scale 1 the columns become (0, 1) and (-1, 0).
        const float ry = (bone.rotation + 90.0f + bone.shearY) * kDegToRad;
        const float la = std::cos(rx) * bone.scaleX, lb = std::cos(ry) * bone.scaleY;
        const float lc = std::sin(rx) * bone.scaleX, ld = std::sin(ry) * bone.scaleY;
        BoneWorld& w = out[i];
        if (bone.parent < 0) {
            w = {la, lb, lc, ld, bone.x, bone.y};
            continue;
        }
        const BoneWorld& p = out[static_cast<size_t>(bone.parent)];
        w.worldX = p.a * bone.x + p.b * bone.y + p.worldX;
        w.worldY = p.c * bone.x + p.d * bone.y + p.worldY;
        w.a = p.a * la + p.b * lc;
        w.b = p.a * lb + p.b * ld;
        w.c = p.c * la + p.d * lc;
        w.d = p.c * lb + p.d * ld;
    }
    return out;
}

}  // namespace

std::vector<SetupQuad> setupPoseQuads(const SkeletonFiles& files, float scale) {
    const SkeletonData& data = files.data;
    const std::vector<BoneWorld> bones = boneWorlds(data);
    std::vector<SetupQuad> out;
    for (size_t s = 0; s < data.slots.size(); ++s) {
        const SlotData& slot = data.slots[s];
        if (slot.attachment.empty()) continue;
        const RegionAttachmentData* att = data.findRegion(static_cast<int>(s), slot.attachment);
        if (!att) continue;
        const AtlasRegion* region = files.atlas.findRegion(att->path);
        if (!region || region->originalWidth <= 0 || region->originalHeight <= 0) continue;

        // The picture inside the attachment's rectangle, trimmed edges put back.
        const float sx = att->width / static_cast<float>(region->originalWidth) * att->scaleX;
        const float sy = att->height / static_cast<float>(region->originalHeight) * att->scaleY;
        // For a 100 pixel original drawn 50 wide at scale 1, sx is 0.5. A region 80 wide with
        // offsetX 10 then runs from -25 + 5 = -20 to 20, leaving the trimmed edges as empty space.
        const float left = -att->width * 0.5f * att->scaleX + region->offsetX * sx;
        const float bottom = -att->height * 0.5f * att->scaleY + region->offsetY * sy;
        const float right = left + static_cast<float>(region->width) * sx;
        const float top = bottom + static_cast<float>(region->height) * sy;
        const float r = att->rotation * kDegToRad;
        const float cosR = std::cos(r), sinR = std::sin(r);
        const Vec2 local[4] = {{left, bottom}, {right, bottom}, {right, top}, {left, top}};

        SetupQuad q;
        q.region = region;
        q.additive = slot.additive;
        // The product is worked out as int and rounded down: 128 over 128 gives 64, and 255 leaves
        // the other factor unchanged.
        q.color = {static_cast<uint8_t>(slot.color.r * att->color.r / 255), static_cast<uint8_t>(slot.color.g * att->color.g / 255),
                   static_cast<uint8_t>(slot.color.b * att->color.b / 255), static_cast<uint8_t>(slot.color.a * att->color.a / 255)};
        const BoneWorld& bone = bones[static_cast<size_t>(slot.bone)];
        for (size_t k = 0; k < 4; ++k) {
            const Vec2 turned{local[k].x * cosR - local[k].y * sinR + att->x, local[k].x * sinR + local[k].y * cosR + att->y};
            // Scaling after the bone transform scales bone positions along with the picture, so
            // the whole skeleton grows about the node's origin.
            q.corners[k] = bone.apply(turned) * scale;
        }
        out.push_back(q);
    }
    return out;
}

}  // namespace eng
