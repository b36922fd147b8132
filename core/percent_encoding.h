#pragma once
// Texts made safe for a URL query value: every byte outside the unreserved
// set (letters, digits, '-', '.', '_', '~') becomes %XX, so a value can never
// end its pair or start a new one. A legal package name passes unchanged.

#include <string>
#include <string_view>

std::string percentEncoded(std::string_view text);
