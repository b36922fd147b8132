/*
 * Small value types, copied freely and holding no shared state, for placing and testing 2D shapes.
 * Vec2 and Size make up a Rect, whose edges are computed from origin and size at each call.
 * AffineTransform moves points with apply, chains parent and child placements with concat, and
 * goes back with inverse. applyToRect builds on apply and returns an upright Rect again, so its
 * result can go straight into the Rect tests.
 */
#pragma once
// Plain value types for the 2D engine: points, sizes, rectangles, colours and
// the affine transform nodes are placed with.

#include <cmath>
#include <cstdint>

namespace eng {

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vec2() = default;
    constexpr Vec2(float px, float py) : x(px), y(py) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
    Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
    // Exact float comparison, here and in the other types: values that differ only by rounding are
    // unequal.
    constexpr bool operator==(const Vec2&) const = default;

    float length() const { return std::sqrt(x * x + y * y); }
    float distance(Vec2 o) const { return (*this - o).length(); }
};

struct Vec3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    constexpr bool operator==(const Vec3&) const = default;
};

struct Size {
    float width = 0.0f;
    float height = 0.0f;

    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}
    constexpr bool operator==(const Size&) const = default;
    constexpr Size operator*(float s) const { return {width * s, height * s}; }
};

// Edges count as inside for every test below.
struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr Rect(Vec2 o, Size s) : origin(o), size(s) {}
    constexpr bool operator==(const Rect&) const = default;

    constexpr float minX() const { return origin.x; }
    constexpr float maxX() const { return origin.x + size.width; }
    constexpr float minY() const { return origin.y; }
    constexpr float maxY() const { return origin.y + size.height; }
    constexpr float midX() const { return origin.x + size.width * 0.5f; }
    constexpr float midY() const { return origin.y + size.height * 0.5f; }
    // A rectangle with no area (a zero scale flattened it) holds nothing.
    constexpr bool isEmpty() const { return size.width <= 0.0f || size.height <= 0.0f; }

    constexpr bool containsPoint(Vec2 p) const {
        return !isEmpty() && p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY();
    }
    // Rectangles that merely touch do intersect: spans 0..10 and 10..20 meet at 10. An empty one
    // intersects nothing, even when it lies inside the other.
    constexpr bool intersectsRect(const Rect& o) const {
        return !isEmpty() && !o.isEmpty() && minX() <= o.maxX() && o.minX() <= maxX() &&
               minY() <= o.maxY() && o.minY() <= maxY();
    }
    bool intersectsCircle(Vec2 centre, float radius) const {
        if (isEmpty()) return false;
        // Clamping the centre to the rectangle gives its nearest point, or the centre itself when
        // that is inside. For a 0..10 square and centre (13, 14) this is (10, 10), so the squared
        // distance is 9 + 16 = 25 and a radius of 5 just touches.
        const float cx = std::fmax(minX(), std::fmin(centre.x, maxX()));
        const float cy = std::fmax(minY(), std::fmin(centre.y, maxY()));
        const float dx = centre.x - cx;
        const float dy = centre.y - cy;
        return dx * dx + dy * dy <= radius * radius;
    }
};

// The default is opaque white in all the colour types, not black.
struct Color3B {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    constexpr bool operator==(const Color3B&) const = default;

    static constexpr Color3B white() { return {255, 255, 255}; }
    static constexpr Color3B black() { return {0, 0, 0}; }
};

struct Color4B {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    uint8_t a = 255;
    constexpr bool operator==(const Color4B&) const = default;
};

// Channels are plain floats with 1.0 as full; nothing here clamps them.
struct Color4F {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;
    constexpr bool operator==(const Color4F&) const = default;
};

// Maps (x, y) to (a*x + c*y + tx, b*x + d*y + ty).
struct AffineTransform {
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f, tx = 0.0f, ty = 0.0f;

    static constexpr AffineTransform identity() { return {}; }

    constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    // (this ∘ inner): applies inner first, then this.
    constexpr AffineTransform concat(const AffineTransform& inner) const {
        // Order matters. With this scaling by 2 and inner moving x by 5, tx becomes 10, so x = 1
        // goes to 12; the other way round it would go to 7.
        return {a * inner.a + c * inner.b,   b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,   b * inner.c + d * inner.d,
                a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }

    AffineTransform inverse() const {
        const float det = a * d - b * c;
        // A transform that flattens the plane has no inverse. The all-zero result sends every
        // point to (0, 0), so a caller that must tell this case apart has to check for it.
        if (det == 0.0f) return {0, 0, 0, 0, 0, 0};
        const float inv = 1.0f / det;
        // Undoes the move as well as the matrix: for scale 2 and tx 10, a becomes 0.5 and tx
        // becomes -5, so 18 maps back to 4.
        return {d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
    }

    Rect applyToRect(const Rect& r) const;
};

// Returns the upright box around the four moved corners, which is larger than the shape itself
// when the turn is not a multiple of 90 degrees. A quarter turn (a 0, b 1, c -1, d 0) takes (0, 0,
// 4, 2) to (-2, 0, 2, 4). Mirroring never yields a negative size, because the minimum and maximum
// are found afresh.
inline Rect AffineTransform::applyToRect(const Rect& r) const {
    const Vec2 p[4] = {apply({r.minX(), r.minY()}), apply({r.maxX(), r.minY()}),
                       apply({r.minX(), r.maxY()}), apply({r.maxX(), r.maxY()})};
    // Starting from a real corner rather than zero keeps the origin out of the box unless the
    // shape reaches it.
    float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
    for (const Vec2& q : p) {
        minX = std::fmin(minX, q.x);
        maxX = std::fmax(maxX, q.x);
        minY = std::fmin(minY, q.y);
        maxY = std::fmax(maxY, q.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace eng
