/*
 * Opens fonts with FreeType, renders characters to coverage bitmaps on first request and shares
 * opened sets through a process-wide cache. A load looks in the cache, reads the file, then opens
 * and sizes the face that glyph and kerning work on later. One lock guards the cache, one in each
 * set its glyph map, and one all FreeType calls. The FreeType lock is taken last, so code holding
 * it must not take the others or drop the last reference to a set.
 */
#include "platform/label/glyph_set.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <cmath>
#include <cstring>
#include <map>
#include <tuple>

#include "platform/base/process_state.h"
#include "platform/files/file_utils.h"

namespace eng {
namespace {

// FreeType's library object is not thread-safe; every call goes through this lock.
std::mutex& freetypeMutex() {
    static std::mutex m;
    return m;
}

FT_Library library() {
    // Started once, on first use; after a failed start null is kept and not tried again.
    static FT_Library lib = [] {
        FT_Library l = nullptr;
        if (FT_Init_FreeType(&l) != 0) l = nullptr;
        return l;
    }();
    return lib;
}

// FreeType's 26.6 fixed point counts 64ths of a pixel, so 96 becomes 1.5.
float fromFixed(FT_Pos v) { return static_cast<float>(v) / 64.0f; }

void copyBitmap(const FT_Bitmap& bitmap, int left, int top, GlyphBitmap& out) {
    out.width = static_cast<int>(bitmap.width);
    out.height = static_cast<int>(bitmap.rows);
    out.left = left;
    out.top = top;
    // Zeroed before the early return, so a bitmap that is not 8-bit gray keeps its size but has no
    // coverage.
    out.pixels.assign(static_cast<size_t>(out.width) * static_cast<size_t>(out.height), 0);
    if (out.empty() || !bitmap.buffer || bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) return;
    const int pitch = bitmap.pitch;
    for (int row = 0; row < out.height; ++row) {
        // A negative pitch stores rows bottom-up.
        const int source = pitch >= 0 ? row : out.height - 1 - row;
        const unsigned char* src = bitmap.buffer + static_cast<std::ptrdiff_t>(source) * std::abs(pitch);
        std::memcpy(out.pixels.data() + static_cast<size_t>(row) * static_cast<size_t>(out.width), src,
                    static_cast<size_t>(out.width));
    }
}

// Modification time and byte count are part of the key, so a file replaced under the same name is
// loaded anew once either differs; the older entry stays until clearCache.
struct CacheKey {
    std::string file;
    float size;
    int outline;
    int64_t modified;
    int64_t bytes;
    bool operator<(const CacheKey& o) const {
        return std::tie(file, size, outline, modified, bytes) < std::tie(o.file, o.size, o.outline, o.modified, o.bytes);
    }
};

std::mutex& cacheMutex() {
    static std::mutex m;
    return m;
}

std::map<CacheKey, Ptr<GlyphSet>>& cache() {
    // Allocated and never deleted, so the map destroys no set during static destruction at exit.
    static auto* c = new std::map<CacheKey, Ptr<GlyphSet>>();
    return *c;
}

}  // namespace

struct GlyphSet::Face {
    std::vector<uint8_t> bytes;  // FreeType reads the face from this memory
    FT_Face face = nullptr;
    FT_Stroker stroker = nullptr;
    // The body runs before the members are destroyed, so bytes outlives the face that reads from
    // it.
    ~Face() {
        std::lock_guard lock(freetypeMutex());
        if (stroker) FT_Stroker_Done(stroker);
        if (face) FT_Done_Face(face);
    }
};

GlyphSet::~GlyphSet() = default;

Ptr<GlyphSet> GlyphSet::load(const std::string& fontFile, float size, int outlineWidth, std::string* error,
                             FontRefusal* refusal) {
    auto refuse = [&](FontRefusal why, const char* text) {
        if (error) *error = text;
        if (refusal) *refusal = why;
        return Ptr<GlyphSet>();
    };
    if (refusal) *refusal = FontRefusal::None;
    const CacheKey key{fontFile, size, outlineWidth, FileUtils::modificationTime(fontFile), FileUtils::fileSize(fontFile)};
    {
        std::lock_guard lock(cacheMutex());
        auto it = cache().find(key);
        if (it != cache().end()) return it->second;
    }
    // Done without the cache lock: when two threads miss together both load, the later one
    // replaces the entry, and the earlier caller's set lives on through its own reference.
    auto bytes = FileUtils::readBytes(fontFile);
    if (!bytes) return refuse(FontRefusal::NotFound, "font file not found");
    // Written as a negation so that NaN is refused too.
    if (!(size > 0.0f) || !std::isfinite(size)) return refuse(FontRefusal::Unusable, "font size must be positive");
    Ptr<GlyphSet> set(new GlyphSet());
    set->fontFile_ = fontFile;
    set->size_ = size;
    set->outlineWidth_ = outlineWidth < 0 ? 0 : outlineWidth;
    set->face_ = std::make_unique<Face>();
    set->face_->bytes = std::move(*bytes);
    // The set is released outside the FreeType lock when opening fails.
    FontRefusal why = FontRefusal::Unusable;
    // The lambda's return drops the lock before refuse runs; ~Face locks the same non-recursive
    // mutex, so destroying the set in here would deadlock.
    const char* failure = [&]() -> const char* {
        std::lock_guard lock(freetypeMutex());
        FT_Library lib = library();
        if (!lib) return "FreeType could not start";
        Face& f = *set->face_;
        if (FT_New_Memory_Face(lib, f.bytes.data(), static_cast<FT_Long>(f.bytes.size()), 0, &f.face) != 0) {
            f.face = nullptr;
            why = FontRefusal::NotAFont;
            return "not a font FreeType can read";
        }
        if (!FT_IS_SCALABLE(f.face)) {
            why = FontRefusal::NotScalable;
            return "not a scalable font";
        }
        FT_Select_Charmap(f.face, FT_ENCODING_UNICODE);
        // At 72 dpi a point is a pixel; a size of 16.5 is passed as 1056 64ths.
        if (FT_Set_Char_Size(f.face, 0, static_cast<FT_F26Dot6>(std::lround(size * 64.0f)), 72, 72) != 0)
            return "font cannot be set to this size";
        set->ascender_ = fromFixed(f.face->size->metrics.ascender);
        set->descender_ = fromFixed(f.face->size->metrics.descender);
        // A stroker that cannot be created does not refuse the font; the outline bitmaps just stay
        // empty. The radius is in 64ths too, so width 2 gives 128.
        if (set->outlineWidth_ > 0 && FT_Stroker_New(lib, &f.stroker) == 0) {
            FT_Stroker_Set(f.stroker, static_cast<FT_Fixed>(set->outlineWidth_) * 64, FT_STROKER_LINECAP_ROUND,
                           FT_STROKER_LINEJOIN_ROUND, 0);
        }
        return nullptr;
    }();
    if (failure) return refuse(why, failure);
    std::lock_guard lock(cacheMutex());
    cache()[key] = set;
    return set;
}

void GlyphSet::clearCache() {
    std::lock_guard lock(cacheMutex());
    cache().clear();
}

const Glyph& GlyphSet::glyph(char32_t codepoint) {
    std::lock_guard lock(mutex_);
    auto it = glyphs_.find(codepoint);
    if (it != glyphs_.end()) return it->second;
    // Entered before rendering, so a character that fails to load is kept empty and not tried
    // again. A rehash does not move map elements, so returned references hold.
    Glyph& g = glyphs_[codepoint];
    render(g, codepoint);
    return g;
}

void GlyphSet::render(Glyph& out, char32_t codepoint) {
    out.codepoint = codepoint;
    std::lock_guard lock(freetypeMutex());
    FT_Face face = face_->face;
    if (FT_Load_Char(face, codepoint, FT_LOAD_DEFAULT) != 0) return;
    out.advance = fromFixed(face->glyph->advance.x);
    if (face_->stroker && face->glyph->format == FT_GLYPH_FORMAT_OUTLINE) {
        // FT_Get_Glyph copies the slot, so stroking leaves the slot's own outline intact for the
        // fill below. Both conversions replace the glyph in stroked, so one FT_Done_Glyph frees
        // whichever form it ends in.
        FT_Glyph stroked = nullptr;
        if (FT_Get_Glyph(face->glyph, &stroked) == 0) {
            if (FT_Glyph_StrokeBorder(&stroked, face_->stroker, 0, 1) == 0 &&
                FT_Glyph_To_Bitmap(&stroked, FT_RENDER_MODE_NORMAL, nullptr, 1) == 0) {
                const auto* bitmapGlyph = reinterpret_cast<FT_BitmapGlyph>(stroked);
                copyBitmap(bitmapGlyph->bitmap, bitmapGlyph->left, bitmapGlyph->top, out.outline);
            }
            FT_Done_Glyph(stroked);
        }
    }
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) return;
    copyBitmap(face->glyph->bitmap, face->glyph->bitmap_left, face->glyph->bitmap_top, out.fill);
}

float GlyphSet::kerning(char32_t left, char32_t right) {
    std::lock_guard lock(freetypeMutex());
    FT_Face face = face_->face;
    if (!FT_HAS_KERNING(face)) return 0.0f;
    FT_Vector delta{};
    const FT_UInt l = FT_Get_Char_Index(face, left);
    const FT_UInt r = FT_Get_Char_Index(face, right);
    // Index 0 means the font lacks the character, so the pair gets no kerning.
    if (!l || !r || FT_Get_Kerning(face, l, r, FT_KERNING_DEFAULT, &delta) != 0) return 0.0f;
    return fromFixed(delta.x);
}

namespace {
[[maybe_unused]] const bool kRestarts = ProcessState::onRestart("GlyphSet", [] {
    GlyphSet::clearCache();
}, ProcessState::Stage::Engine);
}  // namespace

}  // namespace eng
