#pragma once
// Glyph coverage bitmaps packed into one GL texture (white, coverage as
// alpha), row by row; a full atlas starts over at the next frame's glyphs.

#include <GLES2/gl2.h>

#include <functional>
#include <unordered_map>

#include "platform/base/geometry.h"
#include "platform/label/glyph_set.h"

namespace eng {

class GlyphAtlas {
public:
    static constexpr int kSide = 1024;

    struct Slot {
        GLuint texture = 0;
        Vec2 uv[4];  // bottom left, bottom right, top right, top left
    };
    // Needs a current context; false for an empty bitmap or one that cannot fit.
    // When the atlas is full, `beforeReset` runs (the caller flushes what it drew) and it starts over.
    bool slotFor(const GlyphBitmap& bitmap, Slot& out, const std::function<void()>& beforeReset);
    void release();

private:
    bool place(const GlyphBitmap& bitmap, int& x, int& y);
    GLuint texture_ = 0;
    int penX_ = 0, penY_ = 0, rowHeight_ = 0;
    std::unordered_map<const GlyphBitmap*, Slot> slots_;
};

}  // namespace eng
