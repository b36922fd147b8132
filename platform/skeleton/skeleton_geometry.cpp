/*
 * Turns a pose into a flat list of pieces: pictures with their points and atlas page pixels, and
 * markers that open and close clips. Slots are walked in draw order; a region becomes a quad,
 * while meshes and clipping polygons have their vertices placed by one or several bones. The
 * output vector is meant to be passed in again: pieces are overwritten in place and the surplus is
 * cut off at the end, so their buffers can be reused. At most one clip is open at a time, and each
 * start is followed by an end.
 */
#include "platform/skeleton/skeleton_geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/skeleton/polygon_triangles.h"

namespace eng {
namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;

// The slot's share is clamped to 0..1 first, so an animated value such as 1.2 cannot overflow the
// byte. A share of 0.5 on 200 gives 100.
uint8_t channel(float slot, uint8_t attachment) {
    return static_cast<uint8_t>(std::lround(std::clamp(slot, 0.0f, 1.0f) * attachment));
}

// The vertices of a mesh or polygon in the skeleton, moved by their deform offsets.
void placeVertices(const VertexData& v, const BonePose& slotBone, const std::vector<BonePose>& bones,
                   const std::vector<float>& deform, float scale, std::vector<Vec2>& out) {
    out.resize(static_cast<size_t>(v.count));
    // Offsets are used only when their count fits this mesh exactly. An empty or mismatched list
    // leaves the vertices undeformed and is never indexed.
    const bool deformed = deform.size() == v.deformLength();
    if (!v.weighted()) {
        for (size_t i = 0; i < out.size(); ++i) {
            Vec2 p{v.values[i * 2], v.values[i * 2 + 1]};
            if (deformed) p.x += deform[i * 2], p.y += deform[i * 2 + 1];
            out[i] = slotBone.apply(p) * scale;
        }
        return;
    }
    // Two cursors run on across vertices. b steps through counts and bone indexes mixed together,
    // influence through the x, y, weight triples. Bones 2, 0, 3, 1, 3 mean that bones 0 and 3 move
    // the first vertex and bone 3 the second: three influences, so nine values and six deform
    // floats.
    size_t b = 0, influence = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const int count = v.bones[b++];
        Vec2 sum;
        for (int k = 0; k < count; ++k, ++influence) {
            const BonePose& bone = bones[static_cast<size_t>(v.bones[b++])];
            Vec2 p{v.values[influence * 3], v.values[influence * 3 + 1]};
            if (deformed) p.x += deform[influence * 2], p.y += deform[influence * 2 + 1];
            // Each influence has its own position in its bone's space. Weights are used as they
            // stand, so they must add up to 1 for the vertex to land between its bones.
            sum = sum + bone.apply(p) * v.values[influence * 3 + 2];
        }
        out[i] = sum * scale;
    }
}

// The region's original width and height must be above zero, since both are divided by;
// skeletonGeometry checks this before calling.
void regionPiece(const AttachmentData& att, const AtlasRegion& region, const BonePose& bone, float scale,
                 PosedPiece& q) {
    // The picture inside the attachment's rectangle, trimmed edges put back.
    const float sx = att.width / static_cast<float>(region.originalWidth) * att.scaleX;
    const float sy = att.height / static_cast<float>(region.originalHeight) * att.scaleY;
    // With attachment width 100, scale 1, original width 50, offset 5 and trimmed width 40, sx is
    // 2, so left is -50 + 10 = -40 and right is -40 + 80 = 40.
    const float left = -att.width * 0.5f * att.scaleX + region.offsetX * sx;
    const float bottom = -att.height * 0.5f * att.scaleY + region.offsetY * sy;
    const float right = left + static_cast<float>(region.width) * sx;
    const float top = bottom + static_cast<float>(region.height) * sy;
    const float r = att.rotation * kDegToRad;
    const float cosR = std::cos(r), sinR = std::sin(r);
    const Vec2 local[4] = {{left, bottom}, {right, bottom}, {right, top}, {left, top}};
    const auto w = static_cast<float>(region.width), h = static_cast<float>(region.height);
    const Vec2 picture[4] = {{0, h}, {w, h}, {w, 0}, {0, 0}};  // the same corners from the picture's top left
    q.points.resize(4);
    q.pagePixels.resize(4);
    q.triangles.clear();
    for (size_t k = 0; k < 4; ++k) {
        // Rotation comes before the attachment's offset, so the picture turns about its own
        // centre; the bone and then the data scale follow.
        const Vec2 turned{local[k].x * cosR - local[k].y * sinR + att.x, local[k].x * sinR + local[k].y * cosR + att.y};
        q.points[k] = bone.apply(turned) * scale;
        q.pagePixels[k] = pagePixel(region, picture[k]);
    }
}

