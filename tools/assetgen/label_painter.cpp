/*
 * Writes a centred, wrapped text label into an image with FreeType. open must succeed before paint
 * draws anything; paint then tries sizes from large to small until the wrapped lines fit, and
 * blends the glyphs in. The face holds the current size and one glyph slot, which each character
 * load overwrites.
 */
#include "label_painter.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <vector>

namespace assetgen {
namespace {

constexpr int kMargin = 3;
constexpr int kLargestSize = 28;
constexpr int kSmallestSize = 7;

}  // namespace

LabelPainter::~LabelPainter() {
    // The face goes first, since closing the library also frees the faces it still owns.
    if (face_) FT_Done_Face(face_);
    if (library_) FT_Done_FreeType(library_);
}

bool LabelPainter::open(const std::string& fontPath, std::string& error) {
    if (!library_ && FT_Init_FreeType(&library_) != 0) {
        library_ = nullptr;
        error = "FreeType could not start";
        return false;
    }
    // A repeated open keeps the library and swaps the face; a null face_ after a failure makes
    // paint do nothing.
    if (face_) FT_Done_Face(face_);
    face_ = nullptr;
    if (FT_New_Face(library_, fontPath.c_str(), 0, &face_) != 0) {
        face_ = nullptr;
        error = "cannot open the label font " + fontPath;
        return false;
    }
    return true;
}

int LabelPainter::advanceOf(char32_t c) {
    if (FT_Load_Char(face_, c, FT_LOAD_DEFAULT) != 0) return 0;
    // Advances are in 1/64 pixel: 640 becomes 10.
    return static_cast<int>(face_->glyph->advance.x >> 6);
}

void LabelPainter::paint(Image& image, int x, int y, int w, int h, const std::string& text, Rgba colour) {
    const int innerW = w - 2 * kMargin, innerH = h - 2 * kMargin;
    if (!face_ || text.empty() || innerW < 4 || innerH < kSmallestSize) return;

    // Largest size at which the wrapped text fits; names have no spaces, so
    // lines break between any two characters.
    std::vector<std::string> lines;
    int lineHeight = 0;
    for (int size = std::min(kLargestSize, innerH); size >= kSmallestSize; --size) {
        FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(size));
        lineHeight = static_cast<int>(face_->size->metrics.height >> 6);
        lines.clear();
        std::string line;
        int lineWidth = 0;
        for (char c : text) {
            const int adv = advanceOf(static_cast<unsigned char>(c));
            // A line takes at least one character, so a glyph wider than the box still gets placed
            // and no empty line is added.
            if (lineWidth + adv > innerW && !line.empty()) {
                lines.push_back(line);
                line.clear();
                lineWidth = 0;
            }
            line += c;
            lineWidth += adv;
        }
        lines.push_back(line);
        if (static_cast<int>(lines.size()) * lineHeight <= innerH) break;
    }
    // If even the smallest size is too tall, surplus lines are cut: an inner height of 20 with
    // 9-pixel lines keeps 2.
    const int fitting = std::max(1, innerH / std::max(lineHeight, 1));
    if (static_cast<int>(lines.size()) > fitting) lines.resize(static_cast<size_t>(fitting));

    const int ascender = static_cast<int>(face_->size->metrics.ascender >> 6);
    const int blockH = static_cast<int>(lines.size()) * lineHeight;
    // Centres the block, then moves down by the ascender to the first baseline: h = 40, a 20-pixel
    // block and ascender 12 give y + 22.
    int baseline = y + (h - blockH) / 2 + ascender;
    for (const std::string& line : lines) {
        int lineWidth = 0;
        for (char c : line) lineWidth += advanceOf(static_cast<unsigned char>(c));
        int pen = x + (w - lineWidth) / 2;
        for (char c : line) {
            if (FT_Load_Char(face_, static_cast<unsigned char>(c), FT_LOAD_RENDER) != 0) continue;
            const FT_GlyphSlot g = face_->glyph;
            const FT_Bitmap& bm = g->bitmap;
            for (unsigned row = 0; row < bm.rows; ++row)
                for (unsigned col = 0; col < bm.width; ++col) {
                    // Rows are pitch bytes apart, which can differ from the bitmap's width.
                    const uint8_t coverage = bm.buffer[static_cast<long>(row) * bm.pitch + static_cast<long>(col)];
                    // bitmap_top counts upwards from the baseline while image rows go down, hence
                    // the subtraction. Parts outside the image are dropped by blend.
                    image.blend(pen + g->bitmap_left + static_cast<int>(col), baseline - g->bitmap_top + static_cast<int>(row),
                                colour, coverage);
                }
            pen += static_cast<int>(g->advance.x >> 6);
        }
        baseline += lineHeight;
    }
}

}  // namespace assetgen
