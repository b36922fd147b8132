/*
 * Cuts a polygon into triangles by clipping ears: the signed area fixes the walking direction,
 * then corners whose triangle holds no other remaining point are cut off until three are left. The
 * result holds indexes into the caller's points, not coordinates.
 */
#include "platform/skeleton/polygon_triangles.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace eng {
namespace {

float cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Expects a, b, c anticlockwise. The border counts as inside, so a point merely touching the
// triangle also blocks the cut.
bool inside(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return cross(a, b, p) >= 0.0f && cross(b, c, p) >= 0.0f && cross(c, a, p) >= 0.0f;
}

}  // namespace

std::vector<uint16_t> polygonTriangles(const std::vector<Vec2>& points) {
    std::vector<uint16_t> out;
    const size_t n = points.size();
    if (n < 3 || n > 65535) return out;
    float area = 0.0f;
    for (size_t i = 0; i < n; ++i) {
        const Vec2 a = points[i], b = points[(i + 1) % n];
        area += a.x * b.y - b.x * a.y;
    }
    // Ears are cut going anticlockwise.
    std::vector<uint16_t> left(n);
    std::iota(left.begin(), left.end(), uint16_t{0});
    // A clockwise square (0,0), (0,1), (1,1), (1,0) sums to -2 and is reversed here; without that
    // its corners would turn negative and none would pass as an ear.
    if (area < 0.0f) std::reverse(left.begin(), left.end());
    size_t misses = 0;
    // Misses count corners refused since the last cut; more of them than corners left means a
    // whole round found no ear, which ends the loop.
    for (size_t i = 0; left.size() > 3 && misses <= left.size();) {
        const size_t count = left.size();
        const uint16_t ia = left[(i + count - 1) % count], ib = left[i % count], ic = left[(i + 1) % count];
        const Vec2 a = points[ia], b = points[ib], c = points[ic];
        const float turn = cross(a, b, c);
        if (std::abs(turn) <= 1e-9f) {  // a point on a straight edge: nothing to cut
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(i % count));
            if (i >= left.size()) i = 0;
            continue;
        }
        bool ear = turn > 0.0f;
        for (size_t k = 0; ear && k < count; ++k) {
            const uint16_t j = left[k];
            if (j != ia && j != ib && j != ic && inside(points[j], a, b, c)) ear = false;
        }
        if (ear) {
            out.insert(out.end(), {ia, ib, ic});
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(i % count));
            misses = 0;
        } else {
            ++i;
            ++misses;
        }
        if (i >= left.size()) i = 0;
    }
    // More than three left means the cutting got stuck, so the partial result is dropped too.
    if (left.size() == 3) out.insert(out.end(), {left[0], left[1], left[2]});
    else out.clear();
    return out;
}

}  // namespace eng
