#pragma once
// The sprite-frame list of a texture pack, in the common texture-packer
// layout: a "frames" dictionary and a "metadata" dictionary. Formats 0
// (numeric keys), 1 and 2 (frame, offset, rotated, sourceColorRect,
// sourceSize) and 3 (textureRect, textureRotated, spriteOffset, spriteSize,
// spriteSourceSize, aliases) are read. A frame with missing or wrong fields is
// skipped with a note; the rest of the list still loads.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/geometry.h"

namespace eng {

struct PackFrame {
    std::string name;
    // In texture pixels, sized as the picture stands upright; a rotated
    // frame occupies rect.size swapped in the texture.
    Rect rect;
    bool rotated = false;
    // From the untrimmed picture's centre to the trimmed region's centre, y up.
    Vec2 offset;
    Size sourceSize;
    std::vector<std::string> aliases;
};

struct TexturePackList {
    int format = 2;
    std::vector<PackFrame> frames;
    // textureFileName (or realTextureFileName) of the metadata; may be empty.
    std::string textureFileName;
    std::optional<Size> textureSize;
    std::vector<std::string> skipped;  // one line per frame not taken
};

struct TexturePackParse {
    std::optional<TexturePackList> list;
    std::string error;
};

TexturePackParse parseTexturePackList(std::string_view xml);

// "{x,y}" and "{{x,y},{w,h}}", spaces allowed.
std::optional<Vec2> parsePlistPoint(std::string_view text);
std::optional<Size> parsePlistSize(std::string_view text);
std::optional<Rect> parsePlistRect(std::string_view text);

}  // namespace eng
