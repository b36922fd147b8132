#pragma once
// PNG encoding through libpng, into memory.

#include "image.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace assetgen {

std::optional<std::vector<uint8_t>> encodePng(const Image& image);

}  // namespace assetgen
