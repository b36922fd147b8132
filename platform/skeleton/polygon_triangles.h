#pragma once
// A simple polygon (convex or not, either winding) cut into triangles, for
// drawing a clipping polygon into the stencil.

#include <cstdint>
#include <vector>

#include "platform/base/geometry.h"

namespace eng {

// Three indexes per triangle; empty for fewer than three points or a polygon
// that crosses itself too badly to cut.
std::vector<uint16_t> polygonTriangles(const std::vector<Vec2>& points);

}  // namespace eng
