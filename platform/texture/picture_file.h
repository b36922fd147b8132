#pragma once
// A picture file read and decoded as the texture cache would decode it, on
// any thread: the file's key (full path, size, modification time) and either
// its pixels or the reason it gave none. Package pictures (relative paths)
// and downloaded ones (absolute) have their own caps.

#include <cstdint>
#include <string>

#include "platform/texture/png_decoder.h"

namespace eng {

struct PictureKey {
    std::string fullPath;
    int64_t fileSize = -1;  // -1: missing
    int64_t modified = 0;
    bool operator==(const PictureKey&) const = default;
};

PictureKey pictureKey(const std::string& path);

struct DecodedPicture {
    PictureKey key;
    bool decoded = false;  // its bytes were read and went through the decoder
    DecodedPng png;        // its pixels, when error is empty
    std::string error;  // with the full path, as the cache reports it
    bool ok() const { return error.empty(); }
};

DecodedPicture decodePictureFile(const std::string& path);

}  // namespace eng
