// From a fresh start through the menu and the play selector into shopping:
// every item tried on the basket in turn until ten orders are delivered, the
// five-star result with the first shopping trophy, and back to the selector.

#include <algorithm>
#include <array>
#include <string>

#include "dump_queries.h"
#include "runner_fixture.h"

namespace {

// The layer is shifted right by 171 on a 1366 by 768 window.
constexpr float kShift = 171;
constexpr std::array<eng::Vec2, 12> kPanels = {{{475, 586},
                                                {615, 579},
                                                {767, 575},
                                                {931, 566},
                                                {413, 468},
                                                {559, 447},
                                                {732, 432},
                                                {924, 428},
                                                {332, 337},
                                                {500, 303},
                                                {703, 280},
                                                {913, 268}}};
constexpr eng::Vec2 kBasketBack{137 + kShift, 207};
// Where delivered items land, in window points.
constexpr eng::Rect kLanding{115 + kShift, 222, 163 - 115, 230 - 222};

// Each try carries one item onto the basket and waits out a return. The
// ordered item is delivered; the others fly back, and tries made while a
// delivery plays are refused, so every round of twelve brings at least one
// order nearer until the game ends and the screen stays frozen.
std::string tryEveryItem(int rounds) {
    std::string script;
    for (int round = 0; round < rounds; ++round) {
        for (const eng::Vec2& panel : kPanels) {
            script += "drag " + std::to_string(panel.x + kShift) + " " + std::to_string(panel.y) + " " +
                      std::to_string(kBasketBack.x) + " " + std::to_string(kBasketBack.y) + " 0.2\nwait 0.9\n";
        }
    }
    return script;
}

TEST_F(RunnerTest, ShoppingDeliversTenOrdersToTheFiveStarResultWithItsTrophyAndGoesBackToTheSelector) {
    const std::string script = "wait 22\ndump menu.json\ntap 986 281\nwait 1\ntap 1069 503\nwait 1\n"
                               "dump open.json\nshot open.png\nwait 2\n" +
                               tryEveryItem(14) +
                               "wait 14\ndump result.json\nshot result.png\ntap 71 707\nwait 1\ndump back.json\n";
    const RunResult run = runScript(script, {"--seed", "7"});
    ASSERT_EQ(run.status, 0) << run.err;

    const rapidjson::Document menu = readJson("menu.json");
    const rapidjson::Document open = readJson("open.json");
    ASSERT_STREQ(open["screen"].GetString(), "SceneBermain3BelanjaSayur");
    EXPECT_STREQ(open["music"]["name"].GetString(), "sfx/gameplay3.ogg");
    EXPECT_EQ(dump::count(dump::effects(open, menu["time"].GetDouble()), "sfx/narasi_ayo_belanja_sayur.ogg"), 1);
    EXPECT_EQ(open["store"]["jumlahPemakaian4"].GetInt(), 1);
    EXPECT_TRUE(open["store"].HasMember("dates4"));
    EXPECT_NE(dump::findPicture(open["nodes"], "native_data/SceneBermain3/NativePanelBelanja.png"), nullptr);
    expectDrawn(open, "open.png");

    const rapidjson::Document result = readJson("result.json");
    ASSERT_STREQ(result["screen"].GetString(), "SceneBermain3BelanjaSayur");
    const rapidjson::Value& store = result["store"];
    EXPECT_EQ(store["syarat1"].GetInt(), 1);
    EXPECT_EQ(store["statusTrophy7"].GetInt(), 1);
    EXPECT_FALSE(store.HasMember("statusTrophy8"));
    EXPECT_EQ(store["jumlahPemakaian4"].GetInt(), 1);
    const std::vector<std::string> played = dump::effects(result, open["time"].GetDouble());
    EXPECT_EQ(dump::count(played, "sfx/quest_ayo_belanja_sayur.ogg"), 1);
    EXPECT_EQ(dump::count(played, "sfx/cringMed.ogg"), 10);
    EXPECT_EQ(dump::count(played, "sfx/drop.ogg"), 10);
    EXPECT_EQ(std::count_if(played.begin(), played.end(),
                            [](const std::string& s) { return s.rfind("sfx/sayur_", 0) == 0; }),
              10)
        << "each delivery says its item's name";
    EXPECT_EQ(dump::count(played, "sfx/cringEnd.ogg"), 1);
    EXPECT_EQ(dump::count(played, "sfx/trophyBaru1.ogg") + dump::count(played, "sfx/trophyBaru2.ogg"), 1) << "the trophy popup";
    EXPECT_GT(dump::count(played, "sfx/pudo_no1.ogg") + dump::count(played, "sfx/pudo_no2.ogg"), 0) << "wrong items were tried";

    int stars = 0, delivered = 0;
    bool back = false, again = false;
    for (const auto& [name, box] : dump::visiblePictures(result["nodes"])) {
        stars += name == "SceneResult/Bintang.png";
        delivered += name.rfind("SceneBermain3BelanjaSayur/Buah", 0) == 0 && box.size.width > 0 &&
                     kLanding.containsPoint({box.midX(), box.midY()});
        back = back || name == "ButtonBack1.png";
        again = again || name == "SceneResult/ButtonMainLagi1.png";
    }
    EXPECT_EQ(stars, 5);
    EXPECT_EQ(delivered, 10) << "the delivered items lie in the basket";
    EXPECT_TRUE(back);
    EXPECT_TRUE(again);
    expectDrawn(result, "result.png");

    const rapidjson::Document home = readJson("back.json");
    EXPECT_STREQ(home["screen"].GetString(), "ScenePilihBermain");
    EXPECT_STREQ(home["music"]["name"].GetString(), "sfx/theme.ogg");
    const std::vector<std::string> leaving = dump::hostCalls(home, result["time"].GetDouble());
    EXPECT_EQ(dump::count(leaving, "KidozInterstitialAdsWrapper.showInterstitialAds"), 1) << "the interstitial on leaving";
    EXPECT_EQ(dump::count(dump::effects(home, result["time"].GetDouble()), "sfx/touch.ogg"), 1);
    EXPECT_EQ(dump::firstArgs(home, "logScreen"),
              (std::vector<std::string>{"SceneSplash", "SceneLoading", "SceneMenu", "ScenePilihBermain",
                                        "SceneBermain3BelanjaSayur", "ScenePilihBermain"}));
    EXPECT_TRUE(home["store"] == store) << "leaving writes nothing";
}

}  // namespace
