#pragma once
// The local date and time of now, in the local time zone; tests fix it.

#include <ctime>
#include <optional>
#include <string>

namespace eng {

class LocalClock {
public:
    static std::tm now();
    // Today as "%d-%m-%Y": two-digit day and month, four-digit year.
    static std::string todayDayMonthYear();

    static void setFixed(std::optional<std::tm> fixed);
};

}  // namespace eng
