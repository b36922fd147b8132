#pragma once
// The text atlas that comes with a skeletal-animation export: pages (PNG
// files beside the atlas) and the named regions packed on them. Both the
// older indented layout (xy/size/orig/offset) and the newer one
// (bounds/offsets) are read; unknown keys are ignored.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/geometry.h"

namespace eng {

struct AtlasPage {
    std::string name;  // as the atlas writes it
    std::string file;  // package path: the atlas's folder + name
    int width = 0;
    int height = 0;
    bool premultipliedAlpha = false;
};

struct AtlasRegion {
    std::string name;
    int page = 0;
    int x = 0, y = 0;           // top-left corner on the page
    int width = 0, height = 0;  // as drawn (before a rotation on the page)
    int degrees = 0;            // 0, 90, 180 or 270: turned that far anticlockwise on the page
    float offsetX = 0.0f, offsetY = 0.0f;
    int originalWidth = 0, originalHeight = 0;
    int index = -1;
};

// A point of the region's upright picture, in pixels from its top-left
// corner, as a pixel position on the page: the packer turned the picture
// anticlockwise by the region's degrees, so the picture's top edge of a
// region at 90 runs down the left of its place.
Vec2 pagePixel(const AtlasRegion& region, Vec2 picture);

struct Atlas {
    std::vector<AtlasPage> pages;
    std::vector<AtlasRegion> regions;
    const AtlasRegion* findRegion(std::string_view name) const;
};

// folder: where the pages lie ("spine/"); nullopt with *error for text that
// names no page or holds unreadable values.
std::optional<Atlas> parseAtlas(std::string_view text, const std::string& folder, std::string* error);

}  // namespace eng
