/*
 * Tests a code point by binary search over constant ranges, which must stay sorted and must not
 * overlap for the search to hold.
 */
#include "platform/label/code_points.h"

#include <algorithm>
#include <iterator>

namespace eng {
namespace {

struct Range {
    char32_t first, last;
};

// Unicode's Default_Ignorable_Code_Point property, in order.
constexpr Range kDefaultIgnorable[] = {
    {0x00AD, 0x00AD},   {0x034F, 0x034F},   {0x061C, 0x061C},   {0x115F, 0x1160},   {0x17B4, 0x17B5},
    {0x180B, 0x180F},   {0x200B, 0x200F},   {0x202A, 0x202E},   {0x2060, 0x206F},   {0x3164, 0x3164},
    {0xFE00, 0xFE0F},   {0xFEFF, 0xFEFF},   {0xFFA0, 0xFFA0},   {0xFFF0, 0xFFF8},   {0x1BCA0, 0x1BCA3},
    {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF},
};

}  // namespace

bool isDefaultIgnorable(char32_t c) {
    // Finds the first range starting past c, so only the one before it can hold c: U+200D stops at
    // 0x202A and is checked against 0x200F.
    const auto* it = std::upper_bound(std::begin(kDefaultIgnorable), std::end(kDefaultIgnorable), c,
                                      [](char32_t v, const Range& r) { return v < r.first; });
    return it != std::begin(kDefaultIgnorable) && c <= std::prev(it)->last;
}

}  // namespace eng
