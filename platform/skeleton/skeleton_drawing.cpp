/*
 * Draws a skeleton's current pose onto a canvas. The posed pieces are walked in order: a picture
 * becomes a textured quad or a set of triangles, and a clip start becomes a stencil with a nested
 * walk over the pieces up to its end. Their points go through the canvas's world transform here,
 * and its colour and opacity tint the pictures. If neither the current pose nor the setup pose has
 * anything to show, a labelled box the size of the setup bounds takes their place.
 */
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

// A page saved with premultiplied alpha blends as such, with a premultiplied tint.
BlendMode blendFor(bool additive, bool premultiplied) {
    if (premultiplied) return additive ? BlendMode::PremultipliedAdditive : BlendMode::Premultiplied;
    return additive ? BlendMode::Additive : BlendMode::Normal;
}

// Adding 127 before the division rounds to the nearest value: 101 at alpha 128 is 12928, and 13055
// / 255 gives 51 where plain division would give 50. Alpha itself is unchanged.
Color4B premultipliedColour(Color4B c) {
    auto mul = [a = static_cast<unsigned>(c.a)](uint8_t v) { return static_cast<uint8_t>((v * a + 127) / 255); };
    return {mul(c.r), mul(c.g), mul(c.b), c.a};
}

// Without any region to draw: the setup bounds as an outlined, lightly filled box.
void boundsBox(const SkeletonAnimation& skeleton, Canvas& canvas) {
    const SkeletonData* data = skeleton.getSkeletonData();
    if (!data) return;
    const float s = skeleton.getDataScale();
    // The header's bounds are in export units, so they take the same data scale as the posed
    // points.
    const Rect b(data->bounds.origin * s, data->bounds.size * s);
    if (b.isEmpty()) return;
    const Color4B fill = tinted({255, 0, 255, 48}, canvas.color(), canvas.opacity());
    const Color4B edge = tinted({255, 0, 255, 255}, canvas.color(), canvas.opacity());
    canvas.addRect(b, fill);
    // The edge is 2% of the shorter side but at least 1, so a 400 by 300 box gets an edge of 6.
    const float t = std::max(1.0f, std::min(b.size.width, b.size.height) * 0.02f);
    canvas.addRect({b.minX(), b.minY(), b.size.width, t}, edge);
    canvas.addRect({b.minX(), b.maxY() - t, b.size.width, t}, edge);
    canvas.addRect({b.minX(), b.minY(), t, b.size.height}, edge);
    canvas.addRect({b.maxX() - t, b.minY(), t, b.size.height}, edge);

    // Labelled with the skeleton's name, so a screenshot says what stands there.
    std::string name = skeleton.getJsonFile();
    // Keeps what follows the last slash, extension included: "a/hero.json" is shown as
    // "hero.json".
    const size_t slash = name.find_last_of('/');
    if (slash != std::string::npos) name.erase(0, slash + 1);
    // A box 200 high gets size 30; one 400 high would get 60 and is held at 48.
    const float size = std::clamp(b.size.height * 0.15f, 8.0f, 48.0f);
    Ptr<GlyphSet> glyphs = GlyphSet::load(kBoxFont, size, 0, nullptr);
    // Without the font the box still stands, only unlabelled.
    if (!glyphs) return;
    const TextLayout layout =
        layoutText(utf8::decode(name), glyphs.get(), b.size, TextHAlignment::Center, TextVAlignment::Center);
    const Color4B ink = tinted({255, 255, 255, 255}, canvas.color(), canvas.opacity());
    for (const PlacedGlyph& g : layout.glyphs) {
        if (!g.placed()) continue;
        const GlyphBitmap& bitmap = g.glyph->fill;
        // The bitmap's top counts upwards from the pen, so taking off the height gives the lower
        // edge: pen 20, top 12 and height 15 put it at 17 above the box's bottom.
        const Rect rect{b.minX() + g.pen.x + static_cast<float>(bitmap.left),
                        b.minY() + g.pen.y + static_cast<float>(bitmap.top - bitmap.height),
                        static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)};
        canvas.addGlyph(bitmap, rect, ink);
    }
}

}  // namespace

// No atlas or a page index out of range gives false, so the caller falls back to straight alpha.
bool SkeletonAnimation::pagePremultiplied(int page) const {
    const Atlas* atlas = getAtlas();
    return atlas && page >= 0 && static_cast<size_t>(page) < atlas->pages.size() &&
           atlas->pages[static_cast<size_t>(page)].premultipliedAlpha;
}

