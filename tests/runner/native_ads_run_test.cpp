// From a fresh start against the runner's stand-ins: the ad is online by the
// time the menu opens the learn selector, whose board shows the advertiser's
// icon, sends the impression once and opens the ad's page when tapped.

#include <string>

#include "dump_queries.h"
#include "runner_fixture.h"

namespace {

size_t count(const rapidjson::Value& list, const std::string& urlPart) {
    size_t n = 0;
    for (const auto& item : list.GetArray()) n += std::string(item["url"].GetString()).find(urlPart) != std::string::npos;
    return n;
}

TEST_F(RunnerTest, TheLearnSelectorsBoardShowsTheOnlineAdAndATapOpensIt) {
    std::string script = "wait 22\ndump menu.json\n";
    const std::string toLearn = tapAfterRun(script, "menu.json", "SceneMenu/ButtonBelajar1.png");
    ASSERT_FALSE(toLearn.empty());
    script += toLearn + "wait 1.5\ndump learn.json\nshot learn.png\n";
    const std::string onBoard = tapAfterRun(script, "learn.json", "native_data/ScenePilihBelajar/NativeButton.png");
    ASSERT_FALSE(onBoard.empty());
    script += onBoard + "wait 0.5\ndump tapped.json\n";
    RunResult run = runScript(script);
    ASSERT_EQ(run.status, 0) << run.err;

    const rapidjson::Document learn = readJson("learn.json");
    ASSERT_STREQ(learn["screen"].GetString(), "ScenePilihBelajar");
    EXPECT_NE(dump::findPicture(learn["nodes"], path("data") + "/adicon3.png"), nullptr) << "the advertiser's icon";
    EXPECT_NE(dump::findPicture(learn["nodes"], "native_data/NativeAd.png"), nullptr);
    expectDrawn(learn, "learn.png");
    EXPECT_EQ(count(learn["requests"], "/native/impression"), 1u);

    const rapidjson::Document tapped = readJson("tapped.json");
    EXPECT_STREQ(tapped["screen"].GetString(), "ScenePilihBelajar");
    ASSERT_EQ(tapped["urls"].Size(), 1u);
    const std::string opened = tapped["urls"][0]["url"].GetString();
    EXPECT_NE(opened.find("/native/click?ad=1"), std::string::npos) << opened;
    EXPECT_EQ(count(tapped["requests"], "/native/impression"), 1u) << "one impression per ad";
    EXPECT_EQ(dump::firstArgs(tapped, "openOtherApp"), std::vector<std::string>{});
}

}  // namespace
