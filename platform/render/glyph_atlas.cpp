/*
 * Packs glyph bitmaps into one square texture and remembers where each went. slotFor answers from
 * its map or has place find room, then converts and uploads the pixels. The pen and row height
 * describe the row being filled and must be reset together with the slots. Earlier slots become
 * invalid on a reset, so quads using them have to be drawn before it.
 */
#include "platform/render/glyph_atlas.h"

#include <algorithm>
#include <vector>

namespace eng {

bool GlyphAtlas::place(const GlyphBitmap& b, int& x, int& y) {
    constexpr int kGap = 1;  // keeps neighbours out of linear filtering
    // At pen 1000, a glyph 30 wide would reach 1031 of 1024, so it opens a new row below the
    // tallest glyph of this one.
    if (penX_ + b.width + kGap > kSide) {
        penX_ = 0;
        penY_ += rowHeight_ + kGap;
        rowHeight_ = 0;
    }
    // The pen may already have moved to a new row here; slotFor resets it after a failure.
    if (penY_ + b.height + kGap > kSide) return false;
    x = penX_;
    y = penY_;
    penX_ += b.width + kGap;
    rowHeight_ = std::max(rowHeight_, b.height);
    return true;
}

bool GlyphAtlas::slotFor(const GlyphBitmap& bitmap, Slot& out, const std::function<void()>& beforeReset) {
    // The pixel count is checked so that the conversion loop below cannot read past the bitmap.
    if (bitmap.empty() || bitmap.width > kSide || bitmap.height > kSide ||
        bitmap.pixels.size() < static_cast<size_t>(bitmap.width) * static_cast<size_t>(bitmap.height)) {
        return false;
    }
    // Slots are keyed by the bitmap's address, not its contents.
    auto found = slots_.find(&bitmap);
    if (found != slots_.end()) {
        out = found->second;
        return true;
    }
    if (!texture_) {
        glGenTextures(1, &texture_);
        glBindTexture(GL_TEXTURE_2D, texture_);
        // Without data the texture's contents would be undefined, and filtering at a glyph's edge
        // reads the pixels beside it.
        std::vector<uint8_t> clear(static_cast<size_t>(kSide) * kSide * 4, 0);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kSide, kSide, 0, GL_RGBA, GL_UNSIGNED_BYTE, clear.data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    int x = 0, y = 0;
    if (!place(bitmap, x, y)) {
        // Runs while the old layout is still in the texture, because queued quads hold coordinates
        // into it.
        if (beforeReset) beforeReset();
        slots_.clear();
        penX_ = penY_ = rowHeight_ = 0;
        // A bitmap that does not fit even an empty atlas is refused.
        if (!place(bitmap, x, y)) return false;
    }
    std::vector<uint8_t> rgba(static_cast<size_t>(bitmap.width) * static_cast<size_t>(bitmap.height) * 4);
    for (size_t i = 0; i < rgba.size() / 4; ++i) {
        rgba[i * 4] = rgba[i * 4 + 1] = rgba[i * 4 + 2] = 255;
        // Coverage 128 becomes the pixel 255, 255, 255, 128.
        rgba[i * 4 + 3] = bitmap.pixels[i];
    }
    glBindTexture(GL_TEXTURE_2D, texture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    // Rows go in top-down, so the bitmap's top is at the smaller v.
    const float u0 = static_cast<float>(x) / kSide, u1 = static_cast<float>(x + bitmap.width) / kSide;
    // A glyph 32 high at y = 0 has vTop 0 and vBottom 0.03125.
    const float vTop = static_cast<float>(y) / kSide, vBottom = static_cast<float>(y + bitmap.height) / kSide;
    Slot slot{texture_, {{u0, vBottom}, {u1, vBottom}, {u1, vTop}, {u0, vTop}}};
    slots_[&bitmap] = slot;
    out = slot;
    return true;
}

// Needs the context that made the texture; the next new glyph creates the atlas again.
void GlyphAtlas::release() {
    if (texture_) glDeleteTextures(1, &texture_);
    texture_ = 0;
    slots_.clear();
    penX_ = penY_ = rowHeight_ = 0;
}

}  // namespace eng
