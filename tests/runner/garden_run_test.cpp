// From a fresh start through the menu and the play selector into gardening:
// the first visit's guided cycle on plot 0 (dig, plant, cover, water, harvest,
// basket), back to the selector, then a normal visit with its help button.

#include <algorithm>

#include "dump_queries.h"
#include "runner_fixture.h"

namespace {

// The garden's layer is shifted by 171 on a 1366-point window; points below are window points.
constexpr const char* kScript =
    "wait 22\ntap 986 281\nwait 1\ndump play.json\n"
    "tap 957 264\nwait 2\ndump guide.json\n"
    // the shovel digs plot 0; 3.5 s later a carrot seed plants it; 0.7 s later the shovel covers it
    "press 287 199\nmove 350 400\nmove 412 609\nrelease 412 609\nwait 3.5\n"
    "press 895 188\nmove 412 609\nrelease 412 609\nwait 0.7\n"
    "press 287 199\nmove 412 609\nrelease 412 609\nwait 3.5\n"
    // the can over plot 0 until the carrot is ripe and the can is taken home
    "press 450 189\nmove 461 664\nwait 17\nrelease 461 664\ndump ripe.json\n"
    // harvest, and the carrot into the basket
    "tap 411 564\nwait 1.6\npress 411 581\nmove 683 197\nrelease 683 197\nwait 1.5\n"
    "dump basket.json\nshot basket.png\n"
    "wait 7\nkey back\nwait 1\ndump selector.json\n"
    "tap 957 264\nwait 2\ndump normal.json\nkey back\nwait 1\ndump end.json\n";

// Looks among visible pictures only and wants the exact name, whereas dump::findPicture also
// returns hidden nodes. Use this one to claim that something is, or is not, on the screen.
bool shows(const rapidjson::Document& dump, const std::string& picture) {
    const auto pictures = dump::visiblePictures(dump["nodes"]);
    return std::any_of(pictures.begin(), pictures.end(), [&](const auto& p) { return p.first == picture; });
}

// The first skeleton node (depth first) read from `file`; null if none.
const rapidjson::Value* findSkeleton(const rapidjson::Value& node, const std::string& file) {
    // HasMember comes first because only some nodes carry a skeleton. A node is tested before its
    // children, so a parent wins over a match deeper down.
    if (node.HasMember("skeleton") && file == node["skeleton"].GetString()) return &node;
    for (const auto& child : node["children"].GetArray()) {
        if (const rapidjson::Value* found = findSkeleton(child, file)) return found;
    }
    return nullptr;
}

// A dump lists the sounds since the start of the run, so `to` supplies the list and `from` only
// the time after which it counts. `from` must be the earlier dump of the same run.
std::vector<std::string> between(const rapidjson::Document& from, const rapidjson::Document& to) {
    return dump::effects(to, from["time"].GetDouble());
}

// A single run gives seven dumps, and most checks compare one with an earlier one. The script taps
// fixed points after fixed waits, so a change to one wait moves everything that follows it.
TEST_F(RunnerTest, GardeningGuidesTheFirstVisitThroughACycleAndTheNextVisitPlaysWithoutTheGuide) {
    const RunResult run = runScript(kScript);
    ASSERT_EQ(run.status, 0) << run.err;

    const rapidjson::Document play = readJson("play.json");
    const rapidjson::Document guide = readJson("guide.json");
    // Stops here if a tap led elsewhere, since the later points only make sense in the garden.
    ASSERT_STREQ(play["screen"].GetString(), "ScenePilihBermain");
    ASSERT_STREQ(guide["screen"].GetString(), "SceneBermain5AyoBerkebun");
    EXPECT_STREQ(guide["music"]["name"].GetString(), "sfx/gameplay4.ogg");
    // The whole list is compared, so an extra, missing or reordered effect fails.
    EXPECT_EQ(between(play, guide), (std::vector<std::string>{"sfx/narasi_ayo_kita_berkebun.ogg", "sfx/touch.ogg",
                                                              "sfx/narasi_mulai_menggali.ogg"}));
    // This counter is 1 on the first visit and 2 on the next. helpKebun is absent now, is 1 by the
    // basket dump, and the following visit then runs without the guide.
    EXPECT_EQ(guide["store"]["jumlahPemakaian6"].GetInt(), 1);
    EXPECT_TRUE(guide["store"].HasMember("dates6"));
    EXPECT_FALSE(guide["store"].HasMember("helpKebun"));
    // findPicture also accepts hidden nodes, so this settles only where the spotlight is; shows()
    // below settles that it is visible.
    const rapidjson::Value* spotlight = dump::findPicture(guide["nodes"], "SceneBermain5AyoBerkebun/Helper.png");
    ASSERT_NE(spotlight, nullptr);
    // The centre is compared as text with six decimals. It is the point where the script presses
    // to pick up the shovel.
    EXPECT_EQ(dump::centreOf(*spotlight), "287.000000 199.000000") << "on the shovel";
    EXPECT_TRUE(shows(guide, "SceneBermain5AyoBerkebun/Helper.png"));
    EXPECT_FALSE(shows(guide, "ButtonHelp1.png")) << "no help during the tutorial";

    const rapidjson::Document ripe = readJson("ripe.json");
    // Four steps of three effects each: dig, plant, cover, water. sfx/dragAlat.ogg comes with the
    // shovel twice and with the can once, while the seed has sfx/drag.ogg.
    EXPECT_EQ(between(guide, ripe),
              (std::vector<std::string>{"sfx/dragAlat.ogg", "sfx/gali.ogg", "sfx/narasi_pilih_bibit.ogg", "sfx/drag.ogg",
                                        "sfx/tanam.ogg", "sfx/narasi_tanam.ogg", "sfx/dragAlat.ogg", "sfx/gali.ogg",
                                        "sfx/narasi_jangan_lupa_menyiram.ogg", "sfx/dragAlat.ogg", "sfx/siram.ogg",
                                        "sfx/narasi_buah_bisa_dipanen.ogg"}));
    int pourStops = 0;
    for (const auto& call : ripe["audio"].GetArray()) {
        // The comparison adds 0 or 1. Stops up to the guide dump are left out, and the total of
        // exactly 1 means that letting go of the can afterwards does not stop the pour a second
        // time.
        pourStops += std::string(call["op"].GetString()) == "stopEffect" && call["t"].GetDouble() > guide["time"].GetDouble();
    }
    EXPECT_EQ(pourStops, 1) << "the ripening ends the pour";
    const rapidjson::Value* plot = findSkeleton(ripe["nodes"], "spine/BerkebunWortel.json");
    ASSERT_NE(plot, nullptr) << "plot 0 grew a carrot";
    EXPECT_EQ(dump::centreOf(*plot), "411.000000 654.000000");
    EXPECT_EQ((*plot)["tag"].GetInt(), 6) << "ripe";
    EXPECT_STREQ((*plot)["animations"][0]["current"]["name"].GetString(), "AyoBerkebunWortelStep4Idle");
    const rapidjson::Value* can = dump::findPicture(ripe["nodes"], "SceneBermain5AyoBerkebun/Siram.png");
    ASSERT_NE(can, nullptr);
    // The script held the can at 461 664 for 17 s, so being back at the point where it was picked
    // up shows that it returned.
    EXPECT_EQ(dump::centreOf(*can), "450.000000 189.000000") << "taken home";

    const rapidjson::Document basket = readJson("basket.json");
    const std::vector<std::string> harvest = between(ripe, basket);
    // Only the presence of the drop sound is checked here, not the whole list as in the earlier
    // steps.
    EXPECT_NE(std::find(harvest.begin(), harvest.end(), "sfx/drop.ogg"), harvest.end());
    EXPECT_EQ(basket["store"]["helpKebun"].GetInt(), 1);
    EXPECT_EQ(basket["store"]["statusTrophy12"].GetInt(), 1);
    // This proves that the trophy's picture is in the tree, not that it is visible at this moment.
    EXPECT_NE(dump::findPicture(basket["nodes"], "SceneTropi/TropiPetaniSayurBerhasilMenyelesaikanGame5AyoBerkebun.png"),
              nullptr);
    const rapidjson::Value* carrot = findSkeleton(basket["nodes"], "spine/Wortel.json");
    ASSERT_NE(carrot, nullptr) << "the harvested carrot";
    EXPECT_EQ((*carrot)["tag"].GetInt(), 8) << "in the basket";
    EXPECT_EQ((*carrot)["z"].GetInt(), 2);
    const dump::Picture shot = dump::readPng(path("basket.png"));
    ASSERT_FALSE(shot.rgba.empty());
    // Dump and shot are taken one right after the other, so boxes and pixels match. Comparing with
    // an empty list makes a failure print the names of the undrawn pictures.
    EXPECT_EQ(dump::picturesNotDrawn(basket, shot), std::vector<std::string>{});

    const rapidjson::Document selector = readJson("selector.json");
    EXPECT_STREQ(selector["screen"].GetString(), "ScenePilihBermain");
    EXPECT_STREQ(selector["music"]["name"].GetString(), "sfx/theme.ogg");
    // Starting from the basket dump ties the advertisement to leaving the garden; an earlier call
    // would not count.
    const std::vector<std::string> leaving = dump::hostCalls(selector, basket["time"].GetDouble());
    EXPECT_NE(std::find(leaving.begin(), leaving.end(), "KidozInterstitialAdsWrapper.showInterstitialAds"),
              leaving.end());

    const rapidjson::Document normal = readJson("normal.json");
    EXPECT_STREQ(normal["screen"].GetString(), "SceneBermain5AyoBerkebun");
    EXPECT_EQ(normal["store"]["jumlahPemakaian6"].GetInt(), 2);
    EXPECT_TRUE(shows(normal, "ButtonHelp1.png"));
    EXPECT_FALSE(shows(normal, "SceneBermain5AyoBerkebun/Helper.png"));
    // The dump still holds the first visit's narration, so the search has to begin at the selector
    // dump to speak for the second visit alone.
    const std::vector<std::string> second = between(selector, normal);
    EXPECT_EQ(std::find(second.begin(), second.end(), "sfx/narasi_mulai_menggali.ogg"), second.end());

    const rapidjson::Document end = readJson("end.json");
    EXPECT_STREQ(end["screen"].GetString(), "ScenePilihBermain");
    // Covers the whole run, so each return to the selector and the second garden visit are listed
    // again. A screen logged twice on one entry would break the list.
    EXPECT_EQ(dump::firstArgs(end, "logScreen"),
              (std::vector<std::string>{"SceneSplash", "SceneLoading", "SceneMenu", "ScenePilihBermain",
                                        "SceneBermain5AyoBerkebun", "ScenePilihBermain", "SceneBermain5AyoBerkebun",
                                        "ScenePilihBermain"}));
    // The second visit and leaving it keep the stored value as it was.
    EXPECT_EQ(end["store"]["helpKebun"].GetInt(), 1);
}

}  // namespace
