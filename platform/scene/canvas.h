#pragma once
// What nodes draw themselves on, with the renderer behind it: rectangles in
// the drawing node's own space (plain or from a texture, one colour per
// corner), quads given in window points, glyph bitmaps, stencil clips, and
// the drawing of subtrees. While a node draws, the canvas holds that node's
// window transform and its displayed colour and opacity.

#include <cstddef>
#include <cstdint>
#include <functional>

#include "platform/base/geometry.h"

namespace eng {

class Node;
class Texture2D;
struct GlyphBitmap;

// Premultiplied: for pictures whose colours are already multiplied by their
// alpha; the colour given with them must be premultiplied too.
enum class BlendMode { Normal, Additive, Premultiplied, PremultipliedAdditive };
enum class ClipSense { Inside, Outside };

class Canvas {
public:
    virtual ~Canvas() = default;

    // The node being drawn: its node-to-window transform and displayed look.
    virtual const AffineTransform& world() const = 0;
    virtual Color3B color() const = 0;
    virtual uint8_t opacity() const = 0;

    // A rectangle in the node's space, one colour per corner (bottom left,
    // bottom right, top right, top left). Without a texture it is plain;
    // without coordinates it takes the whole texture.
    virtual void addRect(Rect local, const Color4B (&corners)[4], const Texture2D* texture, const Vec2 (*uv)[4],
                         BlendMode blend) = 0;
    void addRect(Rect local, const Color4B (&corners)[4]) { addRect(local, corners, nullptr, nullptr, BlendMode::Normal); }
    void addRect(Rect local, Color4B color) {
        const Color4B corners[4] = {color, color, color, color};
        addRect(local, corners);
    }
    // A quad given by its window corners (bottom left, bottom right, top right, top left).
    virtual void addWindowQuad(const Vec2 (&corners)[4], const Vec2 (&uv)[4], Color4B color, const Texture2D* texture,
                               BlendMode blend) = 0;
    // Triangles given by window corners and three indexes each (meshes).
    virtual void addWindowTriangles(const Vec2* corners, const Vec2* uv, const uint16_t* indices, size_t indexCount,
                                    Color4B color, const Texture2D* texture, BlendMode blend) = 0;
    // A glyph's coverage in one colour over a rectangle of the node's space.
    virtual void addGlyph(const GlyphBitmap& bitmap, Rect local, Color4B color) = 0;

    // Draws a node and its subtree as a child of a node whose window transform is given.
    virtual void visit(const Node& node, const AffineTransform& parentToWindow) = 0;
    // Draws the node being visited: children below zero, its own look, the other children.
    virtual void drawNodeAndChildren(const Node& node) = 0;

    // Draws content only where the stencil drew (Inside) or did not (Outside).
    // Stencil fragments with alpha at or below the threshold are not counted;
    // a threshold of 1 or more counts the whole stencil. Clips nest.
    virtual void clip(const std::function<void()>& drawStencil, ClipSense sense, float alphaThreshold,
                      const std::function<void()>& drawContent) = 0;
};

// Colour times displayed tint and opacity.
Color4B tinted(Color4B colour, Color3B tint, uint8_t opacity);

}  // namespace eng
