// Analytics reach the host's Firebase wrapper with the screen's name, and
// actions with their category first.

#include "core/tarvo_analytics.h"
#include "java_host_test.h"

namespace {
constexpr const char* kFirebase = "com/tarvostudio/library/FirebaseWrapper";
}

TEST_F(JavaHostTest, LogScreenPassesEachScreensName) {
    const std::vector<std::string> screens = {
        "SceneSplash",          "SceneLoading",       "SceneMenu",
        "ScenePilihBelajar",    "ScenePilihBermain",  "SceneBelajarSayur",
        "SceneEjaNama",         "SceneBermain1TebakGambar", "SceneBermain2CepatTepat",
        "SceneBermain3BelanjaSayur", "SceneBermain4Memasak", "SceneBermain4Memasak1Makan",
        "SceneBermain5AyoBerkebun", "SceneTropi",      "SceneKhususOrangTua",
        "SceneSetting",         "SceneLaporanPenggunaan", "SceneBye",
        "ScenePromo",           "SceneMore",          "SceneTokoTarvo",
        "SceneExit",
    };
    for (const std::string& screen : screens) TarvoAnalytics::logScreen(screen.c_str());
    // Sent last, so its record has the index screens.size(), which is how the loop below tells it
    // from the named screens.
    TarvoAnalytics::logScreen(nullptr);

    const auto calls = eng::JavaHostStandIn::calls();
    // 22 names and the null make 23 calls; the ASSERT also keeps the loop's index within screens.
    ASSERT_EQ(calls.size(), screens.size() + 1);
    for (size_t i = 0; i < calls.size(); ++i) {
        EXPECT_EQ(calls[i].classPath, kFirebase);
        EXPECT_EQ(calls[i].method, "logScreen");
        EXPECT_EQ(calls[i].signature, "(Ljava/lang/String;)V");
        ASSERT_EQ(calls[i].arguments.size(), 1u);
        // A null name passes as the empty Java string, not as null.
        EXPECT_EQ(calls[i].arguments[0], std::optional<std::string>(i < screens.size() ? screens[i] : ""));
    }
    EXPECT_TRUE(jniErrors().empty());
}

TEST_F(JavaHostTest, LogActionPassesTheCategoryFirst) {
    TarvoAnalytics::logAction("PERINGATAN", "Native_Key invalid : abc");
    const auto calls = eng::JavaHostStandIn::calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].classPath, kFirebase);
    EXPECT_EQ(calls[0].method, "logEvent");
    EXPECT_EQ(calls[0].signature, "(Ljava/lang/String;Ljava/lang/String;)V");
    // Both parameters are Java strings, so the signature would be the same with the two swapped;
    // the argument list is what shows the order.
    EXPECT_EQ(calls[0].arguments, (std::vector<std::optional<std::string>>{"PERINGATAN", "Native_Key invalid : abc"}));
}
