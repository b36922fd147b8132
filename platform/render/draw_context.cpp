/*
 * Turns the node tree into textured quads in window space and hands them to the batch. A visit
 * sets the current look (transform, colour, opacity) for one node and puts the outer one back, and
 * the add methods read the transform from it unless they are given window corners. Quads wait in
 * the batch, so clip flushes it before each change of stencil state; otherwise quads queued
 * earlier would be drawn under the wrong state.
 */
#include "platform/render/draw_context.h"

#include <GLES2/gl2.h>

#include "platform/label/glyph_set.h"
#include "platform/scene/node.h"
#include "platform/texture/texture.h"

namespace eng {

GLuint DrawContext::glTexture(const Texture2D* texture) {
    if (!texture || !texture->hasPixels()) return 0;
    // A texture can report pixels while holding none in memory; the null pointer still lets the
    // cache find a texture already made for this generation.
    const uint8_t* rgba = texture->getPixels().empty() ? nullptr : texture->getPixels().data();
    return textures_.textureFor(texture, texture->getGeneration(), {texture->getPixelsWide(), texture->getPixelsHigh(), rgba});
}

void DrawContext::addRect(Rect local, const Color4B (&colors)[4], const Texture2D* texture, const Vec2 (*uv)[4],
                          BlendMode blend) {
    Vec2 corners[4];
    // The batch knows nothing of nodes, so the rectangle is moved to the window here, corner by
    // corner, which keeps rotation and skew.
    transformedCorners(current_.world, local, corners);
    static constexpr Vec2 kWholeTexture[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const Vec2(&coords)[4] = uv ? *uv : kWholeTexture;
    QuadVertex quad[4];
    for (int i = 0; i < 4; ++i) {
        quad[i] = {corners[i].x, corners[i].y, coords[i].x, coords[i].y, colors[i].r, colors[i].g, colors[i].b, colors[i].a};
    }
    batch_.add(glTexture(texture), blend, quad);
}

// The corners are already in window space, so the current transform is not applied.
void DrawContext::addWindowQuad(const Vec2 (&corners)[4], const Vec2 (&uv)[4], Color4B c, const Texture2D* texture,
                                BlendMode blend) {
    QuadVertex quad[4];
    for (int i = 0; i < 4; ++i) quad[i] = {corners[i].x, corners[i].y, uv[i].x, uv[i].y, c.r, c.g, c.b, c.a};
    batch_.add(glTexture(texture), blend, quad);
}

void DrawContext::addWindowTriangles(const Vec2* corners, const Vec2* uv, const uint16_t* indices, size_t indexCount,
                                     Color4B c, const Texture2D* texture, BlendMode blend) {
    const GLuint gl = glTexture(texture);
    // The batch draws quads: a triangle is one whose last corner repeats.
    for (size_t t = 0; t + 2 < indexCount; t += 3) {
        QuadVertex quad[4];
        for (int k = 0; k < 4; ++k) {
            // Indices 5, 6, 7 give corners 5, 6, 7, 7; the second half of the quad has no area.
            // One or two indices left over at the end draw nothing.
            const uint16_t i = indices[t + static_cast<size_t>(k < 3 ? k : 2)];
            quad[k] = {corners[i].x, corners[i].y, uv[i].x, uv[i].y, c.r, c.g, c.b, c.a};
        }
        batch_.add(gl, blend, quad);
    }
}

void DrawContext::addGlyph(const GlyphBitmap& bitmap, Rect local, Color4B color) {
    GlyphAtlas::Slot slot;
    // A full atlas starts over: what was drawn from it goes out first.
    if (!glyphs_.slotFor(bitmap, slot, [this] { batch_.flush(); })) return;
    Vec2 corners[4];
    transformedCorners(current_.world, local, corners);
    QuadVertex quad[4];
    for (int i = 0; i < 4; ++i) {
        // The slot's coordinates start at the bottom left and go anticlockwise, so they pair with
        // the corners index by index.
        quad[i] = {corners[i].x, corners[i].y, slot.uv[i].x, slot.uv[i].y, color.r, color.g, color.b, color.a};
    }
    batch_.add(slot.texture, BlendMode::Normal, quad);
}

void DrawContext::visit(const Node& node, const AffineTransform& parentToWindow) {
    if (!node.isVisible()) return;
    // Kept on the stack, so nested visits unwind in order.
    const Look outer = current_;
    current_ = {parentToWindow.concat(node.nodeToParentTransform()), node.getDisplayedColor(), node.getDisplayedOpacity()};
    node.drawSubtree(*this);
    current_ = outer;
}

void DrawContext::drawNodeAndChildren(const Node& node) {
    // Each visit puts the look back, so it stays the node's own throughout.
    const AffineTransform world = current_.world;
    // Must come sorted by z order, since the first loop stops at the first child not below zero.
    // For orders -2, -1, 0, 3 two children are drawn, then the node, then the other two.
    const std::vector<Node*>& children = node.childrenInDrawOrder();
    size_t i = 0;
    // Children below zero go under the node's own look.
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) visit(*children[i], world);
    node.draw(*this);
    for (; i < children.size(); ++i) visit(*children[i], world);
}

void DrawContext::clip(const std::function<void()>& drawStencil, ClipSense sense, float alphaThreshold,
                       const std::function<void()>& drawContent) {
    // One stencil bit per nesting level; content passes where every level agrees.
    if (clipDepth_ >= 8) {
        // Past eight levels the content is drawn under the clips already in force, without a
        // further one.
        drawContent();
        return;
    }
    batch_.flush();
    // At depth 2 this level owns bit 4, and outer is 3, the bits of the two levels around it.
    const auto bit = static_cast<GLuint>(1u << clipDepth_);
    const GLuint outer = bit - 1;
    // Raised before either callback runs, so a clip nested in one takes the next bit.
    ++clipDepth_;
    glEnable(GL_STENCIL_TEST);
    // glClear honours the stencil mask, so only this level's bit is wiped and the outer levels
    // keep theirs.
    glStencilMask(bit);
    glClearStencil(0);
    glClear(GL_STENCIL_BUFFER_BIT);

    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    // Each stencil fragment fails the test on purpose: the fail operation then writes the bit,
    // while the colour mask keeps the shape itself off the screen.
    glStencilFunc(GL_NEVER, static_cast<GLint>(bit), bit);
    glStencilOp(GL_REPLACE, GL_KEEP, GL_KEEP);
    batch_.setAlphaThreshold(alphaThreshold >= 1.0f ? -1.0f : alphaThreshold);
    drawStencil();
    // The stencil's quads must go out while the threshold and the stencil writes still hold.
    batch_.flush();
    batch_.setAlphaThreshold(-1.0f);

    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // Content may test the stencil but not change it.
    glStencilMask(0);
    // At the first level the bit is 1: Inside compares with 1 and Outside with 0, both through
    // mask 1.
    const GLuint ref = outer | (sense == ClipSense::Inside ? bit : 0u);
    glStencilFunc(GL_EQUAL, static_cast<GLint>(ref), outer | bit);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    drawContent();
    batch_.flush();

    --clipDepth_;
    glStencilMask(bit);
    glClear(GL_STENCIL_BUFFER_BIT);
    glStencilMask(0);
    if (clipDepth_ == 0) {
        glDisable(GL_STENCIL_TEST);
    } else {
        const GLuint restored = (1u << clipDepth_) - 1;
        glStencilFunc(GL_EQUAL, static_cast<GLint>(restored), restored);
    }
}

}  // namespace eng
