#pragma once
// Small PNG pictures for the sample ads, made with zlib alone.

#include <cstdint>
#include <functional>
#include <string>

namespace loopback {

struct Rgba {
    uint8_t r, g, b, a;
};

std::string makePng(int width, int height, const std::function<Rgba(int x, int y)>& pixel);

// A rounded tile in a colour picked from seed, with a lighter ring: enough for
// a person to tell the sample units apart.
std::string makeSamplePicture(int width, int height, int seed);

}  // namespace loopback
