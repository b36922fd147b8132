/*
 * Turns text into positioned glyphs in two passes: breakLines picks the line ranges, then
 * layoutText walks them and sets pens and picture boxes. Both passes take advances and kerning
 * from the same glyph set and must add them up alike, or a line that measured as fitting would
 * overrun the box or sit off its alignment.
 */
#include "platform/label/text_layout.h"

#include <algorithm>

#include "platform/label/code_points.h"

namespace eng {
namespace {

constexpr size_t kNone = static_cast<size_t>(-1);
// Absorbs float rounding in the summed advances, so a line that exactly fills the box is not
// wrapped.
constexpr float kFitTolerance = 0.01f;

struct Line {
    size_t begin = 0;
    size_t end = 0;  // one past the last character
};

class Measurer {
public:
    Measurer(const std::u32string& text, GlyphSet& glyphs) : text_(text), glyphs_(glyphs) {}

    float advance(size_t i) { return isDefaultIgnorable(text_[i]) ? 0.0f : glyphs_.glyph(text_[i]).advance; }
    float kerning(size_t i) {
        // A pair with an ignorable character in it gets no kerning; the visible characters on
        // either side of one are not kerned to each other.
        if (i == 0 || isDefaultIgnorable(text_[i]) || isDefaultIgnorable(text_[i - 1])) return 0.0f;
        return glyphs_.kerning(text_[i - 1], text_[i]);
    }

    // Width of [begin, end) without its trailing spaces.
    float width(size_t begin, size_t end) {
        while (end > begin && isLayoutSpace(text_[end - 1])) --end;
        float w = 0.0f;
        for (size_t i = begin; i < end; ++i) w += (i > begin ? kerning(i) : 0.0f) + advance(i);
        return w;
    }

private:
    const std::u32string& text_;
    GlyphSet& glyphs_;
};

std::vector<Line> breakLines(const std::u32string& text, Measurer& m, float maxWidth) {
    std::vector<Line> lines;
    size_t lineStart = 0;
    size_t lastSpace = kNone;
    for (size_t i = 0; i < text.size(); ++i) {
        const char32_t c = text[i];
        if (c == U'\n') {
            lines.push_back({lineStart, i});
            lineStart = i + 1;
            lastSpace = kNone;
            continue;
        }
        if (isLayoutSpace(c)) {
            lastSpace = i;
            continue;
        }
        // A line's first character is accepted even when wider than the box, so every wrap leaves
        // at least one character behind.
        if (maxWidth <= 0.0f || i == lineStart || m.width(lineStart, i + 1) <= maxWidth + kFitTolerance) continue;
        // The break goes to the last space if something visible stands before it; after leading
        // spaces alone the word is split instead. The space joins neither line and stays unplaced:
        // when "ab cd" overflows at index 4, the lines are [0, 2) and, from 3 on, the rest.
        if (lastSpace != kNone && lastSpace >= lineStart && m.width(lineStart, lastSpace) > 0.0f) {
            lines.push_back({lineStart, lastSpace});
            lineStart = lastSpace + 1;
        } else {
            lines.push_back({lineStart, i});
            lineStart = i;
        }
        lastSpace = kNone;
    }
    // A final newline opens one more, empty line: "a\n" gives [0, 1) and [2, 2). The empty test
    // must come before back().
    if (lineStart < text.size() || text.empty() || text.back() == U'\n') lines.push_back({lineStart, text.size()});
    return lines;
}

}  // namespace

bool isLayoutSpace(char32_t c) { return c == U' ' || c == U'\t' || c == U'\n' || c == U'\r'; }

TextLayout layoutText(const std::u32string& text, GlyphSet* glyphs, Size box, TextHAlignment hAlign,
                      TextVAlignment vAlign) {
    TextLayout out;
    out.glyphs.resize(text.size());
    for (size_t i = 0; i < text.size(); ++i) out.glyphs[i].codepoint = text[i];
    const bool boxed = box.width > 0.0f;
    if (!glyphs) {
        out.contentSize = boxed ? box : Size{};
        return out;
    }
    Measurer m(text, *glyphs);
    const float outline = static_cast<float>(glyphs->outlineWidth());
    // breakLines would give one empty line for empty text; skipping it keeps the line count at 0.
    const std::vector<Line> lines = text.empty() ? std::vector<Line>{} : breakLines(text, m, boxed ? box.width : 0.0f);
    out.lineHeight = glyphs->lineHeight();
    out.lineCount = static_cast<int>(lines.size());

    std::vector<float> widths;
    float widest = 0.0f;
    for (const Line& l : lines) {
        widths.push_back(m.width(l.begin, l.end));
        widest = std::max(widest, widths.back());
    }
    const float blockHeight = out.lineHeight * static_cast<float>(lines.size());
    if (boxed) {
        out.contentSize = box;
    } else if (!lines.empty()) {
        out.contentSize = {widest + 2.0f * outline, blockHeight + 2.0f * outline};
    }
    const Size area = out.contentSize;

    // Top edge of the first line, with y pointing up. For an area 100 high, a block of 40 and an
    // outline of 2, this is 98 for top, 70 for centre and 42 for bottom.
    float blockTop = area.height - outline;
    if (vAlign == TextVAlignment::Center) blockTop = (area.height + blockHeight) * 0.5f;
    if (vAlign == TextVAlignment::Bottom) blockTop = outline + blockHeight;

    for (size_t k = 0; k < lines.size(); ++k) {
        const Line& l = lines[k];
        float x = outline;
        if (hAlign == TextHAlignment::Center) x = (area.width - widths[k]) * 0.5f;
        if (hAlign == TextHAlignment::Right) x = area.width - outline - widths[k];
        const float baseline = blockTop - glyphs->ascender() - out.lineHeight * static_cast<float>(k);
        // Spaces before a newline are placed too, but width() left them out, so they do not shift
        // an aligned line.
        for (size_t i = l.begin; i < l.end; ++i) {
            if (isDefaultIgnorable(text[i])) continue;  // nothing to see, no room taken
            if (i > l.begin) x += m.kerning(i);
            const Glyph& g = glyphs->glyph(text[i]);
            PlacedGlyph& p = out.glyphs[i];
            // A bare pointer into the glyph set, which must outlive its use.
            p.glyph = &g;
            p.pen = {x, baseline};
            p.line = static_cast<int>(k);
            const GlyphBitmap& picture = g.outline.empty() ? g.fill : g.outline;
            p.box = Rect(x + static_cast<float>(picture.left), baseline + static_cast<float>(picture.top - picture.height),
                         static_cast<float>(picture.width), static_cast<float>(picture.height));
            x += g.advance;
        }
    }
    return out;
}

}  // namespace eng
