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
// (lower left, lower right, upper right, upper left).
void regionCoords(const AtlasRegion& region, const Texture2D& page, Vec2 (&uv)[4]) {
    const float w = static_cast<float>(page.getPixelsWide());
    const float h = static_cast<float>(page.getPixelsHigh());
    const auto rw = static_cast<float>(region.width), rh = static_cast<float>(region.height);
    const Vec2 picture[4] = {{0, rh}, {rw, rh}, {rw, 0}, {0, 0}};  // from the picture's top left
    for (int i = 0; i < 4; ++i) {
        const Vec2 p = pagePixel(region, picture[i]);
        uv[i] = {p.x / w, p.y / h};
    }
}

// A page saved with premultiplied alpha blends as such, with a premultiplied tint.
BlendMode blendFor(bool additive, bool premultiplied) {
    if (premultiplied) return additive ? BlendMode::PremultipliedAdditive : BlendMode::Premultiplied;
    return additive ? BlendMode::Additive : BlendMode::Normal;
}

Color4B premultipliedColour(Color4B c) {
    auto mul = [a = static_cast<unsigned>(c.a)](uint8_t v) { return static_cast<uint8_t>((v * a + 127) / 255); };
    return {mul(c.r), mul(c.g), mul(c.b), c.a};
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

bool SkeletonAnimation::pagePremultiplied(int page) const {
    const Atlas* atlas = getAtlas();
    return atlas && page >= 0 && static_cast<size_t>(page) < atlas->pages.size() &&
           atlas->pages[static_cast<size_t>(page)].premultipliedAlpha;
}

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
        const bool premultiplied = pagePremultiplied(quad.region->page);
        canvas.addWindowQuad(corners, uv, premultiplied ? premultipliedColour(colour) : colour, page,
                             blendFor(quad.additive, premultiplied));
    }
}

}  // namespace eng
