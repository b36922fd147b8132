#include "platform/render/png_writer.h"

#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace eng {
namespace {

struct FileCloser {
    void operator()(FILE* f) const {
        if (f) std::fclose(f);
    }
};

}  // namespace

Status writePngRgba(const std::string& path, int width, int height, const std::vector<uint8_t>& rows) {
    auto fail = [&](const std::string& message) { return Status::refused("screenshot " + path + ": " + message); };
    if (width <= 0 || height <= 0 || rows.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
        return fail("no pixels");
    }
    FILE* raw = std::fopen(path.c_str(), "wb");
    if (!raw) return fail(std::strerror(errno));
    std::unique_ptr<FILE, FileCloser> file(raw);

    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return fail("out of memory");
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return fail("out of memory");
    }
    // libpng reports errors by long jump; nothing with a destructor lives between here and the end.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return fail("libpng could not write the file");
    }
    png_init_io(png, raw);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, 3);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y) {
        png_write_row(png, rows.data() + static_cast<size_t>(y) * static_cast<size_t>(width) * 4);
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    if (std::fflush(raw) != 0) return fail(std::strerror(errno));
    return Status::done();
}

}  // namespace eng
