// The skeleton's text atlas, as any file in the package could hold it.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/skeleton/atlas.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto atlas = eng::parseAtlas(text, "spine/", &error);
    if (atlas) {
        for (const eng::AtlasRegion& r : atlas->regions) {
            if (r.page < 0 || static_cast<size_t>(r.page) >= atlas->pages.size()) __builtin_trap();
        }
    } else if (error.empty()) {
        __builtin_trap();  // a refusal always says why
    }
    return 0;
}
