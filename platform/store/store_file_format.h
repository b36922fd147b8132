#pragma once
// The store file's format. All integers are little-endian.
//
//   offset 0   "TVKS"                 magic
//          4   0x01                   format version
//          5   u32 count              number of entries
//          9   count entries, each:
//                u8  type             'b' flag, 'i' integer, 'f' float, 't' text
//                u32 key length, then the key's bytes
//                u32 value length, then the value's bytes:
//                    flag     1 byte, 0 or 1
//                    integer  4 bytes, two's complement
//                    float    4 bytes, IEEE-754 single precision bits
//                    text     the raw bytes (any bytes: newlines, NULs, UTF-8)
//          end u32 CRC-32 of every byte before it
//
// Keys and texts are stored as raw bytes with length framing, so nothing
// needs escaping. A file is valid only if its length matches the framing
// exactly, the checksum matches, every type and fixed length is right and
// no key appears twice: a truncated or damaged file is always refused.

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "platform/store/store_value.h"

namespace eng {

using StoreEntries = std::map<std::string, StoreValue>;

std::vector<uint8_t> encodeStoreFile(const StoreEntries& entries);

// Either the entries or the reason the bytes were refused.
struct StoreFileError {
    std::string reason;
};
std::variant<StoreEntries, StoreFileError> decodeStoreFile(std::span<const uint8_t> bytes);

}  // namespace eng
