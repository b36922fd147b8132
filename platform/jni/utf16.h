#pragma once
// UTF-8 <-> UTF-16, the form Java strings hold. Any Unicode text converts,
// including characters beyond the basic plane (four UTF-8 bytes, a surrogate
// pair in UTF-16). JNI's own "UTF" functions use a modified UTF-8 that
// differs for those and for U+0000, so strings cross through UTF-16 instead.
// Malformed input never fails: each bad sequence becomes U+FFFD.

#include <string>
#include <string_view>

namespace eng {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

std::u16string utf8ToUtf16(std::string_view utf8);
std::string utf16ToUtf8(std::u16string_view utf16);

}  // namespace eng
