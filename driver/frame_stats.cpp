/*
 * Collects frame durations and condenses them into figures. The longest frame and the over-budget
 * count are kept up to date as frames are added, while the percentile is worked out from the
 * stored durations on request.
 */
#include "driver/frame_stats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace driver {

void FrameStats::Span::add(double ms) {
    durations.push_back(ms);
    if (ms > kFrameBudgetMs) ++overBudget;
}

void FrameStats::Span::add(double ms, double at, const std::string& screen) {
    // The first of equal longest frames is the one kept.
    if (durations.empty() || ms > longestMs) {
        longestMs = ms;
        longestAt = at;
        longestScreen = screen;
    }
    // Last, because the test above needs the durations as they were before this frame.
    add(ms);
}

FrameFigures FrameStats::Span::figures() const {
    FrameFigures out;
    out.frames = durations.size();
    if (durations.empty()) return out;
    out.longestMs = longestMs;
    out.longestAt = longestAt;
    out.longestScreen = longestScreen;
    out.overBudget = overBudget;
    // Nearest rank: the shortest duration that 99 % of the frames do not exceed.
    std::vector<double> sorted = durations;
    // 150 frames give 148.5, rounded up to rank 149, which is index 148. With at least one frame
    // the rank is never 0.
    const auto rank = static_cast<size_t>(std::ceil(0.99 * static_cast<double>(sorted.size())));
    const auto at = sorted.begin() + static_cast<std::ptrdiff_t>(rank - 1);
    // Reorders the copy, so the span's own durations stay in frame order.
    std::nth_element(sorted.begin(), at, sorted.end());
    out.percentile99Ms = *at;
    return out;
}

FrameFigures FrameStats::take() {
    FrameFigures out = span_.figures();
    span_ = Span{};
    return out;
}

std::string describe(const FrameFigures& f) {
    if (f.frames == 0) return "no frames";
    // A very long screen name is cut off at the buffer's end by snprintf.
    char text[512];
    std::snprintf(text, sizeof text, "%llu frame%s, longest %.2f ms at %.2f s (%s), 99th percentile %.2f ms, %llu over %.1f ms",
                  static_cast<unsigned long long>(f.frames), f.frames == 1 ? "" : "s", f.longestMs, f.longestAt,
                  f.longestScreen.empty() ? "no screen" : f.longestScreen.c_str(), f.percentile99Ms,
                  static_cast<unsigned long long>(f.overBudget), kFrameBudgetMs);
    return text;
}

}  // namespace driver
