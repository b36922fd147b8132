#pragma once
// What a node's drawer gets: the node's window transform and displayed
// look, the quad batch, GL textures, and the means to draw a subtree or to
// clip one through the stencil buffer.

#include <functional>

#include "platform/base/geometry.h"
#include "platform/render/gl_texture_cache.h"
#include "platform/render/glyph_atlas.h"
#include "platform/render/quad_batch.h"

namespace eng {

class Node;

enum class ClipSense { Inside, Outside };

class DrawContext {
public:
    using SubtreeVisitor = std::function<void(const Node& node, const AffineTransform& parentToWindow)>;
    DrawContext(QuadBatch& batch, GLTextureCache& textures, GlyphAtlas& glyphs, SubtreeVisitor visitor)
        : batch_(batch), textures_(textures), glyphs_(glyphs), visitor_(std::move(visitor)) {}

    QuadBatch& batch() { return batch_; }
    GLTextureCache& textures() { return textures_; }
    GlyphAtlas& glyphs() { return glyphs_; }

    // The node being drawn: its node-to-window transform and displayed look.
    const AffineTransform& world() const { return world_; }
    uint8_t opacity() const { return opacity_; }
    Color3B color() const { return color_; }
    void setCurrent(const AffineTransform& world, Color3B color, uint8_t opacity) {
        world_ = world;
        color_ = color;
        opacity_ = opacity;
    }

    // A rectangle in the node's space, one colour per corner (bottom left,
    // bottom right, top right, top left), optionally textured.
    void addRect(Rect local, const Color4B (&corners)[4], GLuint texture = 0, const Vec2 (*uv)[4] = nullptr,
                 BlendMode blend = BlendMode::Normal);
    void addRect(Rect local, Color4B color) {
        const Color4B corners[4] = {color, color, color, color};
        addRect(local, corners);
    }
    // A quad given by its window corners (bottom left, bottom right, top right, top left).
    void addWindowQuad(const Vec2 (&corners)[4], const Vec2 (&uv)[4], Color4B color, GLuint texture,
                       BlendMode blend = BlendMode::Normal);

    // Draws a node as a child of a node whose window transform is given.
    void visit(const Node& node, const AffineTransform& parentToWindow) { visitor_(node, parentToWindow); }

    // Draws content only where the stencil drew (Inside) or did not (Outside).
    // Stencil fragments with alpha at or below the threshold are not counted;
    // a threshold of 1 or more counts the whole stencil. Clips nest.
    void clip(const std::function<void()>& drawStencil, ClipSense sense, float alphaThreshold,
              const std::function<void()>& drawContent);

private:
    QuadBatch& batch_;
    GLTextureCache& textures_;
    GlyphAtlas& glyphs_;
    SubtreeVisitor visitor_;
    AffineTransform world_;
    Color3B color_;
    uint8_t opacity_ = 255;
    int clipDepth_ = 0;
};

// Colour times displayed tint and opacity.
Color4B tinted(Color4B colour, Color3B tint, uint8_t opacity);

}  // namespace eng
