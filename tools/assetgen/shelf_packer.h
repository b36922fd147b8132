#pragma once
// Packs boxes into one sheet in shelves: tallest first, left to right, a new
// shelf when a row is full.

#include <vector>

namespace assetgen {

struct PackedRect {
    int x = 0, y = 0, width = 0, height = 0;
};

struct PackedSheet {
    int width = 0, height = 0;
    std::vector<PackedRect> rects;  // in the order of the input sizes
};

struct BoxSize {
    int width = 0, height = 0;
};

PackedSheet packShelves(const std::vector<BoxSize>& sizes, int maxWidth, int padding);

}  // namespace assetgen
