#include "platform/texture/png_decoder.h"

#include <png.h>

#include <csetjmp>
#include <cstring>
#include <optional>
#include <string>

namespace eng {
namespace {

constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr size_t kInflatedChunkCap = 1u << 20;

DecodedPng failure(std::string message) {
    DecodedPng out;
    out.error = std::move(message);
    return out;
}

// What libpng reads from and where its complaints go. Plain data only: the
// functions below jump back over libpng's frames on an error, so nothing
// with a destructor may live between a setjmp and its jump.
struct Reading {
    const uint8_t* bytes;
    size_t size;
    size_t at;
    char message[256];
};

void onError(png_structp png, png_const_charp text) {
    auto* r = static_cast<Reading*>(png_get_error_ptr(png));
    std::strncpy(r->message, text ? text : "unknown error", sizeof r->message - 1);
    r->message[sizeof r->message - 1] = '\0';
    png_longjmp(png, 1);
}

void onWarning(png_structp, png_const_charp) {}  // benign: the picture still decodes

void readBytes(png_structp png, png_bytep into, size_t count) {
    auto* r = static_cast<Reading*>(png_get_io_ptr(png));
    if (count > r->size - r->at) png_error(png, "the file ends early");
    std::memcpy(into, r->bytes + r->at, count);
    r->at += count;
}

struct Header {
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    size_t rowBytes = 0;
};

// Reads the header and asks for 8-bit RGBA exactly as stored: palettes
// and low bit depths expanded, transparency as alpha, grey copied into
// red, green and blue, 16-bit samples cut to their high byte, opaque
// alpha added where the file has none. No gamma is applied, whatever
// gAMA, sRGB or iCCP say: a texture holds the values the artist saved.
bool readHeader(png_structp png, png_infop info, Header* header) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_info(png, info);
    header->width = png_get_image_width(png, info);
    header->height = png_get_image_height(png, info);
    const int colorType = png_get_color_type(png, info);
    png_set_expand(png);
    png_set_strip_16(png);
    if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    if (!(colorType & PNG_COLOR_MASK_ALPHA) && !png_get_valid(png, info, PNG_INFO_tRNS))
        png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    header->rowBytes = png_get_rowbytes(png, info);
    return true;
}

bool readRows(png_structp png, png_infop info, png_bytepp rows) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_image(png, rows);
    png_read_end(png, info);
    return true;
}

class PngReader {
public:
    PngReader(const uint8_t* bytes, size_t size) : reading_{bytes, size, 0, {}} {
        png_ = png_create_read_struct(PNG_LIBPNG_VER_STRING, &reading_, onError, onWarning);
        if (png_) info_ = png_create_info_struct(png_);
        if (info_) png_set_read_fn(png_, &reading_, readBytes);
        // Compressed text and profiles that inflate past this are skipped: we read none of them.
        if (info_) png_set_chunk_malloc_max(png_, kInflatedChunkCap);
    }
    ~PngReader() { png_destroy_read_struct(&png_, &info_, nullptr); }
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;

    bool ready() const { return info_ != nullptr; }
    bool header(Header* out) { return readHeader(png_, info_, out); }
    bool rows(png_bytepp rows) { return readRows(png_, info_, rows); }
    std::string message() const { return reading_.message; }

private:
    Reading reading_;
    png_structp png_ = nullptr;
    png_infop info_ = nullptr;
};

// libpng reserves a chunk's whole length before reading it, so a 40-byte file
// whose length field claims a gigabyte would get one: every chunk up to IEND
// must fit in the bytes that are there.
std::optional<std::string> chunkPastTheEnd(const uint8_t* bytes, size_t size) {
    constexpr size_t kHeader = 8, kCrc = 4;  // length and type, then the data, then its CRC
    for (size_t at = sizeof kSignature; at < size;) {
        if (size - at < kHeader) return "a chunk is cut short";
        const uint32_t length = static_cast<uint32_t>(bytes[at]) << 24 | static_cast<uint32_t>(bytes[at + 1]) << 16 |
                                static_cast<uint32_t>(bytes[at + 2]) << 8 | bytes[at + 3];
        const size_t room = size - at - kHeader;
        if (room < kCrc || length > room - kCrc)
            return "a chunk of " + std::to_string(length) + " bytes is longer than the file";
        if (std::memcmp(bytes + at + 4, "IEND", 4) == 0) break;
        at += kHeader + length + kCrc;
    }
    return std::nullopt;
}

}  // namespace

bool hasPngSignature(const uint8_t* bytes, size_t size) {
    return bytes && size >= sizeof kSignature && std::memcmp(bytes, kSignature, sizeof kSignature) == 0;
}

DecodedPng decodePng(const uint8_t* bytes, size_t size, const PngLimits& limits) {
    if (!hasPngSignature(bytes, size)) return failure("not a PNG file (bad signature)");
    if (size > limits.maxFileBytes)
        return failure("file of " + std::to_string(size) + " bytes is over the cap of " +
                       std::to_string(limits.maxFileBytes));

    if (std::optional<std::string> past = chunkPastTheEnd(bytes, size)) return failure("undecodable PNG data: " + *past);

    PngReader reader(bytes, size);
    if (!reader.ready()) return failure("unreadable PNG header: out of memory");
    Header header;
    if (!reader.header(&header)) return failure("unreadable PNG header: " + reader.message());
    if (header.width == 0 || header.height == 0 || header.width > limits.maxSide || header.height > limits.maxSide) {
        const std::string sides = std::to_string(header.width) + " x " + std::to_string(header.height);
        return failure("picture of " + sides + " pixels is outside 1 to " + std::to_string(limits.maxSide) +
                       " a side");
    }
    const size_t width = header.width, height = header.height;
    if (header.rowBytes != width * 4) return failure("undecodable PNG data: the rows are not 8-bit RGBA");

    DecodedPng out;
    out.width = static_cast<int>(width);
    out.height = static_cast<int>(height);
    out.rgba.resize(width * height * 4);
    std::vector<png_bytep> rows(height);
    for (size_t y = 0; y < height; ++y) rows[y] = out.rgba.data() + y * width * 4;
    if (!reader.rows(rows.data())) return failure("undecodable PNG data: " + reader.message());
    return out;
}

}  // namespace eng
