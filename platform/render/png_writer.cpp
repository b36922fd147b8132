#include "platform/render/png_writer.h"

#include <png.h>

#include "platform/files/temporary_file.h"

namespace eng {
namespace {

void appendToBuffer(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

void noFlush(png_structp) {}

}  // namespace

Status writePngRgba(const std::string& path, int width, int height, const std::vector<uint8_t>& rows) {
    auto fail = [&](const std::string& message) { return Status::refused("screenshot " + path + ": " + message); };
    if (width <= 0 || height <= 0 || rows.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
        return fail("no pixels");
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return fail("out of memory");
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return fail("out of memory");
    }
    // The picture is made in memory and put in place whole, so a full disk
    // leaves the previous picture rather than half of a new one.
    std::vector<uint8_t> encoded;
    // libpng reports errors by long jump; the buffer above is the only object that outlives one.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return fail("libpng could not encode the picture");
    }
    png_set_write_fn(png, &encoded, appendToBuffer, noFlush);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, 3);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y) {
        png_write_row(png, rows.data() + static_cast<size_t>(y) * static_cast<size_t>(width) * 4);
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return replaceFile(path, encoded, MissingFolders::Fail).within("screenshot " + path);
}

}  // namespace eng
