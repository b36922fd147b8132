#pragma once
// Places the characters of a label: lines broken at newlines and, inside a
// box, wrapped at spaces (a word wider than the box is broken between
// characters); lines aligned across and the block aligned up and down.
// Coordinates are the label's own space: origin at the lower-left corner.

#include <string>
#include <vector>

#include "platform/base/geometry.h"
#include "platform/label/glyph_set.h"

namespace eng {

enum class TextHAlignment { Left, Center, Right };
enum class TextVAlignment { Top, Center, Bottom };

struct PlacedGlyph {
    char32_t codepoint = 0;
    const Glyph* glyph = nullptr;  // null for characters left off (a space at a wrap, an ignorable one)
    Vec2 pen;                      // the glyph's origin on its baseline
    Rect box;                      // the picture, outline included
    int line = -1;
    bool placed() const { return glyph != nullptr; }
};

struct TextLayout {
    Size contentSize;
    float lineHeight = 0.0f;
    int lineCount = 0;
    std::vector<PlacedGlyph> glyphs;  // one per character, in text order
};

bool isLayoutSpace(char32_t c);

// glyphs may be null (no font): nothing is placed, the size is the box or 0 x 0.
// A box of zero width means no box.
TextLayout layoutText(const std::u32string& text, GlyphSet* glyphs, Size box, TextHAlignment hAlign,
                      TextVAlignment vAlign);

}  // namespace eng
