#pragma once
// Writes RGBA pixels as a PNG file through libpng.

#include <cstdint>
#include <string>
#include <vector>

namespace eng {

// rows: top row first, width × height × 4 bytes. False with a message on failure.
bool writePngRgba(const std::string& path, int width, int height, const std::vector<uint8_t>& rows,
                  std::string* error);

}  // namespace eng