void SkeletonAnimation::draw(Canvas& canvas) const {
    if (!isLoaded()) return;
    const std::vector<PosedPiece>& pieces = currentPose();
    const bool drawsPictures = std::any_of(pieces.begin(), pieces.end(),
                                           [](const PosedPiece& p) { return p.kind == PosedPiece::Kind::Picture; });
    // The setup pose is checked too, because an animation may hide every attachment for a while.
    // Testing the current pose alone would make the box appear in those moments.
    if (!drawsPictures && setupPose().empty()) {
        boundsBox(*this, canvas);
        return;
    }
    drawPieces(canvas, pieces, 0, pieces.size());
}

// Pictures in order; a clip draws its polygon into the stencil and the pieces
// up to its end inside it.
void SkeletonAnimation::drawPieces(Canvas& canvas, const std::vector<PosedPiece>& pieces, size_t begin,
                                   size_t end) const {
    for (size_t i = begin; i < end; ++i) {
        const PosedPiece& piece = pieces[i];
        if (piece.kind == PosedPiece::Kind::ClipStart) {
            // The first end marker is the matching one, since skeletonGeometry never opens a clip
            // inside another. If there is none, the clip runs to the end of the range.
            size_t close = i + 1;
            while (close < end && pieces[close].kind != PosedPiece::Kind::ClipEnd) ++close;
            // Both callbacks capture by reference and i changes right after, so they must run
            // before clip returns.
            canvas.clip([&] { drawStencil(canvas, piece); }, ClipSense::Inside, 1.0f,
                        [&] { drawPieces(canvas, pieces, i + 1, close); });
            // The loop's increment then steps over the end marker. With start, picture, end,
            // picture at 0 to 3, the nested call draws 1 and this loop goes on at 3.
            i = close;
            continue;
        }
        if (piece.kind == PosedPiece::Kind::Picture) drawPicture(canvas, piece);
    }
}

void SkeletonAnimation::drawStencil(Canvas& canvas, const PosedPiece& clip) const {
    // The buffers keep their capacity between calls, which spares an allocation per clip, and are
    // refilled each time. The texture coordinates are all zero because the stencil has no texture.
    thread_local std::vector<Vec2> corners, uv;
    corners.resize(clip.points.size());
    uv.assign(clip.points.size(), Vec2{});
    for (size_t k = 0; k < corners.size(); ++k) corners[k] = canvas.world().apply(clip.points[k]);
    canvas.addWindowTriangles(corners.data(), uv.data(), clip.triangles.data(), clip.triangles.size(),
                              {255, 255, 255, 255}, nullptr, BlendMode::Normal);
}

// The piece must have a region; skeletonGeometry sets one on each picture it emits.
void SkeletonAnimation::drawPicture(Canvas& canvas, const PosedPiece& piece) const {
    const Texture2D* page = pageTexture(piece.region->page);
    // A page that cannot be had leaves out this piece alone, and the divisions by the page size
    // below are not reached.
    if (!page || !page->hasPixels()) return;
    const float w = static_cast<float>(page->getPixelsWide()), h = static_cast<float>(page->getPixelsHigh());
    thread_local std::vector<Vec2> corners, uv;
    corners.resize(piece.points.size());
    uv.resize(piece.points.size());
    for (size_t k = 0; k < corners.size(); ++k) {
        corners[k] = canvas.world().apply(piece.points[k]);
        uv[k] = {piece.pagePixels[k].x / w, piece.pagePixels[k].y / h};
    }
    // Tint and opacity come before premultiplying, so that the colour channels are scaled by the
    // final alpha. The other way round, a fading node would keep colours too bright for its alpha.
    const Color4B tint = tinted(piece.color, canvas.color(), canvas.opacity());
    const bool premultiplied = pagePremultiplied(piece.region->page);
    const Color4B colour = premultiplied ? premultipliedColour(tint) : tint;
    const BlendMode blend = blendFor(piece.additive, premultiplied);
    // regionPiece leaves the triangle list empty and writes exactly four corners, which this
    // branch relies on.
    if (piece.triangles.empty()) {
        const Vec2 quadCorners[4] = {corners[0], corners[1], corners[2], corners[3]};
        const Vec2 quadUv[4] = {uv[0], uv[1], uv[2], uv[3]};
        canvas.addWindowQuad(quadCorners, quadUv, colour, page, blend);
    } else {
        canvas.addWindowTriangles(corners.data(), uv.data(), piece.triangles.data(), piece.triangles.size(), colour,
                                  page, blend);
    }
}

}  // namespace eng
