// From a fresh start through the menu's trophy button into the trophy room,
// with a store that holds some earned trophies: the room, a popup, and home.

#include <algorithm>
#include <filesystem>

#include "dump_queries.h"
#include "platform/store/key_value_store.h"
#include "runner_fixture.h"

namespace {

// Runs the game on a store written beforehand and checks that the trophy room shows what the store
// holds and leaves it unchanged. A first run finds where to tap the menu's trophy button; the
// second goes through the room, a popup and back to the menu. The store is prepared anew before
// each run, so both start from the same data.
TEST_F(RunnerTest, TheTrophyRoomFromTheMenuShowsTheStoredTrophiesAndGoesBackHome) {
    const auto prepareStore = [this] {
        // Clears whatever an earlier run left; remove_all accepts a folder that does not exist
        // yet.
        std::filesystem::remove_all(path("data"));
        eng::KeyValueStore store;
        store.setFilePath(path("data/UserDefault.store"));
        store.setInt("statusTrophy2", 1);
        store.setInt("statusTrophy9", 1);
        store.setInt("statusTrophy10", 2);
    };
    prepareStore();
    const std::string toMenu = "wait 22\ndump menu.json\n";
    const std::string toRoom = tapAfterRun(toMenu, "menu.json", "SceneMenu/ButtonTropi1.png");
    ASSERT_FALSE(toRoom.empty());

    // Trophy 9 stands at (313, 218) of the design frame; the layer is shifted by 171 on this window.
    prepareStore();
    // The popup's tap is 313 + 171 = 484 across, with the height unchanged.
    RunResult run = runScript(toMenu + toRoom +
                              "wait 1\ndump room.json\nshot room.png\n"
                              "tap 484 218\nwait 2\ndump popup.json\n"
                              "key back\nwait 1\ndump home.json\n");
    ASSERT_EQ(run.status, 0) << run.err;

    const rapidjson::Document room = readJson("room.json");
    ASSERT_STREQ(room["screen"].GetString(), "SceneTropi");
    std::vector<std::string> colours;
    for (const auto& [name, box] : dump::visiblePictures(room["nodes"])) {
        if (name.rfind("SceneTropi/Tropi", 0) == 0 && name.find("Bayangan") == std::string::npos) colours.push_back(name);
    }
    // Sorted so that drawing order does not matter. Three trophies are stored but two pictures are
    // expected: the one with value 2 is not among them.
    std::sort(colours.begin(), colours.end());
    EXPECT_EQ(colours, (std::vector<std::string>{"SceneTropi/TropiMenyelesaikanPermainan1TebakGambar.png",
                                                 "SceneTropi/TropiPetaniWortelBerhasilMenanamWortelSatuLadangPenuh.png"}));
    expectDrawn(room, "room.png");

    const rapidjson::Document popup = readJson("popup.json");
    const auto popupEffects = dump::effects(popup, room["time"].GetDouble());
    // The full list is compared, so any further sound since the room's dump fails.
    EXPECT_EQ(popupEffects, (std::vector<std::string>{"sfx/cringLong.ogg", "sfx/toeng.ogg"}));

    const rapidjson::Document home = readJson("home.json");
    EXPECT_STREQ(home["screen"].GetString(), "SceneMenu");
    EXPECT_EQ(dump::firstArgs(home, "logScreen"),
              (std::vector<std::string>{"SceneSplash", "SceneLoading", "SceneMenu", "SceneTropi", "SceneMenu"}));
    for (const char* key : {"statusTrophy2", "statusTrophy9", "statusTrophy10"}) EXPECT_TRUE(home["store"].HasMember(key));
    EXPECT_EQ(home["store"]["statusTrophy10"].GetInt(), 2) << "the room writes nothing";
}

}  // namespace
