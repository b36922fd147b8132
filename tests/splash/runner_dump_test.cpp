// The runner's dump and output after the start pings hold the content
// server's key nowhere: the request list and the log show it masked.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../runner/runner_process.h"
#include "build_settings.h"

namespace {

// Runs the game as a child process in a temporary folder, has it write two dumps, and searches
// these and both output streams for the key. The build may supply extra environment entries for
// the child; without them the list is empty.
std::vector<std::string> childEnvironment() {
#ifdef TOVIKA_RUNNER_CHILD_ENV
    return {TOVIKA_RUNNER_CHILD_ENV};
#else
    return {};
#endif
}

std::string readText(const std::filesystem::path& file) {
    // A file that can't be opened gives an empty string, which the test's check for an empty dump
    // then reports.
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(RunnerDump, TheKeyIsInNeitherTheDumpNorTheRunnersOutput) {
    std::string pattern = (std::filesystem::temp_directory_path() / "splash-runner-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const std::filesystem::path folder = pattern;
    const std::vector<std::string> args{"run", "--script", "-", "--frame", "1366x768", "--data",
                                        (folder / "data").string()};
    const std::string script = "wait 0.5\ndump start.json\nwait 6\ndump later.json\n";
    const RunResult run = runTovika(args, folder.string(), script, childEnvironment());
    ASSERT_EQ(run.status, 0) << run.err;

    const std::string key = settings::kContentServerKey;
    for (const char* name : {"start.json", "later.json"}) {
        const std::string dump = readText(folder / name);
        ASSERT_FALSE(dump.empty()) << name;
        // The masked request must be present, or the search for the key would also pass on a dump
        // that lists no request at all.
        EXPECT_NE(dump.find("/api/app_open?key=***"), std::string::npos) << name << " lists the open ping, masked";
        EXPECT_EQ(dump.find(key), std::string::npos) << name << " holds the key";
    }
    EXPECT_EQ(run.out.find(key), std::string::npos) << "the runner's output holds the key";
    EXPECT_EQ(run.err.find(key), std::string::npos) << "the runner's error output holds the key";
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}

}  // namespace
