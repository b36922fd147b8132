#pragma once
// Glyphs of one font file at one size and outline width, rendered by
// FreeType on first use and kept (metrics and 8-bit coverage bitmaps) for
// the layout and for the renderer's glyph atlas.

#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/base/ref.h"

namespace eng {

// Coverage rows from top to bottom; left/top place the bitmap relative to the
// pen on the baseline (y up).
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    std::vector<uint8_t> pixels;
    bool empty() const { return width <= 0 || height <= 0; }
};

struct Glyph {
    char32_t codepoint = 0;
    float advance = 0.0f;
    GlyphBitmap fill;
    GlyphBitmap outline;  // empty without an outline
};

// The machine's own font, for text whose font cannot be used.
inline constexpr const char* kDefaultFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Why a font was not loaded.
enum class FontRefusal { None, NotFound, NotAFont, NotScalable, Unusable };

class GlyphSet : public Ref {
public:
    // Null with *error (and *refusal) set when the file is missing, is not a
    // font, or is one FreeType cannot scale (bitmap and colour bitmap fonts).
    static Ptr<GlyphSet> load(const std::string& fontFile, float size, int outlineWidth, std::string* error,
                              FontRefusal* refusal = nullptr);
    ~GlyphSet() override;

    const std::string& fontFile() const { return fontFile_; }
    float size() const { return size_; }
    int outlineWidth() const { return outlineWidth_; }
    float ascender() const { return ascender_; }
    float descender() const { return descender_; }  // negative below the baseline
    float lineHeight() const { return ascender_ - descender_; }

    // The reference stays valid for the set's lifetime.
    const Glyph& glyph(char32_t codepoint);
    float kerning(char32_t left, char32_t right);

    // Drops every cached set (tests replace font files under the same name).
    static void clearCache();

private:
    struct Face;
    GlyphSet() = default;
    void render(Glyph& out, char32_t codepoint);

    std::string fontFile_;
    float size_ = 0.0f;
    int outlineWidth_ = 0;
    float ascender_ = 0.0f;
    float descender_ = 0.0f;
    std::unique_ptr<Face> face_;
    std::mutex mutex_;
    std::unordered_map<char32_t, Glyph> glyphs_;
};

}  // namespace eng
