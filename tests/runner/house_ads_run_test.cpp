// From a fresh start against the runner's stand-ins: the house-ads feed and
// its pictures arrive during the splash, so the menu shows the complete side
// panel; the back key brings the exit popup, whose Install opens the exit
// unit's page and whose Exit leads to the goodbye screen.

#include <string>

#include "dump_queries.h"
#include "runner_fixture.h"

namespace {

const rapidjson::Value* findNamed(const rapidjson::Value& node, const std::string& name) {
    if (node.HasMember("name") && name == node["name"].GetString()) return &node;
    for (const auto& child : node["children"].GetArray()) {
        if (const rapidjson::Value* found = findNamed(child, name)) return found;
    }
    return nullptr;
}

size_t count(const rapidjson::Value& list, const std::string& urlPart) {
    size_t n = 0;
    for (const auto& item : list.GetArray()) n += std::string(item["url"].GetString()).find(urlPart) != std::string::npos;
    return n;
}

TEST_F(RunnerTest, TheMenuShowsTheCompleteSidePanelAndTheExitPopupLeadsToGoodbye) {
    // The first dump lets the feed and its pictures arrive before the menu is built.
    std::string script = "wait 1\ndump start.json\nwait 21\nshot menu.png\ndump menu.json\nkey back\nwait 1\ndump popup.json\n";
    RunResult run = runScript(script);
    ASSERT_EQ(run.status, 0) << run.err;

    const rapidjson::Document menu = readJson("menu.json");
    ASSERT_STREQ(menu["screen"].GetString(), "SceneMenu");
    const rapidjson::Value* strip = findNamed(menu["nodes"], "LAYER_MORE");
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ((*strip)["opacity"].GetInt(), 155) << "every icon picture is cached: the panel is complete";
    for (int unit = 1; unit <= 4; ++unit) {
        const std::string picture = path("data") + "/internal/unit" + std::to_string(unit) + "_ads.png";
        EXPECT_NE(dump::findPicture(*strip, picture), nullptr) << picture;
        EXPECT_EQ(count(menu["requests"], "/cross/v1/ads_view/" + std::to_string(unit) + "/"), 1u) << unit;
    }
    EXPECT_EQ(count(menu["requests"], "/cross/v1/ads_view/5/"), 0u);
    EXPECT_NE(dump::findPicture(*strip, "internal/data/PanelGameAd.png"), nullptr);
    EXPECT_NE(dump::findPicture(*strip, "internal/PanelMoreGames.png"), nullptr);
    EXPECT_NE(dump::findPicture(*strip, "internal/store/menu/PanelToko.png"), nullptr);
    expectDrawn(menu, "menu.png");

    const rapidjson::Document popup = readJson("popup.json");
    ASSERT_NE(findNamed(popup["nodes"], "LAYER_EXIT"), nullptr);
    EXPECT_NE(dump::findPicture(popup["nodes"], path("data") + "/internal/unit5_ads.png"), nullptr);
    EXPECT_EQ(count(popup["requests"], "/cross/v1/ads_view/5/"), 1u);
    const std::string install = dump::tapOn(popup, "internal/ButtonInstall.png");
    const std::string leave = dump::tapOn(popup, "internal/ButtonExit.png");
    ASSERT_FALSE(install.empty());
    ASSERT_FALSE(leave.empty());

    std::filesystem::remove_all(path("data"));
    run = runScript(script + install + "wait 0.2\ndump installed.json\n" + leave + "wait 0.5\ndump bye.json\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const rapidjson::Document installed = readJson("installed.json");
    ASSERT_EQ(installed["urls"].Size(), 1u);
    EXPECT_NE(std::string(installed["urls"][0]["url"].GetString()).find("/cross/v1/ads_click/5/"), std::string::npos);
    const rapidjson::Document bye = readJson("bye.json");
    EXPECT_STREQ(bye["screen"].GetString(), "SceneBye");
    EXPECT_EQ(dump::firstArgs(bye, "logScreen").back(), "SceneBye");
}

}  // namespace
