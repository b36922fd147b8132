/*
 * Draws into a block of 4-byte RGBA pixels stored row by row. Filling and pasting overwrite pixels
 * including their alpha, while blend mixes one pixel by coverage; all of them clip to the picture,
 * so callers may pass positions outside it.
 */
#include "image.h"

#include <algorithm>
#include <cstring>

namespace assetgen {

// Negative sizes become 0, and pixels start as transparent black. The pixel count uses width_ and
// height_, so they must stay declared before pixels_.
Image::Image(int width, int height)
    : width_(std::max(width, 0)), height_(std::max(height, 0)),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 0) {}

void Image::fillRect(int x, int y, int w, int h, Rgba colour) {
    // Clips to the picture: x = -3 with w = 5 fills columns 0 and 1.
    const int x0 = std::max(x, 0), y0 = std::max(y, 0);
    const int x1 = std::min(x + w, width_), y1 = std::min(y + h, height_);
    for (int row = y0; row < y1; ++row) {
        uint8_t* p = &pixels_[(static_cast<size_t>(row) * static_cast<size_t>(width_) + static_cast<size_t>(x0)) * 4];
        for (int col = x0; col < x1; ++col, p += 4) {
            p[0] = colour.r;
            p[1] = colour.g;
            p[2] = colour.b;
            p[3] = colour.a;
        }
    }
}

void Image::frame(int x, int y, int w, int h, Rgba colour) {
    fillRect(x, y, w, 1, colour);
    fillRect(x, y + h - 1, w, 1, colour);
    fillRect(x, y, 1, h, colour);
    fillRect(x + w - 1, y, 1, h, colour);
}

void Image::blend(int x, int y, Rgba colour, uint8_t coverage) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || coverage == 0) return;
    uint8_t* p = &pixels_[(static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4];
    const int c = coverage;
    // Adding 127 rounds to the nearest value: 255 over 0 at coverage 128 gives 128.
    const auto mix = [c](int under, int over) { return static_cast<uint8_t>((over * c + under * (255 - c) + 127) / 255); };
    p[0] = mix(p[0], colour.r);
    p[1] = mix(p[1], colour.g);
    p[2] = mix(p[2], colour.b);
    // Takes the larger alpha, so drawing on an opaque pixel leaves it opaque.
    p[3] = static_cast<uint8_t>(std::max<int>(p[3], colour.a * c / 255));
}

void Image::paste(const Image& other, int x, int y) {
    const int x0 = std::max(x, 0), y0 = std::max(y, 0);
    const int x1 = std::min(x + other.width_, width_), y1 = std::min(y + other.height_, height_);
    // A negative width would turn into a huge size_t in rowBytes.
    if (x0 >= x1) return;
    const size_t rowBytes = static_cast<size_t>(x1 - x0) * 4;
    for (int row = y0; row < y1; ++row) {
        const uint8_t* src = &other.pixels_[(static_cast<size_t>(row - y) * static_cast<size_t>(other.width_) +
                                              static_cast<size_t>(x0 - x)) * 4];
        uint8_t* dst = &pixels_[(static_cast<size_t>(row) * static_cast<size_t>(width_) + static_cast<size_t>(x0)) * 4];
        std::memcpy(dst, src, rowBytes);
    }
}

}  // namespace assetgen
