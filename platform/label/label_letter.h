#pragma once
// One character of a label as a node of its own, so it can move, turn and
// change colour by itself. Its colour, once set, replaces the label's text
// colour for this character; the label's opacity still applies to it.

#include "platform/label/glyph_set.h"
#include "platform/scene/node.h"

namespace eng {

class Label;

class LabelLetter : public Node {
public:
    const char* kind() const override { return "LabelLetter"; }
    void draw(Canvas& canvas) const override;

    char32_t codepoint() const { return codepoint_; }
    int characterIndex() const { return index_; }
    // Null when the label had no font.
    const Glyph* glyph() const { return glyph_; }

    void setColor(Color3B c) override;
    bool hasOwnColor() const { return ownColor_; }

    // What the renderer uses: the own colour or the text colour, and the own
    // opacity times the label's (the letter is not drawn once its text is replaced).
    Color4B drawnColor() const;
    // Still one of the characters of its label's current text.
    bool isCurrent() const { return label_ != nullptr; }

private:
    friend class Label;
    LabelLetter(Label* label, int index, char32_t codepoint, Ptr<GlyphSet> glyphs, const Glyph* glyph);
    void retire() { label_ = nullptr; }

    Label* label_;
    int index_;
    char32_t codepoint_;
    Ptr<GlyphSet> glyphs_;  // keeps glyph_ alive
    const Glyph* glyph_;
    bool ownColor_ = false;
};

}  // namespace eng
