#pragma once
// UTF-8 text to code points. A malformed byte counts as one character
// (U+FFFD), so counts and indexes never disagree with what is drawn.

#include <string>
#include <string_view>
#include <vector>

namespace eng::utf8 {

inline constexpr char32_t kReplacement = 0xFFFD;

std::u32string decode(std::string_view text);
std::string encode(char32_t codepoint);
size_t countCharacters(std::string_view text);
// Whether every byte belongs to a well-formed character (no overlong forms,
// surrogates or values past U+10FFFF).
bool isValid(std::string_view text);
// The text with each malformed byte replaced by U+FFFD.
std::string valid(std::string_view text);

}  // namespace eng::utf8
