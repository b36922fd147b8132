// From a fresh start through the menu into the learn selector, on to learning
// the names and back, home to the menu with the main theme, then into the play
// selector and on to gardening with its own theme and title call.

#include "dump_queries.h"
#include "runner_fixture.h"

namespace {

// Builds one script in stages: each stage ends in a dump, a tap is worked out from that dump, and
// the tap and the next commands are appended. The finished script then runs from the start, and
// its dumps are checked in the order they were taken. The time in an earlier dump opens the window
// for the sounds and host calls of a later one, so a check is not met by something that happened
// before. An empty tap stops the test, as the following stages would act on the wrong screen.
TEST_F(RunnerTest, TheSelectorsLeadToTheirActivitiesWithTheirThemesAndBackHomeWithTheMainTheme) {
    // The menu's buttons bob, so each tap is aimed from a dump of the same moment.
    std::string script = "wait 22\ndump menu.json\n";
    const std::string toLearn = tapAfterRun(script, "menu.json", "SceneMenu/ButtonBelajar1.png");
    ASSERT_FALSE(toLearn.empty());

    // The tap text has to end its own line, because the next command is joined straight onto it.
    script += toLearn + "wait 1\ndump learn.json\nshot learn.png\n";
    const std::string onLearnNames = tapAfterRun(script, "learn.json", "ScenePilihBelajar/PanelBelajarPutar.png");
    ASSERT_FALSE(onLearnNames.empty());

    // The two back keys undo two steps, from the names to the selector and from there to the menu,
    // with a dump after each.
    script += onLearnNames + "wait 2\ndump names.json\nkey back\nwait 1\ndump back.json\nkey back\nwait 1\ndump home.json\n";
    const std::string toPlay = tapAfterRun(script, "home.json", "SceneMenu/ButtonBermain1.png");
    ASSERT_FALSE(toPlay.empty());

    const std::string toGardening = "wait 1\ndump play.json\nshot play.png\n";
    script += toPlay + toGardening;
    const std::string onGardening = tapAfterRun(script, "play.json", "ScenePilihBermain/IconAyoBerkebun.png");
    ASSERT_FALSE(onGardening.empty());
    script += onGardening + "wait 1\ndump game.json\n";
    RunResult run = runScript(script);
    ASSERT_EQ(run.status, 0) << run.err;

    const rapidjson::Document menu = readJson("menu.json");
    const rapidjson::Document learn = readJson("learn.json");
    // A wrong screen ends the test here, since the checks that follow would only repeat that one
    // failure.
    ASSERT_STREQ(learn["screen"].GetString(), "ScenePilihBelajar");
    const double sinceMenu = menu["time"].GetDouble();
    EXPECT_TRUE(dump::has(dump::effects(learn, sinceMenu), "sfx/title_pilih_belajar.ogg"));
    const std::vector<std::string> toLearnCalls = dump::hostCalls(learn, sinceMenu);
    EXPECT_TRUE(dump::has(toLearnCalls, "AdMobBannerWrapper.showBanner")) << "the menu shows the banner first";
    EXPECT_TRUE(dump::has(toLearnCalls, "KidozInterstitialAdsWrapper.showInterstitialAds")) << "the selector's interstitial";
    EXPECT_STREQ(learn["music"]["name"].GetString(), "sfx/theme.ogg");
    expectDrawn(learn, "learn.png");
    for (const char* picture : {"ScenePilihBelajar/PanelBelajarPutar.png", "ScenePilihBelajar/BelajarSayurTomat.png",
                                "ScenePilihBelajar/EjaNamaJamur.png", "ScenePilihBelajar/TitlePilihBelajar.png",
                                "native_data/ScenePilihBelajar/NativeButton.png", "ButtonHome1.png"}) {
        EXPECT_NE(dump::findPicture(learn["nodes"], picture), nullptr) << picture;
    }

    // Compares every key and value, so a new key fails as well as a changed one; rapidjson ignores
    // the order of an object's members.
    EXPECT_TRUE(learn["store"] == menu["store"]) << "the selector writes nothing";

    const rapidjson::Document names = readJson("names.json");
    EXPECT_STREQ(names["screen"].GetString(), "SceneBelajarSayur");
    EXPECT_STREQ(names["music"]["name"].GetString(), "sfx/gameplay1.ogg");
    const std::vector<std::string> chosen = dump::effects(names, learn["time"].GetDouble());
    // Taking two elements from begin() below needs at least two sounds, so a shorter list must
    // stop the test.
    ASSERT_GE(chosen.size(), 2u);
    // Only the first two sounds are fixed, in order; what the activity plays after them is left
    // open.
    EXPECT_EQ(std::vector<std::string>(chosen.begin(), chosen.begin() + 2),
              (std::vector<std::string>{"sfx/title_belajar_nama_sayur.ogg", "sfx/touch.ogg"}));
    const rapidjson::Document back = readJson("back.json");
    EXPECT_STREQ(back["screen"].GetString(), "ScenePilihBelajar");
    EXPECT_STREQ(back["music"]["name"].GetString(), "sfx/theme.ogg");

    const rapidjson::Document home = readJson("home.json");
    EXPECT_STREQ(home["screen"].GetString(), "SceneMenu");
    EXPECT_STREQ(home["music"]["name"].GetString(), "sfx/theme.ogg");
    // The name alone would not tell whether the theme is really running after the return.
    EXPECT_STREQ(home["music"]["state"].GetString(), "playing");
    EXPECT_TRUE(dump::has(dump::effects(home, back["time"].GetDouble()), "sfx/touch.ogg"));

    const rapidjson::Document play = readJson("play.json");
    ASSERT_STREQ(play["screen"].GetString(), "ScenePilihBermain");
    EXPECT_TRUE(dump::has(dump::effects(play, home["time"].GetDouble()), "sfx/title_pilih_bermain.ogg"));
    expectDrawn(play, "play.png");
    EXPECT_TRUE(play["store"] == home["store"]) << "the selector writes nothing";
    // The window opens at home.json, a second after the back key, so the menu's own request falls
    // before it and is not counted.
    EXPECT_FALSE(dump::has(dump::hostCalls(play, home["time"].GetDouble()), "KidozInterstitialAdsWrapper.showInterstitialAds"))
        << "the menu asks for one on its way back; the play selector does not";

    const rapidjson::Document game = readJson("game.json");
    EXPECT_STREQ(game["screen"].GetString(), "SceneBermain5AyoBerkebun");
    EXPECT_STREQ(game["music"]["name"].GetString(), "sfx/gameplay4.ogg");
    const std::vector<std::string> leaving = dump::effects(game, play["time"].GetDouble());
    ASSERT_GE(leaving.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(leaving.begin(), leaving.begin() + 2),
              (std::vector<std::string>{"sfx/narasi_ayo_kita_berkebun.ogg", "sfx/touch.ogg"}));
    // The whole list must match, so a screen skipped, repeated or out of order fails. The learn
    // selector and the menu stand twice because of the two back keys.
    EXPECT_EQ(dump::firstArgs(game, "logScreen"),
              (std::vector<std::string>{"SceneSplash", "SceneLoading", "SceneMenu", "ScenePilihBelajar",
                                        "SceneBelajarSayur", "ScenePilihBelajar", "SceneMenu", "ScenePilihBermain",
                                        "SceneBermain5AyoBerkebun"}));
}

}  // namespace
