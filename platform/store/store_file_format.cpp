/*
 * Turns the store's map into one block of bytes and back. The block holds the magic, a version
 * byte and the entry count, then for each entry a type byte, a length-framed key and a
 * length-framed value, and last a checksum over all that precedes it. Numbers are little-endian.
 * Decoding checks size, magic, version and checksum before it parses any entry, and it returns
 * either the complete map or a single error, never part of a map.
 */
#include "platform/store/store_file_format.h"

#include <bit>
#include <cstring>
#include <optional>

#include "platform/store/crc32.h"

namespace eng {
namespace {

static_assert(sizeof(int) == 4 && sizeof(float) == 4, "the format stores 32-bit integers and floats");

constexpr uint8_t kMagic[4] = {'T', 'V', 'K', 'S'};
constexpr uint8_t kVersion = 1;
// 4 bytes of magic, 1 of version and 4 of entry count; decodeStoreFile reads the last two at
// offsets 4 and 5.
constexpr size_t kHeaderSize = 9;
constexpr size_t kChecksumSize = 4;

// These codes are stored in files and have to match the cases in valueFrom; changing one makes
// existing files unreadable.
uint8_t typeCode(StoreType type) {
    switch (type) {
        case StoreType::Flag: return 'b';
        case StoreType::Integer: return 'i';
        case StoreType::Float: return 'f';
        case StoreType::Text: return 't';
    }
    return '?';
}

// Lowest byte first whatever the machine's own order: 0x01020304 is stored as 04 03 02 01.
void putU32(std::vector<uint8_t>& out, uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<uint8_t>(value >> shift));
}

void putBytes(std::vector<uint8_t>& out, std::string_view bytes) {
    putU32(out, static_cast<uint32_t>(bytes.size()));
    out.insert(out.end(), bytes.begin(), bytes.end());
}

// Fixed-size values carry a length as well, so the decoder can read every value the same way.
// Integer 5 becomes 04 00 00 00 05 00 00 00.
void putValue(std::vector<uint8_t>& out, const StoreValue& value) {
    switch (value.type()) {
        case StoreType::Flag:
            putU32(out, 1);
            out.push_back(value.asFlag() ? 1 : 0);
            return;
        case StoreType::Integer:
            putU32(out, 4);
            putU32(out, static_cast<uint32_t>(value.asInteger()));
            return;
        case StoreType::Float:
            putU32(out, 4);
            // Copies the bits instead of converting the number, so 0.5 is not cut to 0 and the
            // exact value returns on decoding.
            putU32(out, std::bit_cast<uint32_t>(value.asFloat()));
            return;
        case StoreType::Text: putBytes(out, value.asText()); return;
    }
}

uint32_t readU32(const uint8_t* p) {
    // The casts keep the shifts unsigned; a bare uint8_t would be promoted to a signed int.
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}

// Reads the entry area front to back; every read is bounds-checked.
class Reader {
public:
    explicit Reader(std::span<const uint8_t> bytes) : bytes_(bytes) {}
    size_t remaining() const { return bytes_.size() - pos_; }
    std::optional<uint8_t> u8() {
        if (remaining() < 1) return std::nullopt;
        return bytes_[pos_++];
    }
    std::optional<uint32_t> u32() {
        if (remaining() < 4) return std::nullopt;
        const uint32_t value = readU32(bytes_.data() + pos_);
        pos_ += 4;
        return value;
    }
    std::optional<std::string> framed() {
        const auto length = u32();
        // The length is compared with what remains, not added to pos_, so even a huge length
        // cannot overflow the check.
        if (!length || remaining() < *length) return std::nullopt;
        std::string text(reinterpret_cast<const char*>(bytes_.data() + pos_), *length);
        pos_ += *length;
        return text;
    }

private:
    std::span<const uint8_t> bytes_;
    size_t pos_ = 0;
};

std::optional<StoreValue> valueFrom(uint8_t code, const std::string& raw) {
    const auto* p = reinterpret_cast<const uint8_t*>(raw.data());
    switch (code) {
        case 'b':
            // A flag is exactly one byte, 0 or 1; a 2 is refused rather than read as true.
            if (raw.size() != 1 || p[0] > 1) return std::nullopt;
            return StoreValue::flag(p[0] == 1);
        case 'i':
            if (raw.size() != 4) return std::nullopt;
            return StoreValue::integer(static_cast<int>(readU32(p)));
        case 'f':
            if (raw.size() != 4) return std::nullopt;
            return StoreValue::number(std::bit_cast<float>(readU32(p)));
        case 't': return StoreValue::text(raw);
        default: return std::nullopt;
    }
}

}  // namespace

std::vector<uint8_t> encodeStoreFile(const StoreEntries& entries) {
    std::vector<uint8_t> out(std::begin(kMagic), std::end(kMagic));
    out.push_back(kVersion);
    putU32(out, static_cast<uint32_t>(entries.size()));
    for (const auto& [key, value] : entries) {
        out.push_back(typeCode(value.type()));
        putBytes(out, key);
        putValue(out, value);
    }
    // The checksum is computed before putU32 appends anything, so it covers everything but itself.
    putU32(out, crc32(out));
    return out;
}

std::variant<StoreEntries, StoreFileError> decodeStoreFile(std::span<const uint8_t> bytes) {
    // An empty store takes exactly 13 bytes, 9 of header and 4 of checksum. This check also keeps
    // the fixed offsets below within range.
    if (bytes.size() < kHeaderSize + kChecksumSize) return StoreFileError{"too short for a store file"};
    if (std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0) return StoreFileError{"not a store file (wrong magic)"};
    if (bytes[4] != kVersion) return StoreFileError{"unknown format version " + std::to_string(bytes[4])};
    const size_t bodyEnd = bytes.size() - kChecksumSize;
    if (crc32(bytes.first(bodyEnd)) != readU32(bytes.data() + bodyEnd)) {
        return StoreFileError{"checksum mismatch (truncated or damaged)"};
    }
    const uint32_t count = readU32(bytes.data() + 5);
    Reader reader(bytes.subspan(kHeaderSize, bodyEnd - kHeaderSize));
    StoreEntries entries;
    for (uint32_t i = 0; i < count; ++i) {
        const auto code = reader.u8();
        auto key = reader.framed();
        const auto raw = reader.framed();
        if (!code || !key || !raw) return StoreFileError{"entry " + std::to_string(i) + " runs past the end"};
        auto value = valueFrom(*code, *raw);
        if (!value) return StoreFileError{"entry " + std::to_string(i) + " has a bad type or length"};
        // Map keys are unique, so encodeStoreFile cannot produce a repeat; one is refused instead
        // of silently choosing a value.
        if (!entries.emplace(std::move(*key), std::move(*value)).second) {
            return StoreFileError{"entry " + std::to_string(i) + " repeats a key"};
        }
    }
    // The entry count has to account for the whole body, so a count that is too low is an error as
    // well.
    if (reader.remaining() != 0) return StoreFileError{"unexpected bytes after the last entry"};
    return entries;
}

}  // namespace eng
