// The store file as a damaged disk or another program could leave it.
#include <cstddef>
#include <cstdint>
#include <span>
#include <variant>
#include <vector>

#include "platform/store/crc32.h"
#include "platform/store/store_file_format.h"

namespace {

void decodeAndCheck(std::span<const uint8_t> bytes) {
    const auto decoded = eng::decodeStoreFile(bytes);
    const auto* entries = std::get_if<eng::StoreEntries>(&decoded);
    if (!entries) return;
    // What was accepted writes back to a file that reads the same.
    const std::vector<uint8_t> again = eng::encodeStoreFile(*entries);
    const auto reread = eng::decodeStoreFile(again);
    const auto* second = std::get_if<eng::StoreEntries>(&reread);
    if (!second || eng::encodeStoreFile(*second) != again) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    decodeAndCheck(std::span<const uint8_t>(data, size));
    // Mutations rarely keep the checksum right; a copy with it mended lets
    // the entries behind it be explored too.
    if (size >= 4) {
        std::vector<uint8_t> mended(data, data + size);
        const uint32_t crc = eng::crc32(std::span<const uint8_t>(mended.data(), size - 4));
        for (int i = 0; i < 4; ++i) mended[size - 4 + static_cast<size_t>(i)] = static_cast<uint8_t>(crc >> (8 * i));
        decodeAndCheck(mended);
    }
    return 0;
}
