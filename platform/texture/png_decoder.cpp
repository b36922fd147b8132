#include "platform/texture/png_decoder.h"

#include <png.h>

#include <cstring>

namespace eng {
namespace {

constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

DecodedPng failure(std::string message) {
    DecodedPng out;
    out.error = std::move(message);
    return out;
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

    // The simplified interface keeps libpng's error jumps inside libpng.
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes, size)) {
        std::string message = image.message;
        png_image_free(&image);
        return failure("unreadable PNG header: " + message);
    }
    if (image.width == 0 || image.height == 0 || image.width > limits.maxSide || image.height > limits.maxSide) {
        const std::string sides = std::to_string(image.width) + " x " + std::to_string(image.height);
        png_image_free(&image);
        return failure("picture of " + sides + " pixels is outside 1 to " + std::to_string(limits.maxSide) +
                       " a side");
    }
    image.format = PNG_FORMAT_RGBA;
    DecodedPng out;
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    out.rgba.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, out.rgba.data(), 0, nullptr)) {
        std::string message = image.message;
        png_image_free(&image);
        return failure("undecodable PNG data: " + message);
    }
    png_image_free(&image);
    return out;
}

}  // namespace eng
