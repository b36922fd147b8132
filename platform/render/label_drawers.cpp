/*
 * Text is drawn by two drawers that split one layout between them. The label's drawer goes through
 * the placed glyphs and leaves out each character that a current letter node has taken over; the
 * letter's drawer then draws that single glyph in the letter's own space, so the character isn't
 * drawn twice. Both send the outline first and the fill on top of it, through the glyph atlas into
 * the quad batch.
 */
#include <set>

#include "platform/label/label.h"
#include "platform/render/builtin_drawers.h"

namespace eng {
namespace {

// A glyph bitmap placed with its pen on the baseline, shifted into the drawing node's space.
void addGlyphBitmap(DrawContext& ctx, const GlyphBitmap& bitmap, Vec2 pen, Vec2 shift, Color4B colour) {
    GlyphAtlas::Slot slot;
    // Queued quads hold only a texture id and coordinates, and read the texels when they are
    // flushed. The callback gives the atlas a way to have them drawn first.
    if (!ctx.glyphs().slotFor(bitmap, slot, [&ctx] { ctx.batch().flush(); })) return;
    // The bitmap's top counts up from the baseline, so its lower edge is top - height: top 5 and
    // height 8 put it 3 below the pen.
    const Rect rect{pen.x + static_cast<float>(bitmap.left) - shift.x,
                    pen.y + static_cast<float>(bitmap.top - bitmap.height) - shift.y, static_cast<float>(bitmap.width),
                    static_cast<float>(bitmap.height)};
    const Color4B corners[4] = {colour, colour, colour, colour};
    ctx.addRect(rect, corners, slot.texture, &slot.uv);
}

void addGlyph(DrawContext& ctx, const Glyph& glyph, Vec2 pen, Vec2 shift, Color4B fill, Color4B outline) {
    if (!glyph.outline.empty()) addGlyphBitmap(ctx, glyph.outline, pen, shift, outline);
    addGlyphBitmap(ctx, glyph.fill, pen, shift, fill);
}

// The colour's own alpha is replaced by 255, so it can count only through the opacity passed in.
// The label multiplies the outline's alpha into that; the text colour's alpha has no effect.
Color4B withTint(Color4B colour, Color3B tint, uint8_t opacity) { return tinted({colour.r, colour.g, colour.b, 255}, tint, opacity); }

}  // namespace

NodeDrawer labelDrawer() {
    return {[](const Node& node, DrawContext& ctx) {
                const auto* label = dynamic_cast<const Label*>(&node);
                if (!label || !label->hasFont()) return;
                std::set<int> handedOver;
                for (const LabelLetter* letter : label->letters()) {
                    if (letter->isCurrent()) handedOver.insert(letter->characterIndex());
                }
                const uint8_t opacity = label->glyphOpacity();
                const Color4B fill = withTint(label->getTextColor(), ctx.color(), opacity);
                // The product is worked out as int, so it can't overflow before the cast: alpha
                // 128 at opacity 128 gives 16384 / 255 = 64.
                const Color4B outline = withTint(label->getOutlineColor(), ctx.color(),
                                                 static_cast<uint8_t>(label->getOutlineColor().a * opacity / 255));
                const std::vector<PlacedGlyph>& glyphs = label->layout().glyphs;
                for (size_t i = 0; i < glyphs.size(); ++i) {
                    if (!glyphs[i].placed() || handedOver.count(static_cast<int>(i))) continue;
                    addGlyph(ctx, *glyphs[i].glyph, glyphs[i].pen, {}, fill, outline);
                }
            },
            nullptr};
}

NodeDrawer labelLetterDrawer() {
    return {[](const Node& node, DrawContext& ctx) {
                const auto* letter = dynamic_cast<const LabelLetter*>(&node);
                // A letter that is no longer current draws nothing, because the label draws that
                // character again itself.
                if (!letter || !letter->isCurrent() || !letter->glyph()) return;
                const auto* label = dynamic_cast<const Label*>(letter->getParent());
                if (!label) return;
                const auto index = static_cast<size_t>(letter->characterIndex());
                const std::vector<PlacedGlyph>& glyphs = label->layout().glyphs;
                // A negative index becomes huge in the cast to size_t, so this one test rejects
                // both ends.
                if (index >= glyphs.size()) return;
                const PlacedGlyph& placed = glyphs[index];
                // The letter's space starts at its picture box's lower-left corner.
                const Color4B colour = letter->drawnColor();
                const Color4B outline{label->getOutlineColor().r, label->getOutlineColor().g, label->getOutlineColor().b,
                                      static_cast<uint8_t>(label->getOutlineColor().a * colour.a / 255)};
                addGlyph(ctx, *letter->glyph(), placed.pen, placed.box.origin, colour, outline);
            },
            nullptr};
}

}  // namespace eng
