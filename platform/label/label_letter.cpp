/*
 * Works out a letter's drawn colour on request from the label's current text colour and the
 * letter's own state, so a later change to the label shows without being copied in.
 */
#include "platform/label/label_letter.h"

#include "platform/label/label.h"

namespace eng {

LabelLetter::LabelLetter(Label* label, int index, char32_t codepoint, Ptr<GlyphSet> glyphs, const Glyph* glyph)
    : label_(label), index_(index), codepoint_(codepoint), glyphs_(std::move(glyphs)), glyph_(glyph) {
    setAnchorPoint({0.5f, 0.5f});
}

void LabelLetter::setColor(Color3B c) {
    ownColor_ = true;
    Node::setColor(c);
}

Color4B LabelLetter::drawnColor() const {
    // A retired letter has no label to read and comes out fully transparent.
    if (!label_) return {0, 0, 0, 0};
    const Color4B text = label_->getTextColor();
    const Color3B rgb = ownColor_ ? getColor() : Color3B{text.r, text.g, text.b};
    // The displayed opacity already holds the label's.
    const auto alpha = static_cast<uint8_t>(static_cast<unsigned>(getDisplayedOpacity()) * text.a / 255u);
    return {rgb.r, rgb.g, rgb.b, alpha};
}

}  // namespace eng
