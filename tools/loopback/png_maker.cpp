#include "png_maker.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include <zlib.h>

namespace loopback {
namespace {

uint32_t crc32Of(const std::string& data, size_t from) {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    uint32_t crc = 0xffffffffu;
    for (size_t i = from; i < data.size(); ++i) crc = table[(crc ^ static_cast<uint8_t>(data[i])) & 0xff] ^ (crc >> 8);
    return crc ^ 0xffffffffu;
}

void putBigEndian(std::string& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((value >> shift) & 0xff));
}

void putChunk(std::string& out, const char* type, const std::string& data) {
    putBigEndian(out, static_cast<uint32_t>(data.size()));
    const size_t start = out.size();
    out.append(type, 4);
    out += data;
    putBigEndian(out, crc32Of(out, start));
}

std::string zlibCompressed(const std::vector<uint8_t>& raw) {
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    std::string out(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(out.data()), &size, raw.data(), static_cast<uLong>(raw.size()), 9) != Z_OK) {
        return {};
    }
    out.resize(size);
    return out;
}

}  // namespace

std::string makePng(int width, int height, const std::function<Rgba(int x, int y)>& pixel) {
    std::vector<uint8_t> raw;
    raw.reserve(static_cast<size_t>(height) * (1 + static_cast<size_t>(width) * 4));
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);  // no filter
        for (int x = 0; x < width; ++x) {
            const Rgba c = pixel(x, y);
            raw.insert(raw.end(), {c.r, c.g, c.b, c.a});
        }
    }
    std::string header;
    putBigEndian(header, static_cast<uint32_t>(width));
    putBigEndian(header, static_cast<uint32_t>(height));
    header += {8, 6, 0, 0, 0};  // 8-bit RGBA, deflate, no filter method, no interlace

    std::string png = "\x89PNG\r\n\x1a\n";
    putChunk(png, "IHDR", header);
    putChunk(png, "IDAT", zlibCompressed(raw));
    putChunk(png, "IEND", "");
    return png;
}

std::string makeSamplePicture(int width, int height, int seed) {
    static const Rgba palette[] = {{231, 76, 60, 255},  {46, 204, 113, 255}, {52, 152, 219, 255},
                                   {241, 196, 15, 255}, {155, 89, 182, 255}, {230, 126, 34, 255}};
    const Rgba base = palette[static_cast<unsigned>(seed) % 6];
    const float radius = 0.18f * static_cast<float>(std::min(width, height));
    return makePng(width, height, [&](int x, int y) -> Rgba {
        // Distance outside the rounded rectangle's inner box.
        const float dx = std::max({radius - static_cast<float>(x), 0.0f, static_cast<float>(x) - (static_cast<float>(width) - 1 - radius)});
        const float dy = std::max({radius - static_cast<float>(y), 0.0f, static_cast<float>(y) - (static_cast<float>(height) - 1 - radius)});
        const float d = std::sqrt(dx * dx + dy * dy);
        if (d > radius) return {0, 0, 0, 0};
        if (d > radius * 0.8f) {
            return {static_cast<uint8_t>(std::min(255, base.r + 60)), static_cast<uint8_t>(std::min(255, base.g + 60)),
                    static_cast<uint8_t>(std::min(255, base.b + 60)), 255};
        }
        return base;
    });
}

}  // namespace loopback
