/*
 * Feeds made-up frame lengths into the frame statistics and compares the figures for the whole run
 * and for the span since the last take(). Times are counted from the start of the run, at 1/60 s
 * per frame, so frame 4 ends at 4/60 even when it is the first of its span.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driver/frame_stats.h"

namespace {

using driver::FrameFigures;
using driver::FrameStats;

// Feeds frames of the given lengths, one 1/60 s apart, on the named screen.
struct Feeder {
    FrameStats stats;
    double time = 0.0;
    int screenAsks = 0;
    void frames(const std::vector<double>& ms, const std::string& screen) {
        for (double m : ms) {
            time += 1.0 / 60.0;
            // The screen name is passed as a function, so the statistics decide when to ask for
            // it, and the counter shows how often they do.
            stats.add(m, time, [&] {
                ++screenAsks;
                return screen;
            });
        }
    }
};

void expectFigures(const FrameFigures& got, const FrameFigures& want) {
    EXPECT_EQ(got.frames, want.frames);
    EXPECT_DOUBLE_EQ(got.longestMs, want.longestMs);
    EXPECT_NEAR(got.longestAt, want.longestAt, 1e-9);
    EXPECT_EQ(got.longestScreen, want.longestScreen);
    EXPECT_DOUBLE_EQ(got.percentile99Ms, want.percentile99Ms);
    EXPECT_EQ(got.overBudget, want.overBudget);
}

TEST(FrameStats, LongestFrameKeepsItsTimeAndScreenAndThe99thPercentileIsANearestRank) {
    Feeder f;
    std::vector<double> menu(198, 0.5);
    // Longest on its own screen but shorter than the earlier 40, so it must not change the longest
    // frame of the run.
    menu[10] = 2.0;
    f.frames({1.0, 40.0, 1.0}, "SceneSplash");  // frames 1-3
    f.frames(menu, "SceneMenu");               // frames 4-201
    // 201 frames: the 99th percentile is rank 199 of the sorted lengths (0.5 x 196, 1 x 2, 2, 40).
    expectFigures(f.stats.whole(), {.frames = 201, .longestMs = 40.0, .longestAt = 2.0 / 60.0,
                                    .longestScreen = "SceneSplash", .percentile99Ms = 1.0, .overBudget = 1});
    // Asked for a name only when a span has a new longest frame, never each frame.
    EXPECT_LE(f.screenAsks, 3);
}

TEST(FrameStats, EachTakeCoversTheFramesSinceThePreviousOneAndTheWholeRunStays) {
    Feeder f;
    f.frames({3.0, 20.0, 1.0}, "SceneSplash");
    // With 3 frames the nearest rank is 0.99 * 3 = 2.97, rounded up to 3, so the percentile is the
    // longest frame itself.
    expectFigures(f.stats.take(), {.frames = 3, .longestMs = 20.0, .longestAt = 2.0 / 60.0,
                                   .longestScreen = "SceneSplash", .percentile99Ms = 20.0, .overBudget = 1});

    f.frames({0.5, 0.25}, "SceneMenu");
    expectFigures(f.stats.take(), {.frames = 2, .longestMs = 0.5, .longestAt = 4.0 / 60.0,
                                   .longestScreen = "SceneMenu", .percentile99Ms = 0.5, .overBudget = 0});

    // Nothing was added since the last take, so the figures are all at their defaults.
    const FrameFigures none = f.stats.take();
    expectFigures(none, {});
    EXPECT_EQ(driver::describe(none), "no frames");

    const FrameFigures whole = f.stats.whole();
    expectFigures(whole, {.frames = 5, .longestMs = 20.0, .longestAt = 2.0 / 60.0, .longestScreen = "SceneSplash",
                          .percentile99Ms = 20.0, .overBudget = 1});
    EXPECT_EQ(driver::describe(whole),
              "5 frames, longest 20.00 ms at 0.03 s (SceneSplash), 99th percentile 20.00 ms, 1 over 16.7 ms");
}

}  // namespace
