#include <algorithm>

#include "platform/label/glyph_set.h"
#include "platform/label/text_layout.h"
#include "platform/label/utf8.h"
#include "platform/scene/canvas.h"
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
    const float spanX = static_cast<float>(turned ? region.height : region.width);
    const float spanY = static_cast<float>(turned ? region.width : region.height);
    const float u0 = static_cast<float>(region.x) / w, u1 = (static_cast<float>(region.x) + spanX) / w;
    const float v0 = static_cast<float>(region.y) / h, v1 = (static_cast<float>(region.y) + spanY) / h;
    if (turned) {
        uv[0] = {u0, v0};
        uv[1] = {u0, v1};
        uv[2] = {u1, v1};
        uv[3] = {u1, v0};
    } else {
        uv[0] = {u0, v1};
        uv[1] = {u1, v1};
        uv[2] = {u1, v0};
        uv[3] = {u0, v0};
    }
}

// Without any region to draw: the setup bounds as an outlined, lightly filled box.
void boundsBox(const SkeletonAnimation& skeleton, Canvas& canvas) {
    const SkeletonData* data = skeleton.getSkeletonData();
    if (!data) return;
    const float s = skeleton.getDataScale();
    const Rect b(data->bounds.origin * s, data->bounds.size * s);
    if (b.isEmpty()) return;
    const Color4B fill = tinted({255, 0, 255, 48}, canvas.color(), canvas.opacity());
    const Color4B edge = tinted({255, 0, 255, 255}, canvas.color(), canvas.opacity());
    canvas.addRect(b, fill);
    const float t = std::max(1.0f, std::min(b.size.width, b.size.height) * 0.02f);
    canvas.addRect({b.minX(), b.minY(), b.size.width, t}, edge);
    canvas.addRect({b.minX(), b.maxY() - t, b.size.width, t}, edge);
    canvas.addRect({b.minX(), b.minY(), t, b.size.height}, edge);
    canvas.addRect({b.maxX() - t, b.minY(), t, b.size.height}, edge);

    // Labelled with the skeleton's name, so a screenshot says what stands there.
    std::string name = skeleton.getJsonFile();
    const size_t slash = name.find_last_of('/');
    if (slash != std::string::npos) name.erase(0, slash + 1);
    const float size = std::clamp(b.size.height * 0.15f, 8.0f, 48.0f);
    Ptr<GlyphSet> glyphs = GlyphSet::load(kBoxFont, size, 0, nullptr);
    if (!glyphs) return;
    const TextLayout layout =
        layoutText(utf8::decode(name), glyphs.get(), b.size, TextHAlignment::Center, TextVAlignment::Center);
    const Color4B ink = tinted({255, 255, 255, 255}, canvas.color(), canvas.opacity());
    for (const PlacedGlyph& g : layout.glyphs) {
        if (!g.placed()) continue;
        const GlyphBitmap& bitmap = g.glyph->fill;
        const Rect rect{b.minX() + g.pen.x + static_cast<float>(bitmap.left),
                        b.minY() + g.pen.y + static_cast<float>(bitmap.top - bitmap.height),
                        static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)};
        canvas.addGlyph(bitmap, rect, ink);
    }
}

}  // namespace

void SkeletonAnimation::draw(Canvas& canvas) const {
    if (!isLoaded()) return;
    const std::vector<SetupQuad>& quads = setupPose();
    if (quads.empty()) {
        boundsBox(*this, canvas);
        return;
    }
    for (const SetupQuad& quad : quads) {
        const Texture2D* page = quad.region ? pageTexture(quad.region->page) : nullptr;
        if (!page || !page->hasPixels()) continue;
        Vec2 uv[4];
        regionCoords(*quad.region, *page, uv);
        Vec2 corners[4];
        for (int i = 0; i < 4; ++i) corners[i] = canvas.world().apply(quad.corners[static_cast<size_t>(i)]);
        const Color4B colour = tinted(quad.color, canvas.color(), canvas.opacity());
        canvas.addWindowQuad(corners, uv, colour, page, quad.additive ? BlendMode::Additive : BlendMode::Normal);
    }
}

}  // namespace eng
