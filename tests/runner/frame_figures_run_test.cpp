// The frame figures of a run from the start of the game: its summary line
// and each dump give the frames since the previous dump, measured with or
// without drawing.

#include <cstdio>

#include "runner_fixture.h"

namespace {

struct Drawing {
    std::vector<std::string> options;
    const char* measured;
    const char* summarySays;
};

TEST_F(RunnerTest, SummaryAndDumpsGiveTheFramesSinceThePreviousDump) {
    const Drawing cases[] = {
        {{}, "update", "(update only)"},
        {{"--draw-every-frame"}, "update and draw", "(update and draw)"},
    };
    for (const Drawing& drawing : cases) {
        SCOPED_TRACE(drawing.measured);
        // Through the loading bar, whose packs load on their frames, onto the intro.
        const RunResult run = runScript("wait 1\ndump one.json\nwait 6\ndump two.json\ndump three.json\ntap 10 10\n",
                                        drawing.options);
        ASSERT_EQ(run.status, 0) << run.err;

        const rapidjson::Document one = readJson("one.json");
        const rapidjson::Document two = readJson("two.json");
        const rapidjson::Document three = readJson("three.json");
        const rapidjson::Value& first = one["frames"];
        const rapidjson::Value& second = two["frames"];
        EXPECT_STREQ(first["measured"].GetString(), drawing.measured);
        EXPECT_EQ(first["count"].GetUint64(), one["frame"].GetUint64());
        EXPECT_EQ(second["count"].GetUint64(), two["frame"].GetUint64() - one["frame"].GetUint64());
        for (const rapidjson::Value* span : {&first, &second}) {
            const rapidjson::Value& f = *span;
            EXPECT_GT(f["longest_ms"].GetDouble(), 0.0);
            EXPECT_LE(f["p99_ms"].GetDouble(), f["longest_ms"].GetDouble());
            EXPECT_LE(f["over_budget"].GetUint64(), f["count"].GetUint64());
            EXPECT_NEAR(f["budget_ms"].GetDouble(), 1000.0 / 60.0, 1e-9);
        }
        EXPECT_GT(first["longest_at"].GetDouble(), 0.0);
        EXPECT_LE(first["longest_at"].GetDouble(), one["time"].GetDouble() + 1e-6);
        EXPECT_GT(second["longest_at"].GetDouble(), one["time"].GetDouble());
        EXPECT_LE(second["longest_at"].GetDouble(), two["time"].GetDouble() + 1e-6);
        EXPECT_STREQ(first["longest_screen"].GetString(), "SceneSplash");
        // No frame between two dumps.
        EXPECT_EQ(three["frames"]["count"].GetUint64(), 0u);
        EXPECT_TRUE(three["frames"]["longest_at"].IsNull());

        // The whole run: the dumps' frames and the tap's two.
        const std::string frames = std::to_string(two["frame"].GetUint64() + 2) + " frames, longest ";
        EXPECT_NE(run.out.find(frames), std::string::npos) << run.out;
        EXPECT_NE(run.out.find(drawing.summarySays), std::string::npos) << run.out;
        // Read with sscanf: GCC 12 warns falsely inside <regex> in the sanitizer builds.
        const size_t at = run.out.find(frames);
        ASSERT_NE(at, std::string::npos) << run.out;
        double longest = 0, when = 0, p99 = 0;
        char screen[64] = {};
        unsigned over = 0;
        int end = 0;
        const std::string rest = run.out.substr(at + frames.size() - std::string("longest ").size());
        ASSERT_EQ(std::sscanf(rest.c_str(), "longest %lf ms at %lf s (%63[A-Za-z0-9_]), 99th percentile %lf ms, %u over 16.7 ms%n",
                              &longest, &when, screen, &p99, &over, &end),
                  5)
            << run.out;
        EXPECT_GT(end, 0) << run.out;
        EXPECT_EQ(std::string(screen).rfind("Scene", 0), 0u) << run.out;
    }
}

}  // namespace
