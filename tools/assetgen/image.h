#pragma once
// A straight-alpha RGBA picture in memory, rows from the top.

#include <cstdint>
#include <vector>

namespace assetgen {

struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 255;
};

class Image {
public:
    Image(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    const uint8_t* data() const { return pixels_.data(); }

    void fill(Rgba colour) { fillRect(0, 0, width_, height_, colour); }
    void fillRect(int x, int y, int w, int h, Rgba colour);  // clipped
    void frame(int x, int y, int w, int h, Rgba colour);     // 1-px outline
    // Blends colour in with the coverage (0-255) at one pixel.
    void blend(int x, int y, Rgba colour, uint8_t coverage);
    // Copies another picture with its top-left corner at (x, y), clipped.
    void paste(const Image& other, int x, int y);

private:
    int width_;
    int height_;
    std::vector<uint8_t> pixels_;
};

}  // namespace assetgen
