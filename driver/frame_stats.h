#pragma once
// Each frame's engine-thread time in wall time (input, actions, scheduled
// calls, scene changes and, when the frame is drawn, its drawing), kept for
// the whole run and for the span since the figures were last taken.

#include <cstdint>
#include <string>
#include <vector>

namespace driver {

// A frame longer than this costs a device its 60 frames a second.
inline constexpr double kFrameBudgetMs = 1000.0 / 60.0;

struct FrameFigures {
    uint64_t frames = 0;
    double longestMs = 0.0;
    double longestAt = 0.0;     // simulated seconds at the end of the longest frame
    std::string longestScreen;  // the screen running at the end of it
    double percentile99Ms = 0.0;
    uint64_t overBudget = 0;    // frames over kFrameBudgetMs
};

class FrameStats {
public:
    // `screen` is asked only when the frame is the longest so far of a span.
    template <typename ScreenName>
    void add(double ms, double simulatedTime, ScreenName&& screen) {
        if (ms > whole_.longestMs || ms > span_.longestMs || whole_.durations.empty() || span_.durations.empty()) {
            const std::string name = screen();
            whole_.add(ms, simulatedTime, name);
            span_.add(ms, simulatedTime, name);
        } else {
            whole_.add(ms);
            span_.add(ms);
        }
    }

    FrameFigures whole() const { return whole_.figures(); }
    // The span since the previous take (the first: since the start); a new span begins.
    FrameFigures take();

private:
    struct Span {
        std::vector<double> durations;  // ms, in frame order
        double longestMs = 0.0;
        double longestAt = 0.0;
        std::string longestScreen;
        uint64_t overBudget = 0;
        void add(double ms);
        void add(double ms, double at, const std::string& screen);
        FrameFigures figures() const;
    };
    Span whole_;
    Span span_;
};

// "1234 frames, longest 3.21 ms at 5.67 s (SceneSplash), 99th percentile 0.45 ms, 0 over 16.7 ms"
std::string describe(const FrameFigures& figures);

}  // namespace driver
