#pragma once
// PNG bytes to straight (not premultiplied) RGBA pixels through libpng. The
// signature, the byte count and the picture's sides are checked before any
// pixel memory is taken, so a bad or huge file costs nothing but a message.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

struct PngLimits {
    size_t maxFileBytes;
    uint32_t maxSide;
};

// Pictures of the application package.
inline constexpr PngLimits kPackagePngLimits{64u * 1024u * 1024u, 8192};
// Pictures written to the writable directory (downloads): smaller caps.
inline constexpr PngLimits kDownloadedPngLimits{8u * 1024u * 1024u, 4096};

struct DecodedPng {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // width * height * 4 bytes, rows top-down
    std::string error;          // empty on success
    bool ok() const { return error.empty(); }
};

bool hasPngSignature(const uint8_t* bytes, size_t size);
DecodedPng decodePng(const uint8_t* bytes, size_t size, const PngLimits& limits);

}  // namespace eng
