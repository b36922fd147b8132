#include "png_encoder.h"

#include <png.h>

namespace assetgen {

std::optional<std::vector<uint8_t>> encodePng(const Image& image) {
    if (image.width() < 1 || image.height() < 1) return std::nullopt;
    png_image info{};
    info.version = PNG_IMAGE_VERSION;
    info.width = static_cast<png_uint_32>(image.width());
    info.height = static_cast<png_uint_32>(image.height());
    info.format = PNG_FORMAT_RGBA;

    // Flat boxes compress well; start from a generous guess and retry with
    // the size libpng asks for when the guess was short.
    png_alloc_size_t size = static_cast<png_alloc_size_t>(image.width()) * static_cast<png_alloc_size_t>(image.height()) / 2 + 65536;
    std::vector<uint8_t> out;
    for (int attempt = 0; attempt < 2; ++attempt) {
        out.resize(size);
        png_alloc_size_t written = size;
        if (png_image_write_to_memory(&info, out.data(), &written, 0, image.data(), 0, nullptr) != 0) {
            out.resize(written);
            return out;
        }
        if (written <= size) break;  // a real failure, not a short buffer
        size = written;
        png_image_free(&info);
        info.warning_or_error = 0;
    }
    png_image_free(&info);
    return std::nullopt;
}

}  // namespace assetgen
