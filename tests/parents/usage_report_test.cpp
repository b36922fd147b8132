// The usage report: its rows from a prepared store, the drags with their
// spring back to the bounds, taps, and leaving.

#include "parents_fixture.h"
#include "screens/scene_laporan_penggunaan.h"

namespace {

using UsageReport = ParentsTest;

TEST_F(UsageReport, RowsShowTheStoredDatesCountsAndQuizScoreWithDefaultsAndWriteNothing) {
    auto& store = eng::KeyValueStore::shared();
    // The store is filled before the report is opened, because the rows are expected to show these
    // values as soon as the screen is up.
    store.setString("dates0", "03-07-2026");
    store.setInt("jumlahPemakaian0", 12);
    store.setString("dates3", "04-07-2026");
    store.setInt("jumlahPemakaian3", 2);
    store.setInt("nilai", 7);
    store.setString("jumlahPemakaian5", "not a number");
    // The count is taken after the test's own writes, so the comparison at the end covers just
    // what opening the report writes.
    const size_t writes = store.writeLog().size();

    SceneLaporanPenggunaan* report = open<SceneLaporanPenggunaan>();
    ASSERT_NE(report, nullptr);
    using Texts = std::vector<std::string>;
    EXPECT_EQ(labelTexts(report->rows[0]), (Texts{"BELAJAR NAMA SAYUR", "03-07-2026", "12", "-"}));
    // Each row holds a title, a date, a use count and a score. Row 3 shows the stored quiz score,
    // and the other rows checked here show a dash.
    EXPECT_EQ(labelTexts(report->rows[3]), (Texts{"BERMAIN TEPAT CEPAT", "04-07-2026", "2", "7"}));
    EXPECT_EQ(labelTexts(report->rows[5]), (Texts{"BERMAIN MEMASAK", "-", "0", "-"})) << "an unreadable count reads 0";
    EXPECT_EQ(labelTexts(report->rows[6]), (Texts{"BERMAIN BERKEBUN", "-", "0", "-"}));
    // Opening the report also brings the stored values into the shared variables, not just into
    // the labels.
    EXPECT_EQ(CustomVar::jumlahPemakaian[0], 12);
    EXPECT_EQ(CustomVar::nilaiTertinggi, 7);
    for (int i = 0; i < SceneLaporanPenggunaan::kRows; ++i) {
        EXPECT_FLOAT_EQ(report->rows[i]->getPositionY(), 553 - 155 * i);
    }
    EXPECT_EQ(store.writeLog().size(), writes);
}

TEST_F(UsageReport, ReleasesSpringTheListBackWithinItsBoundsInAFifthOfASecond) {
    struct Case {
        const char* what;
        float dragBy;       // how far the finger moves up (+) or down (-)
        float row0AtRest;   // where row 0 rests afterwards
    };
    // Row 6 lies 6 * 155 = 930 points below row 0, so with row 6 at 247 row 0 rests at 1177. A
    // drag of 900 takes row 0 to 1453, which springs back to 1177. A drag of 300 gives 853, inside
    // 553 to 1177, and stays.
    const Case cases[] = {
        {"dragged down: row 0 back to 553", -120, 553},
        {"dragged up past the end: row 6 back to 247", 900, 553 + (553 - 155 * 6 - 247) * -1},
        {"in between: stays", 300, 853},
    };
    for (const Case& c : cases) {
        SceneLaporanPenggunaan* report = open<SceneLaporanPenggunaan>();
        ASSERT_NE(report, nullptr);
        // Two steps up to 600 points first, so the in-between case starts away from both bounds.
        drag({{512, 300}, {512, 300 + c.dragBy / 2}, {512, 300 + c.dragBy}});
        game.runSeconds(0.1);
        game.runSeconds(0.15);
        EXPECT_NEAR(report->rows[0]->getPositionY(), c.row0AtRest, 0.01) << c.what;
        // The rows must move as one block, so the distance between the first and the last is still
        // 930 after the spring.
        EXPECT_NEAR(report->rows[6]->getPositionY() - report->rows[0]->getPositionY(), -930, 0.01) << c.what;
    }
}

TEST_F(UsageReport, ATapPlaysOnlyOnTheRowItBeganOn) {
    struct Case {
        const char* what;
        eng::Vec2 from, to;
        int sounds;
    };
    // A move of 5 across and 3 up is under 6 points and still counts as a tap. The last case moves
    // just 8 points but crosses from row 0 at 553 to row 1 at 398. The outside point has a height
    // that row 3 covers, so its x keeps it off the rows.
    const Case cases[] = {
        {"on its row", {400, 553}, {405, 556}, 1},
        {"ten points away", {400, 553}, {410, 553}, 0},
        {"outside every row", {100, 100}, {103, 100}, 0},
        {"from one row onto the next", {400, 480}, {400, 472}, 0},  // rows 0 and 1 meet near 475
    };
    for (const Case& c : cases) {
        SceneLaporanPenggunaan* report = open<SceneLaporanPenggunaan>();
        ASSERT_NE(report, nullptr);
        drag({c.from, c.to});
        game.runSeconds(0.3);
        EXPECT_EQ(played("sfx/touch"), c.sounds) << c.what;
    }
}

TEST_F(UsageReport, ATouchDuringTheSpringStopsItSoTheListStillRestsWithinItsBounds) {
    SceneLaporanPenggunaan* report = open<SceneLaporanPenggunaan>();
    ASSERT_NE(report, nullptr);
    drag({{512, 500}, {512, 300}});  // row 0 dragged down to 353
    // One step lets the spring start without finishing, so the next drag catches the list on its
    // way from 353 to 553.
    game.step();
    drag({{512, 300}, {512, 250}});  // caught mid-spring and dragged down again
    game.runSeconds(0.5);
    EXPECT_NEAR(report->rows[0]->getPositionY(), 553, 0.01);
    // A cancelled drag springs back like a release.
    game.press(window({512, 300}));
    game.step();
    game.move(window({512, 290}));
    game.step();
    // The list has been pulled 10 points below its bound when the cancel arrives, so it must
    // return from 543 to 553.
    game.cancel(window({512, 290}));
    game.runSeconds(0.5);
    EXPECT_NEAR(report->rows[0]->getPositionY(), 553, 0.01);
}

TEST_F(UsageReport, CloseAndBackLeaveOnceForTheParentsArea) {
    SceneLaporanPenggunaan* report = open<SceneLaporanPenggunaan>();
    ASSERT_NE(report, nullptr);
    const size_t before = transitions();
    // The tap on close and the back key come before the clock runs on, so two requests compete and
    // a single transition must result.
    tapAt(centreOf(report->buttonClose));
    game.key(eng::kKeyBack);
    game.runSeconds(1);
    EXPECT_EQ(transitions(), before + 1);
    EXPECT_EQ(game.screenClassName(), "SceneKhususOrangTua");
}

}  // namespace
