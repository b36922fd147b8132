/*
 * Answers the local time from the system clock, unless a fixed time has been set under the mutex;
 * the formatted date goes through the same choice.
 */
#include "platform/base/local_clock.h"

#include <cstdio>
#include <mutex>

namespace eng {
namespace {
std::mutex g_mutex;
std::optional<std::tm> g_fixed;
}  // namespace

std::tm LocalClock::now() {
    {
        std::lock_guard lock(g_mutex);
        if (g_fixed) return *g_fixed;
    }
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    return local;
}

std::string LocalClock::todayDayMonthYear() {
    const std::tm t = now();
    char buffer[32];
    // tm counts months from 0 and years from 1900: tm_mon 0 with tm_year 125 prints 01 and 2025.
    std::snprintf(buffer, sizeof buffer, "%02d-%02d-%04d", t.tm_mday, t.tm_mon + 1, t.tm_year + 1900);
    return buffer;
}

void LocalClock::setFixed(std::optional<std::tm> fixed) {
    std::lock_guard lock(g_mutex);
    g_fixed = fixed;
}

}  // namespace eng
