/*
 * Draws a loaded skeleton as one textured quad per setup-pose entry or, when the pose has no
 * quads, as a labelled box over its setup bounds. For a quad, the region's pixel rectangle becomes
 * texture coordinates, the corners become window points, and both go out under the node's tint and
 * opacity. The box path adds plain and glyph rectangles in the node's own space instead. Nothing
 * here keeps state between calls.
 */
#include <algorithm>

#include "platform/label/glyph_set.h"
#include "platform/label/text_layout.h"
#include "platform/label/utf8.h"
#include "platform/render/builtin_drawers.h"
#include "platform/skeleton/skeleton_animation.h"

namespace eng {
namespace {

// A font of the machine's own for the name on a skeleton drawn as a box.
constexpr const char* kBoxFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// The region's corners on its page, in the order of the picture's corners
// (lower left, lower right, upper right, upper left). A region packed turned
// lies a quarter clockwise on the page.
void regionCoords(const AtlasRegion& region, const Texture2D& page, Vec2 (&uv)[4]) {
    const float w = static_cast<float>(page.getPixelsWide());
    const float h = static_cast<float>(page.getPixelsHigh());
    const bool turned = region.degrees == 90;
    // A turned region's width runs along the page's y axis, so the spans swap: a 40 by 10 region
    // covers 10 by 40 page pixels.
    const float spanX = static_cast<float>(turned ? region.height : region.width);
    const float spanY = static_cast<float>(turned ? region.width : region.height);
    const float u0 = static_cast<float>(region.x) / w, u1 = (static_cast<float>(region.x) + spanX) / w;
    const float v0 = static_cast<float>(region.y) / h, v1 = (static_cast<float>(region.y) + spanY) / h;
    if (turned) {
        // The picture's lower edge is the region's left edge on the page, so lower left to lower
        // right runs along u0 from v0 to v1.
        uv[0] = {u0, v0};
        uv[1] = {u0, v1};
        uv[2] = {u1, v1};
        uv[3] = {u1, v0};
    } else {
        // Page rows count downward, so the picture's lower edge takes the larger v.
        uv[0] = {u0, v1};
        uv[1] = {u1, v1};
        uv[2] = {u1, v0};
        uv[3] = {u0, v0};
    }
}

// Without any region to draw: the setup bounds as an outlined, lightly filled box.
void boundsBox(const SkeletonAnimation& skeleton, DrawContext& ctx) {
    const SkeletonData* data = skeleton.getSkeletonData();
    if (!data) return;
    const float s = skeleton.getDataScale();
    const Rect b(data->bounds.origin * s, data->bounds.size * s);
    if (b.isEmpty()) return;
    const Color4B fill = tinted({255, 0, 255, 48}, ctx.color(), ctx.opacity());
    const Color4B edge = tinted({255, 0, 255, 255}, ctx.color(), ctx.opacity());
    ctx.addRect(b, fill);
    // Edges are 2% of the shorter side but at least one unit thick: 200 by 100 gives 2, while 30
    // by 30 gives 1 instead of 0.6.
    const float t = std::max(1.0f, std::min(b.size.width, b.size.height) * 0.02f);
    ctx.addRect({b.minX(), b.minY(), b.size.width, t}, edge);
    ctx.addRect({b.minX(), b.maxY() - t, b.size.width, t}, edge);
    ctx.addRect({b.minX(), b.minY(), t, b.size.height}, edge);
    ctx.addRect({b.maxX() - t, b.minY(), t, b.size.height}, edge);

    // Labelled with the skeleton's name, so a screenshot says what stands there.
    std::string name = skeleton.getJsonFile();
    const size_t slash = name.find_last_of('/');
    if (slash != std::string::npos) name.erase(0, slash + 1);
    // The height sets the text size within 8 to 48: a box 100 high gives 15, and one 400 high
    // would give 60 but is held to 48.
    const float size = std::clamp(b.size.height * 0.15f, 8.0f, 48.0f);
    Ptr<GlyphSet> glyphs = GlyphSet::load(kBoxFont, size, 0, nullptr);
    // Without the font the box stays, only unlabelled, since its rectangles have already been
    // added.
    if (!glyphs) return;
    const TextLayout layout =
        layoutText(utf8::decode(name), glyphs.get(), b.size, TextHAlignment::Center, TextVAlignment::Center);
    const Color4B ink = tinted({255, 255, 255, 255}, ctx.color(), ctx.opacity());
    for (const PlacedGlyph& g : layout.glyphs) {
        GlyphAtlas::Slot slot;
        // The lambda lets slotFor flush the pending batch during the lookup. A glyph that is
        // unplaced or gets no slot is skipped, and the others are still drawn.
        if (!g.placed() || !ctx.glyphs().slotFor(g.glyph->fill, slot, [&ctx] { ctx.batch().flush(); })) continue;
        const GlyphBitmap& bitmap = g.glyph->fill;
        // top measures upward from the pen, so top minus height is the lower edge: top 12 with
        // height 15 starts 3 below the pen.
        const Rect rect{b.minX() + g.pen.x + static_cast<float>(bitmap.left),
                        b.minY() + g.pen.y + static_cast<float>(bitmap.top - bitmap.height),
                        static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)};
        const Color4B corners[4] = {ink, ink, ink, ink};
        ctx.addRect(rect, corners, slot.texture, &slot.uv);
    }
}

}  // namespace

NodeDrawer skeletonDrawer() {
    return {[](const Node& node, DrawContext& ctx) {
                const auto* skeleton = dynamic_cast<const SkeletonAnimation*>(&node);
                // An unloaded skeleton draws nothing at all, not even the box.
                if (!skeleton || !skeleton->isLoaded()) return;
                const std::vector<SetupQuad>& quads = skeleton->setupPose();
                if (quads.empty()) {
                    boundsBox(*skeleton, ctx);
                    return;
                }
                for (const SetupQuad& quad : quads) {
                    Texture2D* page = quad.region ? skeleton->pageTexture(quad.region->page) : nullptr;
                    // A quad without a region, page or pixels is left out on its own. The box does
                    // not replace it, as that is chosen only for an empty pose.
                    if (!page || !page->hasPixels()) continue;
                    Texture2D& texture = *page;
                    const GLuint id = ctx.textures().textureFor(
                        &texture, texture.getGeneration(),
                        {texture.getPixelsWide(), texture.getPixelsHigh(), texture.getPixels().data()});
                    Vec2 uv[4];
                    regionCoords(*quad.region, texture, uv);
                    Vec2 corners[4];
                    for (int i = 0; i < 4; ++i) corners[i] = ctx.world().apply(quad.corners[static_cast<size_t>(i)]);
                    const Color4B colour = tinted(quad.color, ctx.color(), ctx.opacity());
                    ctx.addWindowQuad(corners, uv, colour, id, quad.additive ? BlendMode::Additive : BlendMode::Normal);
                }
            },
            nullptr};
}

}  // namespace eng
