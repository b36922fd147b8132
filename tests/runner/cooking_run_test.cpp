// From a fresh start through the menu and the play selector into cooking: the
// pot over its fire, the first dish of the list cooked and served, eaten by
// Pudo with the five-star result, play again into a fresh cooking game, and
// back to the play selector with the main theme.

#include <algorithm>
#include <string>
#include <vector>

#include "dump_queries.h"
#include "runner_fixture.h"

namespace {

// Counts the interstitial requests logged after `since`, up to the moment of the dump. Passing the
// time of an earlier dump limits the count to the stretch between the two. The search is for a
// part of "Class.method", so the class that makes the call does not matter.
size_t interstitialRequests(const rapidjson::Document& dump, double since) {
    const std::vector<std::string> calls = dump::hostCalls(dump, since);
    return static_cast<size_t>(std::count_if(calls.begin(), calls.end(), [](const std::string& call) {
        return call.find("showInterstitial") != std::string::npos;
    }));
}

// One script plays the whole way and leaves a dump at each stage; the checks then read the dumps
// in the same order. The shift of 171 is (1366 - 1024) / 2, so the dish at 927 is tapped at 927 +
// 171 = 1098 and the eat button at 949 + 171 + 171 = 1291.
TEST_F(RunnerTest, ADishIsCookedInThePotServedEatenByPudoAndCookedAgain) {
    // On a 1366 by 768 window the layer is shifted by 171: the pot's panel
    // stands at (85, 210) of the design frame, the first dish at (927, 612),
    // the eat button at (949 + 171, 707), the dish on the table at
    // (512, 351) and the play-again button at (512, 190).
    const std::string script =
        "wait 22\ntap 986 281\nwait 1\ntap 723 263\nwait 1\ndump cooking.json\n"
        "wait 4\ntap 256 210\nwait 2.5\ndump list.json\nshot list.png\n"
        "tap 1098 612\nwait 27\ndump cooked.json\n"
        "tap 1291 707\nwait 4\ndump eating.json\nshot eating.png\n"
        "drag 683 351 683 480 0.3\nwait 4\ndump eaten.json\n"
        "wait 8\ndump result.json\nshot result.png\n"
        "tap 683 190\nwait 1\ndump again.json\n"
        "key back\nwait 1\ndump selector.json\n";
    // The dumps and shots are written during this run, so a failed run stops the test before it
    // tries to read them.
    const RunResult run = runScript(script);
    ASSERT_EQ(run.status, 0) << run.err;

    const rapidjson::Document cooking = readJson("cooking.json");
    ASSERT_STREQ(cooking["screen"].GetString(), "SceneBermain4Memasak");
    EXPECT_STREQ(cooking["music"]["name"].GetString(), "sfx/gameplay2.ogg");
    // This counter goes up on entering the cooking game: 1 here, 2 after playing again.
    EXPECT_EQ(cooking["store"]["jumlahPemakaian5"].GetInt(), 1);
    EXPECT_TRUE(cooking["store"].HasMember("dates5"));

    const rapidjson::Document list = readJson("list.json");
    // The time of the previous dump is the lower bound, so sounds from the menu and the selector
    // cannot satisfy these checks. The same pattern is used at the later stages.
    const std::vector<std::string> toList = dump::effects(list, cooking["time"].GetDouble());
    for (const char* sound : {"sfx/narasi_selamat_datang.ogg", "sfx/pop.ogg", "sfx/narasi_selamat_datangadd.ogg"}) {
        EXPECT_TRUE(dump::has(toList, sound)) << sound;
    }
    for (const char* picture : {"SceneBermain4Memasak/Panci.png", "SceneBermain4Memasak/PartikelApi.png",
                                "SceneBermain4Memasak/PanelMemasakSayur.png", "SceneBermain4Memasak/MemasakMentah1.png",
                                "native_data/SceneBermain4Memasak/NativeWadah.png", "ButtonBack1.png"}) {
        EXPECT_NE(dump::findPicture(list["nodes"], picture), nullptr) << picture;
    }
    // The script takes the shot right after the dump with no wait between, so the boxes in the
    // dump still fit the pixels.
    expectDrawn(list, "list.png");

    const rapidjson::Document cooked = readJson("cooked.json");
    const std::vector<std::string> cookingSounds = dump::effects(cooked, list["time"].GetDouble());
    // The boiling loop is searched from the earlier cooking.json, since it belongs to the pot and
    // may have started before the dish list was dumped.
    EXPECT_TRUE(dump::has(dump::effects(cooked, cooking["time"].GetDouble()), "sfx/rebus_loop.ogg"));
    EXPECT_TRUE(dump::has(cookingSounds, "sfx/touch.ogg")) << "the dish chosen";
    EXPECT_TRUE(dump::has(cookingSounds, "sfx/ting.ogg")) << "cooked";
    EXPECT_FALSE(dump::has(cookingSounds, "sfx/sreng.ogg")) << "the pot boils";

    const rapidjson::Document eating = readJson("eating.json");
    ASSERT_STREQ(eating["screen"].GetString(), "SceneBermain4Memasak1Makan");
    EXPECT_STREQ(eating["music"]["name"].GetString(), "sfx/gameplay2.ogg") << "the music goes on";
    // Going from the pot to the table asks for no interstitial; playing again and going back to
    // the selector ask for one each, as checked further down.
    EXPECT_EQ(interstitialRequests(eating, cooked["time"].GetDouble()), 0u);
    EXPECT_EQ(eating["store"]["JumlahMasak"].GetInt(), 1);
    const std::vector<std::string> serving = dump::effects(eating, cooked["time"].GetDouble());
    EXPECT_TRUE(dump::has(serving, "sfx/narasi_sudah_matang.ogg"));
    EXPECT_TRUE(dump::has(serving, "sfx/pudo_wow.ogg"));
    EXPECT_NE(dump::findPicture(eating["nodes"], "SceneBermain4Memasak/MemasakMentah1.png"), nullptr)
        << "a boiled dish keeps its raw picture";
    expectDrawn(eating, "eating.png");

    const rapidjson::Document eaten = readJson("eaten.json");
    // This stretch holds the drag of the dish from y 351 to 480 and the four seconds after it.
    const std::vector<std::string> eatingSounds = dump::effects(eaten, eating["time"].GetDouble());
    for (const char* sound : {"sfx/drag.ogg", "sfx/makan.ogg", "sfx/pudo_yiha.ogg", "sfx/cringEnd.ogg"}) {
        EXPECT_TRUE(dump::has(eatingSounds, sound)) << sound;
    }

    const rapidjson::Document result = readJson("result.json");
    EXPECT_STREQ(result["screen"].GetString(), "SceneBermain4Memasak1Makan");
    EXPECT_STREQ(result["music"]["name"].GetString(), "sfx/theme.ogg");
    bool againShown = false;
    // Finding the name alone would not do: the button has to be visible and its box has to cover
    // (683, 190), the point the script taps next.
    for (const auto& [name, box] : dump::visiblePictures(result["nodes"])) {
        againShown = againShown || (name == "SceneResult/ButtonMainLagi1.png" && box.containsPoint({683, 190}));
    }
    EXPECT_TRUE(againShown) << "the play-again button is back where the script taps it";
    expectDrawn(result, "result.png");

    const rapidjson::Document fresh = readJson("again.json");
    ASSERT_STREQ(fresh["screen"].GetString(), "SceneBermain4Memasak");
    EXPECT_EQ(interstitialRequests(fresh, result["time"].GetDouble()), 1u);
    EXPECT_STREQ(fresh["music"]["name"].GetString(), "sfx/theme.ogg") << "play again keeps the music";
    EXPECT_EQ(fresh["store"]["jumlahPemakaian5"].GetInt(), 2);

    const rapidjson::Document selector = readJson("selector.json");
    ASSERT_STREQ(selector["screen"].GetString(), "ScenePilihBermain");
    EXPECT_STREQ(selector["music"]["name"].GetString(), "sfx/theme.ogg");
    EXPECT_EQ(interstitialRequests(selector, fresh["time"].GetDouble()), 1u);
    // The list spans the whole run and is compared in order, so a screen logged twice or left out
    // fails here. Cooking appears twice because of playing again.
    EXPECT_EQ(dump::firstArgs(selector, "logScreen"),
              (std::vector<std::string>{"SceneSplash", "SceneLoading", "SceneMenu", "ScenePilihBermain",
                                        "SceneBermain4Memasak", "SceneBermain4Memasak1Makan", "SceneBermain4Memasak",
                                        "ScenePilihBermain"}));
    // Still 1, because the second cooking game was left before a dish was made.
    EXPECT_EQ(selector["store"]["JumlahMasak"].GetInt(), 1);
    // The key itself must be absent for trophies 0 to 12; even a stored 0 would fail.
    for (int trophy = 0; trophy < 13; ++trophy) {
        EXPECT_FALSE(selector["store"].HasMember(("statusTrophy" + std::to_string(trophy)).c_str())) << trophy;
    }
}

}  // namespace
