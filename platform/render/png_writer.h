#pragma once
// Writes RGBA pixels as a PNG file through libpng.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/status.h"

namespace eng {

// rows: top row first, width × height × 4 bytes.
Status writePngRgba(const std::string& path, int width, int height, const std::vector<uint8_t>& rows);

}  // namespace eng
