#pragma once
// Outside input as an error message shows it: at most kPrintableInputBytes of
// it (cut on a character boundary, "..." marking the cut), with control
// bytes and the backslash escaped, so that a hostile file or script can
// neither flood a log line nor forge one. The caller adds its quotes.

#include <cstddef>
#include <string>
#include <string_view>

namespace eng {

inline constexpr size_t kPrintableInputBytes = 200;

std::string printableInput(std::string_view input);

}  // namespace eng
