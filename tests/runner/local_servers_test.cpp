// The runner starts the game's servers on loopback unless told --offline.

#include <string>
#include <vector>

#include "runner_fixture.h"

namespace {

// The answered requests of a dump, by their masked URL.
std::vector<std::pair<std::string, int>> requests(const rapidjson::Document& dump) {
    // The order of the dump is kept, because the online check tells the two pings apart by
    // position.
    std::vector<std::pair<std::string, int>> out;
    for (const auto& r : dump["requests"].GetArray()) out.emplace_back(r["url"].GetString(), r["status"].GetInt());
    return out;
}

TEST_F(RunnerTest, ThePingsReachTheLoopbackContentServerOverVerifiedHttpsUnlessOffline) {
    const RunResult online = runScript("wait 1\ndump on.json\n");
    ASSERT_EQ(online.status, 0) << online.err;
    const auto answered = requests(readJson("on.json"));
    // Must stop the test on failure, since answered[0] and answered[1] are read below.
    ASSERT_EQ(answered.size(), 2u);
    for (const auto& [url, status] : answered) {
        // rfind from position 0 matches only at the start of the text, so this is a prefix test
        // that leaves the port open.
        EXPECT_EQ(url.rfind("https://127.0.0.1:", 0), 0u) << url;
        EXPECT_EQ(status, 200) << url;
    }
    EXPECT_NE(answered[0].first.find("/api/app_install?"), std::string::npos);
    EXPECT_NE(answered[1].first.find("/api/app_open?"), std::string::npos);

    // Dumps to its own file in the same scratch folder. No number of requests is asserted here:
    // the loop also holds for a run that lists none.
    const RunResult offline = runScript("wait 1\ndump off.json\n", {"--offline"});
    ASSERT_EQ(offline.status, 0) << offline.err;
    for (const auto& [url, status] : requests(readJson("off.json"))) {
        EXPECT_EQ(url.find("127.0.0.1"), std::string::npos) << url;
        EXPECT_NE(status, 200) << url;
    }
}

}  // namespace
