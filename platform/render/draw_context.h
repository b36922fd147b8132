#pragma once
// The renderer's canvas: the quads of the nodes go into the quad batch,
// textures and glyphs become GL textures, clips use the stencil buffer.

#include <functional>

#include "platform/base/geometry.h"
#include "platform/render/gl_texture_cache.h"
#include "platform/render/glyph_atlas.h"
#include "platform/render/quad_batch.h"
#include "platform/scene/canvas.h"

namespace eng {

class DrawContext final : public Canvas {
public:
    DrawContext(QuadBatch& batch, GLTextureCache& textures, GlyphAtlas& glyphs)
        : batch_(batch), textures_(textures), glyphs_(glyphs) {}

    const AffineTransform& world() const override { return current_.world; }
    Color3B color() const override { return current_.color; }
    uint8_t opacity() const override { return current_.opacity; }
    // Drawing outside any node (the fade): the look that the next quads take.
    void setCurrent(const AffineTransform& world, Color3B color, uint8_t opacity) { current_ = {world, color, opacity}; }

    using Canvas::addRect;
    void addRect(Rect local, const Color4B (&corners)[4], const Texture2D* texture, const Vec2 (*uv)[4],
                 BlendMode blend) override;
    void addWindowQuad(const Vec2 (&corners)[4], const Vec2 (&uv)[4], Color4B color, const Texture2D* texture,
                       BlendMode blend) override;
    void addWindowTriangles(const Vec2* corners, const Vec2* uv, const uint16_t* indices, size_t indexCount, Color4B color,
                            const Texture2D* texture, BlendMode blend) override;
    void addGlyph(const GlyphBitmap& bitmap, Rect local, Color4B color) override;

    void visit(const Node& node, const AffineTransform& parentToWindow) override;
    void drawNodeAndChildren(const Node& node) override;

    void clip(const std::function<void()>& drawStencil, ClipSense sense, float alphaThreshold,
              const std::function<void()>& drawContent) override;

private:
    struct Look {
        AffineTransform world;
        Color3B color;
        uint8_t opacity = 255;
    };
    // 0 (the batch's white) for no texture or one without pixels.
    GLuint glTexture(const Texture2D* texture);

    QuadBatch& batch_;
    GLTextureCache& textures_;
    GlyphAtlas& glyphs_;
    Look current_;
    int clipDepth_ = 0;
};

}  // namespace eng
