// From a fresh start through the menu and the play selector into the memory
// cards, finding every pair of the five levels (each level's pairs read from
// a dump of its preview, when every card shows its vegetable), to the
// five-star result with the trophy, and back to the play selector.

#include <algorithm>
#include <filesystem>
#include <map>

#include "dump_queries.h"
#include "result_checks.h"
#include "runner_fixture.h"

namespace {

constexpr const char* kFaceUp = "SceneBermain1TebakGambar/KartuBuka.png";
constexpr int kCardsOfLevel[] = {4, 6, 10, 12, 18};

// The face-up cards of a dump by the skeleton they show: the centre of each ("x y").
void collectFaceUp(const rapidjson::Value& node, std::map<std::string, std::vector<std::string>>& cards) {
    if (node.HasMember("picture") && node["picture"].GetString() == std::string(kFaceUp)) {
        for (const auto& child : node["children"].GetArray()) {
            if (child.HasMember("skeleton")) cards[child["skeleton"].GetString()].push_back(dump::centreOf(node));
        }
    }
    for (const auto& child : node["children"].GetArray()) collectFaceUp(child, cards);
}

std::map<std::string, std::vector<std::string>> faceUpCards(const rapidjson::Document& dump) {
    std::map<std::string, std::vector<std::string>> cards;
    collectFaceUp(dump["nodes"], cards);
    return cards;
}

TEST_F(RunnerTest, AMemoryGameFoundPairByPairEndsInTheResultWithTrophy2AndGoesBackToThePlaySelector) {
    // Every run starts afresh from the same seed, so each level is dealt again as its dump showed it.
    const auto runAfresh = [this](const std::string& script) {
        std::filesystem::remove_all(path("data"));
        return runScript(script, {"--seed", "17"});
    };
    // The play button, then the memory cards' ring; the game opens at once and
    // shows its first deal face up from 4.2 s to 6.2 s, free at 6.65 s.
    std::string script =
        "wait 22\ntap 986 281\nwait 1\ndump play.json\ntap 614 503\nwait 5\ndump level1.json\nshot level1.png\n"
        "wait 2.5\n";
    const int levels = static_cast<int>(std::size(kCardsOfLevel));
    for (int level = 1; level <= levels; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        const RunResult run = runAfresh(script);
        ASSERT_EQ(run.status, 0) << run.err;
        const rapidjson::Document dealt = readJson("level" + std::to_string(level) + ".json");
        ASSERT_STREQ(dealt["screen"].GetString(), "SceneBermain1TebakGambar");
        const auto pairs = faceUpCards(dealt);
        ASSERT_EQ(static_cast<int>(pairs.size()) * 2, kCardsOfLevel[level - 1]) << "one vegetable to a pair";
        for (const auto& [skeleton, places] : pairs) {
            ASSERT_EQ(places.size(), 2u) << skeleton;
            // Free again 0.3 s after the first card, 1.15 s after a pair; the
            // last pair's level ends 1.85 s after it, its next deal shows face up
            // from 0.7 s to 2.7 s later and is free at 3.15 s.
            script += "tap " + places[0] + "\nwait 0.5\ntap " + places[1] + "\n";
            script += skeleton == pairs.rbegin()->first ? "" : "wait 1.3\n";
        }
        script += level < levels ? "wait 3.5\ndump level" + std::to_string(level + 1) + ".json\nwait 2\n"
                                 : "wait 2.5\ndump result.json\n";
    }
    // The trophy popup 7 s after the result, the buttons free again at 13.75 s.
    const std::string back = dump::tapOn(readJson("level1.json"), "ButtonBack1.png");
    ASSERT_FALSE(back.empty());
    script += "wait 8\ndump trophy.json\nwait 5.5\n" + back + "wait 1\ndump back.json\n";
    const RunResult run = runAfresh(script);
    ASSERT_EQ(run.status, 0) << run.err;

    const rapidjson::Document play = readJson("play.json");
    const rapidjson::Document first = readJson("level1.json");
    EXPECT_STREQ(first["music"]["name"].GetString(), "sfx/gameplay1.ogg");
    const std::vector<std::string> opening = dump::effects(first, play["time"].GetDouble());
    EXPECT_EQ(opening, (std::vector<std::string>{"sfx/title_bermain_tebak_gambar.ogg", "sfx/touch.ogg",
                                                 "sfx/quest_temukan_gambar_yang_sama.ogg", "sfx/kartu.ogg"}));
    EXPECT_EQ(first["store"]["jumlahPemakaian2"].GetInt(), 1);
    EXPECT_TRUE(first["store"].HasMember("dates2"));
    for (const char* picture : {"SceneBermain1TebakGambar/BGBermain1TebakGambar.jpg", kFaceUp, "ButtonBack1.png",
                                "native_data/SceneBermain1/NativePapanPanjang.png", "native_data/NativeAd.png"}) {
        EXPECT_NE(dump::findPicture(first["nodes"], picture), nullptr) << picture;
    }
    expectDrawn(first, "level1.png");

    // 25 pairs, no miss, one result.
    const rapidjson::Document result = readJson("result.json");
    const std::vector<std::string> played = dump::effects(result, first["time"].GetDouble());
    EXPECT_EQ(dump::count(played, "sfx/cringShort.ogg"), 25);
    EXPECT_EQ(dump::count(played, "sfx/fail.ogg"), 0);
    EXPECT_EQ(dump::count(played, "sfx/cringEnd.ogg"), 1);
    EXPECT_EQ(result["store"]["statusTrophy2"].GetInt(), 1);
    EXPECT_EQ(dump::findPicture(result["nodes"], kFaceUp), nullptr) << "the last cards are gone";

    const rapidjson::Document trophy = readJson("trophy.json");
    dump::expectFiveStarResultWithTrophy(trophy, result["time"].GetDouble());

    const rapidjson::Document left = readJson("back.json");
    EXPECT_STREQ(left["screen"].GetString(), "ScenePilihBermain");
    EXPECT_STREQ(left["music"]["name"].GetString(), "sfx/theme.ogg");
    const std::vector<std::string> leaving = dump::hostCalls(left, trophy["time"].GetDouble());
    EXPECT_EQ(std::count_if(leaving.begin(), leaving.end(),
                            [](const std::string& call) { return call.ends_with(".showInterstitialAds"); }),
              1)
        << "the game's interstitial";
    EXPECT_EQ(dump::firstArgs(left, "logScreen"),
              (std::vector<std::string>{"SceneSplash", "SceneLoading", "SceneMenu", "ScenePilihBermain",
                                        "SceneBermain1TebakGambar", "ScenePilihBermain"}));
    EXPECT_TRUE(left["store"] == result["store"]) << "nothing more is written after the result";
}

}  // namespace
