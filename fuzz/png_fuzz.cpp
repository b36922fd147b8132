// A picture file as a download or a damaged package holds it, under the
// downloads' caps: refused with a reason, or decoded to exactly its pixels.
#include <cstddef>
#include <cstdint>

#include "platform/texture/png_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const eng::DecodedPng png = eng::decodePng(data, size, eng::kDownloadedPngLimits);
    if (!png.ok()) {
        if (!png.rgba.empty()) __builtin_trap();  // a refusal holds no pixels
        return 0;
    }
    if (png.width <= 0 || png.height <= 0 || png.width > 4096 || png.height > 4096) __builtin_trap();
    if (png.rgba.size() != static_cast<size_t>(png.width) * static_cast<size_t>(png.height) * 4) __builtin_trap();
    return 0;
}
