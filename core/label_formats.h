#pragma once
// The texts of the zero-padded number labels and the minutes:seconds timer.

#include <optional>
#include <string>

namespace game {

// nullopt for a digit count other than 1 to 4: the label keeps its text.
std::optional<std::string> zeroPadded(int value, int digits);
std::string timerText(int seconds);

}  // namespace game
