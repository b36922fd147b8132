#include "core/label_formats.h"

namespace game {

std::optional<std::string> zeroPadded(int value, int digits) {
    if (digits < 1 || digits > 4) return std::nullopt;
    // Widths of the value itself; a negative value counts as one digit wide.
    const int width = value >= 1000 ? 4 : value >= 100 ? 3 : value >= 10 ? 2 : 1;
    const int zeros = digits > width ? digits - width : 0;
    return std::string(static_cast<size_t>(zeros), '0') + std::to_string(value);
}

std::string timerText(int seconds) {
    const int m = seconds / 60;
    const int r = seconds % 60;
    const std::string minutes = m > 9 ? std::to_string(m) : "0" + std::to_string(m);
    const std::string rest = r < 10 ? "0" + std::to_string(r) : std::to_string(r);
    return minutes + ":" + rest;
}

}  // namespace game
