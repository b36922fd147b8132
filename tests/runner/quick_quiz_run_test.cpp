// From a fresh start through the menu and the play selector into the quick
// quiz, answering all ten questions right (each aimed from a dump of the
// moment its choices stand, by the name the voice said), to the five-star
// result with the score and the trophy, and back to the play selector.

#include <filesystem>

#include "dump_queries.h"
#include "result_checks.h"
#include "runner_fixture.h"

namespace {

// The vegetable the voice named last, as its skeleton file: "sfx/sayur_Tomat.ogg" -> "spine/Tomat.json".
std::string lastNamedSkeleton(const rapidjson::Document& dump) {
    const std::string prefix = "sfx/sayur_", suffix = ".ogg";
    std::string named;
    for (const std::string& effect : dump::effects(dump)) {
        if (effect.rfind(prefix, 0) == 0) named = effect.substr(prefix.size(), effect.size() - prefix.size() - suffix.size());
    }
    return named.empty() ? named : "spine/" + named + ".json";
}

TEST_F(RunnerTest, APerfectQuickQuizStoresItsScoreAwardsItsTrophyAndGoesBackToThePlaySelector) {
    // Every run starts afresh from the same seed, so the questions come again as the dumps showed them.
    const auto runAfresh = [this](const std::string& script) {
        std::filesystem::remove_all(path("data"));
        return runScript(script, {"--seed", "17"});
    };
    std::string script = "wait 22\ndump menu.json\n";
    RunResult run = runAfresh(script);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string toPlay = dump::tapOn(readJson("menu.json"), "SceneMenu/ButtonBermain1.png");
    ASSERT_FALSE(toPlay.empty());
    script += toPlay + "wait 1\ndump play.json\n";
    run = runAfresh(script);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string toQuiz = dump::tapOn(readJson("play.json"), "ScenePilihBermain/IconTepatCepat.png");
    ASSERT_FALSE(toQuiz.empty());

    // The first choices stand about 9.6 s after the screen opens, each later one 6.2 s or less after a tap.
    script += toQuiz + "wait 10\ndump q0.json\nshot q0.png\n";
    for (int q = 0; q < 10; ++q) {
        run = runAfresh(script);
        ASSERT_EQ(run.status, 0) << run.err;
        const rapidjson::Document asked = readJson("q" + std::to_string(q) + ".json");
        ASSERT_STREQ(asked["screen"].GetString(), "SceneBermain2CepatTepat") << "question " << q;
        const std::string skeleton = lastNamedSkeleton(asked);
        const rapidjson::Value* answer = dump::findSkeleton(asked["nodes"], skeleton);
        ASSERT_NE(answer, nullptr) << "question " << q << ": no choice shows " << skeleton;
        script += "tap " + dump::centreOf(*answer) + "\n";
        script += q < 9 ? "wait 6.5\ndump q" + std::to_string(q + 1) + ".json\n" : "wait 2.5\ndump result.json\n";
    }
    // The result 2 s after the tap, the trophy popup 7 s after the result, the buttons free again at 13.75 s.
    script += "wait 8.5\ndump trophy.json\nwait 5.5\nkey back\nwait 1\ndump back.json\n";
    run = runAfresh(script);
    ASSERT_EQ(run.status, 0) << run.err;

    const rapidjson::Document play = readJson("play.json");
    const rapidjson::Document first = readJson("q0.json");
    EXPECT_STREQ(first["music"]["name"].GetString(), "sfx/gameplay2.ogg");
    const std::vector<std::string> opening = dump::effects(first, play["time"].GetDouble());
    ASSERT_GE(opening.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(opening.begin(), opening.begin() + 3),
              (std::vector<std::string>{"sfx/title_bermain_tepat_cepat.ogg", "sfx/touch.ogg",
                                        "sfx/quest_dengarkan_soalnya.ogg"}));
    EXPECT_EQ(first["store"]["jumlahPemakaian3"].GetInt(), 1);
    EXPECT_TRUE(first["store"].HasMember("dates3"));
    EXPECT_FALSE(first["store"].HasMember("nilai"));
    for (const char* picture : {"SceneBermain2CepatTepat/BGSceneBermain2CepatTepat.png",
                                "SceneBermain2CepatTepat/TerompetPanel.png", "SceneBermain2CepatTepat/PanelBenar.png",
                                "SceneBermain2CepatTepat/PanelSalah.png", "ButtonBack1.png",
                                "native_data/SceneBermain2/NativeBannerB.png"}) {
        EXPECT_NE(dump::findPicture(first["nodes"], picture), nullptr) << picture;
    }
    expectDrawn(first, "q0.png");

    const rapidjson::Document result = readJson("result.json");
    const std::vector<std::string> answered = dump::effects(result, play["time"].GetDouble());
    EXPECT_EQ(dump::count(answered, "sfx/cringShort.ogg"), 10);
    EXPECT_EQ(dump::count(answered, "sfx/tetet.ogg"), 0);
    EXPECT_EQ(dump::count(answered, "sfx/cringEnd.ogg"), 1);
    EXPECT_EQ(result["store"]["nilai"].GetInt(), 10);
    EXPECT_EQ(result["store"]["statusTrophy3"].GetInt(), 1);

    const rapidjson::Document trophy = readJson("trophy.json");
    dump::expectFiveStarResultWithTrophy(trophy, result["time"].GetDouble());

    const rapidjson::Document back = readJson("back.json");
    EXPECT_STREQ(back["screen"].GetString(), "ScenePilihBermain");
    EXPECT_STREQ(back["music"]["name"].GetString(), "sfx/theme.ogg");
    const std::vector<std::string> leaving = dump::hostCalls(back, trophy["time"].GetDouble());
    EXPECT_TRUE(dump::has(leaving, "KidozInterstitialAdsWrapper.showInterstitialAds")) << "the quiz's interstitial";
    EXPECT_EQ(dump::firstArgs(back, "logScreen"),
              (std::vector<std::string>{"SceneSplash", "SceneLoading", "SceneMenu", "ScenePilihBermain",
                                        "SceneBermain2CepatTepat", "ScenePilihBermain"}));
    EXPECT_TRUE(back["store"] == result["store"]) << "nothing more is written after the result";
}

}  // namespace
