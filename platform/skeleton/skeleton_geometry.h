#pragma once
// A pose as the renderer draws it, slot by slot in draw order: each region
// attachment as a quad, each mesh as its triangles, each with its points on
// the atlas page; and the clipping polygons, each opening a clip that the
// pieces after it stay inside until its end slot. Points are in the skeleton
// node's space with the data scale applied.

#include <cstdint>
#include <vector>

#include "platform/base/geometry.h"
#include "platform/skeleton/atlas.h"
#include "platform/skeleton/skeleton_pose.h"

namespace eng {

struct PosedPiece {
    enum class Kind : uint8_t { Picture, ClipStart, ClipEnd };
    Kind kind = Kind::Picture;
    const AtlasRegion* region = nullptr;
    // A region's corners (lower left, lower right, upper right, upper left of
    // the picture), a mesh's vertices, or a clipping polygon.
    std::vector<Vec2> points;
    std::vector<Vec2> pagePixels;     // per point, on the region's page (pictures)
    std::vector<uint16_t> triangles;  // meshes and clips; empty for a quad
    Color4B color;
    bool additive = false;
};

// regionOf: per attachment its atlas region (null: not in the atlas, left out).
void skeletonGeometry(const SkeletonData& data, const std::vector<const AtlasRegion*>& regionOf,
                      const SkeletonPose& pose, float scale, std::vector<PosedPiece>& out);

// The box around every picture's points; empty when nothing is drawn.
Rect piecesBounds(const std::vector<PosedPiece>& pieces);

}  // namespace eng
