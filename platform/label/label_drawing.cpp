// How labels draw: each placed glyph (outline under fill) in the text
// colour, except the ones whose letters were handed out, which draw as
// letters in their own look.

#include <set>

#include "platform/label/label.h"
#include "platform/label/label_letter.h"
#include "platform/scene/canvas.h"

namespace eng {
namespace {

// A glyph bitmap placed with its pen on the baseline, shifted into the drawing node's space.
void addGlyphBitmap(Canvas& canvas, const GlyphBitmap& bitmap, Vec2 pen, Vec2 shift, Color4B colour) {
    const Rect rect{pen.x + static_cast<float>(bitmap.left) - shift.x,
                    pen.y + static_cast<float>(bitmap.top - bitmap.height) - shift.y, static_cast<float>(bitmap.width),
                    static_cast<float>(bitmap.height)};
    canvas.addGlyph(bitmap, rect, colour);
}

void addGlyph(Canvas& canvas, const Glyph& glyph, Vec2 pen, Vec2 shift, Color4B fill, Color4B outline) {
    if (!glyph.outline.empty()) addGlyphBitmap(canvas, glyph.outline, pen, shift, outline);
    addGlyphBitmap(canvas, glyph.fill, pen, shift, fill);
}

Color4B withTint(Color4B colour, Color3B tint, uint8_t opacity) { return tinted({colour.r, colour.g, colour.b, 255}, tint, opacity); }

}  // namespace

void Label::draw(Canvas& canvas) const {
    if (!hasFont()) return;
    std::set<int> handedOver;
    for (const LabelLetter* letter : letters()) {
        if (letter->isCurrent()) handedOver.insert(letter->characterIndex());
    }
    const uint8_t opacity = glyphOpacity();
    const Color4B fill = withTint(getTextColor(), canvas.color(), opacity);
    const Color4B outline =
        withTint(getOutlineColor(), canvas.color(), static_cast<uint8_t>(getOutlineColor().a * opacity / 255));
    const std::vector<PlacedGlyph>& glyphs = layout().glyphs;
    for (size_t i = 0; i < glyphs.size(); ++i) {
        if (!glyphs[i].placed() || handedOver.count(static_cast<int>(i))) continue;
        addGlyph(canvas, *glyphs[i].glyph, glyphs[i].pen, {}, fill, outline);
    }
}

void LabelLetter::draw(Canvas& canvas) const {
    if (!isCurrent() || !glyph()) return;
    const auto* label = dynamic_cast<const Label*>(getParent());
    if (!label) return;
    const auto index = static_cast<size_t>(characterIndex());
    const std::vector<PlacedGlyph>& glyphs = label->layout().glyphs;
    if (index >= glyphs.size()) return;
    const PlacedGlyph& placed = glyphs[index];
    // The letter's space starts at its picture box's lower-left corner.
    const Color4B colour = drawnColor();
    const Color4B outline{label->getOutlineColor().r, label->getOutlineColor().g, label->getOutlineColor().b,
                          static_cast<uint8_t>(label->getOutlineColor().a * colour.a / 255)};
    addGlyph(canvas, *glyph(), placed.pen, placed.box.origin, colour, outline);
}

}  // namespace eng
