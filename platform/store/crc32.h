#pragma once
// CRC-32 (the common IEEE polynomial, reflected, as in zip and PNG).

#include <cstdint>
#include <span>

namespace eng {

uint32_t crc32(std::span<const uint8_t> bytes);

}  // namespace eng
