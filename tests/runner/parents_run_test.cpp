// From a fresh start through the menu's parents' button: the parents' area,
// the usage report and back, the links page and back, then the menu.

#include <algorithm>
#include <filesystem>

#include "dump_queries.h"
#include "platform/store/key_value_store.h"
#include "runner_fixture.h"

namespace {

// Two runs: a short one to locate the parents' button, then the full walk over a store prepared in
// between.
TEST_F(RunnerTest, ParentsAreaToTheReportAndTheLinksPageAndBackToTheMenu) {
    const std::string toMenu = "wait 22\ndump menu.json\n";
    const std::string toParents = tapAfterRun(toMenu, "menu.json", "SceneMenu/ButtonKhususOrangTua1.png");
    ASSERT_FALSE(toParents.empty());

    // The locating run has left its own data behind. It is cleared so that the store holds just
    // the three keys set below, which the final count of 4 depends on.
    std::filesystem::remove_all(path("data"));
    {
        // The inner block ends this store object's life before the runner is started on the same
        // data folder.
        eng::KeyValueStore store;
        store.setFilePath(path("data/UserDefault.store"));
        store.setInt("jumlahPemakaian2", 4);
        store.setString("dates2", "01-12-2026");
        store.setInt("nilai", 9);
    }
    // On 1366 x 768 the layer is shifted by 171: the report button at 683, the right panel at 911.
    RunResult run = runScript(toMenu + toParents +
                              "wait 1\ndump parents.json\nshot parents.png\n"
                              "tap 683 198\nwait 1\ndump report.json\nshot report.png\n"
                              "key back\nwait 1\n"
                              "tap 911 409\nwait 1\ndump links.json\n"
                              "key back\nwait 1\nkey back\nwait 1\ndump menu-again.json\n");
    ASSERT_EQ(run.status, 0) << run.err;

    const rapidjson::Document parents = readJson("parents.json");
    ASSERT_STREQ(parents["screen"].GetString(), "SceneKhususOrangTua");
    expectDrawn(parents, "parents.png");

    const rapidjson::Document report = readJson("report.json");
    ASSERT_STREQ(report["screen"].GetString(), "SceneLaporanPenggunaan");
    const dump::Picture reportShot = dump::readPng(path("report.png"));
    ASSERT_FALSE(reportShot.rgba.empty());
    // The rows below the clip window are hidden by it, so only look at pictures inside it.
    const auto pictures = dump::visiblePictures(report["nodes"]);
    // Each usage row has one panel picture, so counting that picture counts the rows that lie
    // inside the clip window.
    const int rows = static_cast<int>(std::count_if(pictures.begin(), pictures.end(), [](const auto& p) {
        return p.first == "SceneLaporanPenggunaan/PanelDaftarPenggunaan.png";
    }));
    EXPECT_EQ(rows, 7);
    // The node count alone would not prove that anything was painted, so one pixel of the
    // screenshot, at the middle of the 1366 width, is sampled too.
    EXPECT_FALSE(dump::isBlack(reportShot, 683, 553)) << "the first row shows";
    EXPECT_EQ(report["store"]["nilai"].GetInt(), 9);

    // The temporary document lives until the whole check has been evaluated, so the pointer from
    // GetString stays valid for the comparison.
    EXPECT_STREQ(readJson("links.json")["screen"].GetString(), "SceneSetting");
    const rapidjson::Document menu = readJson("menu-again.json");
    EXPECT_STREQ(menu["screen"].GetString(), "SceneMenu");
    const auto screens = dump::firstArgs(menu, "logScreen");
    // The parents' area appears three times: on entry, after the report and after the links page.
    // Each back key must therefore lead one step up and not straight to the menu.
    const std::vector<std::string> expected = {"SceneSplash",          "SceneLoading",        "SceneMenu",
                                               "SceneKhususOrangTua",  "SceneLaporanPenggunaan",
                                               "SceneKhususOrangTua",  "SceneSetting",        "SceneKhususOrangTua",
                                               "SceneMenu"};
    EXPECT_EQ(screens, expected);
    // 22 is the length of the script's first wait, so sounds from before the menu dump are left
    // out.
    const auto sounds = dump::effects(menu, 22);
    // After that dump the script makes three taps (parents, report, links) and three back presses,
    // six inputs in all; further touch sounds are tolerated.
    EXPECT_GE(std::count(sounds.begin(), sounds.end(), "sfx/touch.ogg"), 6);
    for (const char* key : {"jumlahPemakaian2", "dates2", "nilai"}) EXPECT_TRUE(menu["store"].HasMember(key)) << key;
    EXPECT_EQ(menu["store"].MemberCount(), 4u) << "the prepared keys and the splash's first-start flag, nothing more";
}

}  // namespace
