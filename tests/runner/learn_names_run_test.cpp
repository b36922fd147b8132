// From a fresh start through the menu and the learn selector into learning the
// names: fifteen presentations earn trophy 0 with its popup, which holds the
// back key off until it is over; then back to the learn selector.

#include <array>
#include <string>

#include "dump_queries.h"
#include "runner_fixture.h"

namespace {

// Added to a layout x to get a window x: 1366 - 2 * 171 leaves 1024 for the layout, with an equal
// strip on each side.
constexpr int kMargin = 171;  // a 1366 by 768 window

// A tap on vegetable i of the grid, in window points, and the presentation's time.
std::string presentation(int i) {
    // Column is i % 7 and row is i / 7, so i must stay below 21 for the three-entry row table. For
    // i = 9 the column is 2 and the row 1: x = 115 + 260 + 171 = 546, y = 354 + 45 = 399.
    const int x = 115 + 130 * (i % 7) + kMargin;
    const int y = std::array{504, 354, 204}[static_cast<size_t>(i / 7)] + 45;
    return "tap " + std::to_string(x) + " " + std::to_string(y) + "\nwait 4.5\n";
}

TEST_F(RunnerTest, FifteenPresentationsFromTheLearnSelectorEarnTrophyZeroAndBackLeadsToTheSelector) {
    const std::string toMenu = "wait 22\ndump menu.json\n";
    // A separate run finds where the button is. The long script then begins with the same toMenu
    // text, so the tap comes at the moment the button was measured.
    const std::string toSelector = tapAfterRun(toMenu, "menu.json", "SceneMenu/ButtonBelajar1.png");
    ASSERT_FALSE(toSelector.empty());

    std::string script = toMenu + toSelector + "wait 1.5\ntap 714 402\nwait 7\ndump learn.json\n";
    // Cells 0 to 14, so two full rows and the first cell of the third, with no cell tapped twice;
    // the waits add up to 67.5 s.
    for (int i = 0; i < 15; ++i) script += presentation(i);
    // The first back key is sent while the popup is up and the second at least 7 s later, so one
    // script shows both the blocked and the working key.
    script += "dump trophy.json\nshot trophy.png\nkey back\nwait 1\ndump blocked.json\nwait 6\nkey back\nwait 1\n"
              "dump back.json\n";
    RunResult run = runScript(script);
    ASSERT_EQ(run.status, 0) << run.err;

    const rapidjson::Document learn = readJson("learn.json");
    ASSERT_STREQ(learn["screen"].GetString(), "SceneBelajarSayur");
    EXPECT_STREQ(learn["music"]["name"].GetString(), "sfx/gameplay1.ogg");
    // learn.json is dumped before the first vegetable is tapped: the visit is already counted, but
    // the trophy key must still be absent.
    EXPECT_EQ(learn["store"]["jumlahPemakaian0"].GetInt(), 1);
    EXPECT_TRUE(learn["store"].HasMember("dates0"));
    EXPECT_FALSE(learn["store"].HasMember("statusTrophy0"));
    const std::vector<std::string> opening = dump::effects(learn, readJson("menu.json")["time"].GetDouble());
    EXPECT_EQ(dump::count(opening, "sfx/title_belajar_nama_sayur.ogg"), 1);
    // Equal to the number of cells in the grid, three rows of seven.
    EXPECT_EQ(dump::count(opening, "sfx/tung.ogg"), 21);

    const rapidjson::Document trophy = readJson("trophy.json");
    ASSERT_STREQ(trophy["screen"].GetString(), "SceneBelajarSayur");
    EXPECT_EQ(trophy["store"]["statusTrophy0"].GetInt(), 1);
    // Counting from the time of learn.json keeps the opening's sounds out, so the 15 drag sounds
    // below match the 15 taps.
    const std::vector<std::string> visit = dump::effects(trophy, learn["time"].GetDouble());
    for (const char* name : {"BawangMerah", "Bayam", "Cabai", "Kangkung", "Kacang", "Pare"}) {
        EXPECT_EQ(dump::count(visit, "sfx/sayur_" + std::string(name) + ".ogg"), 1) << name;
    }
    EXPECT_EQ(dump::count(visit, "sfx/drag.ogg"), 15);
    // Either sound may accompany the popup; a sum of 1 accepts whichever was played but not both,
    // nor a repeat.
    EXPECT_EQ(dump::count(visit, "sfx/trophyBaru1.ogg") + dump::count(visit, "sfx/trophyBaru2.ogg"), 1);
    expectDrawn(trophy, "trophy.png");
    for (const char* picture : {"SceneBelajarSayur/BGBelajar.jpg", "SceneBermain5AyoBerkebun/Sekop.png",
                                "SceneBermain5AyoBerkebun/Siram.png", "SceneBelajarSayur/ButtonGambarFotoAsli1.png",
                                "native_data/NativePapanKecil.png", "SceneTropi/TropiMenyelesaikanBelajarSayur.png",
                                "ButtonBack1.png"}) {
        EXPECT_NE(dump::findPicture(trophy["nodes"], picture), nullptr) << picture;
    }

    EXPECT_STREQ(readJson("blocked.json")["screen"].GetString(), "SceneBelajarSayur") << "the popup holds the back key off";
    const rapidjson::Document back = readJson("back.json");
    EXPECT_STREQ(back["screen"].GetString(), "ScenePilihBelajar");
    EXPECT_STREQ(back["music"]["name"].GetString(), "sfx/theme.ogg");
    // The whole sequence is compared, so an extra or missing screen fails as well as a wrong one.
    EXPECT_EQ(dump::firstArgs(back, "logScreen"),
              (std::vector<std::string>{"SceneSplash", "SceneLoading", "SceneMenu", "ScenePilihBelajar",
                                        "SceneBelajarSayur", "ScenePilihBelajar"}));
    // Still 1: going back to the selector does not count as another use.
    EXPECT_EQ(back["store"]["jumlahPemakaian0"].GetInt(), 1);
    EXPECT_EQ(back["store"]["statusTrophy0"].GetInt(), 1);
}

}  // namespace