// Mesh coordinates run over the whole picture, trimmed edges included, v down.
void meshPagePixels(const AttachmentData& att, const AtlasRegion& region, std::vector<Vec2>& out) {
    const auto ow = static_cast<float>(region.originalWidth), oh = static_cast<float>(region.originalHeight);
    // offsetY counts from the bottom edge: original height 100, offset 10 and trimmed height 70
    // leave 20 above.
    const float top = oh - region.offsetY - static_cast<float>(region.height);  // trimmed off above the picture
    out.resize(att.uvs.size() / 2);
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = pagePixel(region, {att.uvs[i * 2] * ow - region.offsetX, att.uvs[i * 2 + 1] * oh - top});
}

}  // namespace

// regionOf runs parallel to data.attachments, and the pose must belong to the same data, because
// slots, bones and deforms are matched by index.
void skeletonGeometry(const SkeletonData& data, const std::vector<const AtlasRegion*>& regionOf,
                      const SkeletonPose& pose, float scale, std::vector<PosedPiece>& out) {
    size_t used = 0;
    // Resets only the region and the blend; the other fields may hold values from an earlier pose,
    // so a reader must look at kind first. A later call may grow the vector, which invalidates the
    // reference returned before.
    auto next = [&]() -> PosedPiece& {
        if (used == out.size()) out.emplace_back();
        PosedPiece& p = out[used++];
        p.region = nullptr;
        p.additive = false;
        return p;
    };
    int clipEnd = -1;  // the slot whose drawing ends the open clip
    for (const int s : pose.drawOrder) {
        const auto slotIndex = static_cast<size_t>(s);
        const SlotPose& slot = pose.slots[slotIndex];
        const SlotData& slotData = data.slots[slotIndex];
        if (slot.attachment >= 0) {
            const auto index = static_cast<size_t>(slot.attachment);
            const AttachmentData& att = data.attachments[index];
            const BonePose& bone = pose.bones[static_cast<size_t>(slotData.bone)];
            // Looked up for regions too, so deformSource must be a valid index for each attachment
            // shown. A linked mesh gets the offsets of the mesh it follows.
            const std::vector<float>& deform = pose.deforms[static_cast<size_t>(att.deformSource)];
            const AtlasRegion* region = regionOf[index];
            if (att.kind == AttachmentKind::Clipping) {
                if (clipEnd >= 0) next().kind = PosedPiece::Kind::ClipEnd;  // one clip at a time
                PosedPiece& clip = next();
                clip.kind = PosedPiece::Kind::ClipStart;
                placeVertices(att.vertices, bone, pose.bones, deform, scale, clip.points);
                // Cut from the posed points, so the triangles are worked out anew for each pose as
                // the polygon changes shape.
                clip.triangles = polygonTriangles(clip.points);
                // Without an end slot this takes the slot count, an index no slot has, so the clip
                // stays open until the loop is over.
                clipEnd = att.endSlot >= 0 ? att.endSlot : static_cast<int>(data.slots.size());
            } else if (region && region->originalWidth > 0 && region->originalHeight > 0) {
                PosedPiece& q = next();
                q.kind = PosedPiece::Kind::Picture;
                q.region = region;
                q.additive = slotData.additive;
                q.color = {channel(slot.r, att.color.r), channel(slot.g, att.color.g), channel(slot.b, att.color.b),
                           channel(slot.a, att.color.a)};
                if (att.kind == AttachmentKind::Region) {
                    regionPiece(att, *region, bone, scale, q);
                } else {
                    placeVertices(att.vertices, bone, pose.bones, deform, scale, q.points);
                    meshPagePixels(att, *region, q.pagePixels);
                    q.triangles = att.triangles;
                }
            }
        }
        // Tested after the slot's own piece, so the end slot is still clipped, and outside the
        // attachment check, so an empty end slot closes the clip as well.
        if (clipEnd >= 0 && s == clipEnd) {
            next().kind = PosedPiece::Kind::ClipEnd;
            clipEnd = -1;
        }
    }
    // Also closes a clip whose end slot was drawn before the clip began.
    if (clipEnd >= 0) next().kind = PosedPiece::Kind::ClipEnd;
    out.resize(used);
}

// Clipping polygons do not count, and a clipped picture counts at its full size.
Rect piecesBounds(const std::vector<PosedPiece>& pieces) {
    bool any = false;
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    for (const PosedPiece& p : pieces) {
        if (p.kind != PosedPiece::Kind::Picture) continue;
        for (const Vec2& v : p.points) {
            // The first point seeds the box. Starting from the zeros would stretch it to the
            // origin for a skeleton that lies away from it.
            if (!any) {
                minX = maxX = v.x, minY = maxY = v.y;
                any = true;
            }
            minX = std::min(minX, v.x), maxX = std::max(maxX, v.x);
            minY = std::min(minY, v.y), maxY = std::max(maxY, v.y);
        }
    }
    return any ? Rect(minX, minY, maxX - minX, maxY - minY) : Rect();
}

}  // namespace eng
