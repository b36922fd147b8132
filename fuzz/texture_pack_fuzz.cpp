// A texture pack's property list, as the package or a damaged file holds it.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/sprite/texture_pack.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view xml(reinterpret_cast<const char*>(data), size);
    const eng::TexturePackParse parsed = eng::parseTexturePackList(xml);
    if (!parsed.list && parsed.error.empty()) __builtin_trap();  // a refusal always says why
    if (parsed.list) {
        for (const eng::PackFrame& f : parsed.list->frames) {
            if (f.rect.size.width < 0 || f.rect.size.height < 0) __builtin_trap();
        }
    }
    // The geometry strings on their own, as a frame's fields hold them.
    (void)eng::parsePlistRect(xml);
    (void)eng::parsePlistPoint(xml);
    return 0;
}
