// What the machine around a run can do to it: a relative asset folder, a
// full disk under a screenshot, a link planted in the temporary folder, an
// exit while requests are under way.

#include <sys/wait.h>

#include <cstdlib>

#include "runner_fixture.h"

namespace {

class HostileSurroundings : public RunnerTest {
protected:
    // Runs tovika through sh from the scratch folder, after `setup` in the same
    // process (exec keeps its pid and its limits); the script comes on stdin.
    int runThroughShell(const std::string& setup, const std::string& args, const std::string& script) {
        write("script.txt", script);
        const std::string command = "cd '" + folder + "' && sh -c '" + setup + "; exec \"$0\" " + args +
                                    "' '" TOVIKA_RUNNER_PROGRAM "' < script.txt > out.txt 2> err.txt";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string read(const std::string& name) const {
        std::ifstream in(path(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

TEST_F(HostileSurroundings, ARelativeAssetFolderFindsEveryPicture) {
    const std::string relative = std::filesystem::relative(TOVIKA_BUILT_ASSETS, folder).string();
    ASSERT_FALSE(relative.empty());
    ASSERT_NE(relative.front(), '/');
    const RunResult run = runScript("wait 1\ndump d.json\n", {"--assets", relative});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err.find("not found"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("placeholder"), std::string::npos) << run.err;
}

TEST_F(HostileSurroundings, AShotOnAFullDiskLeavesThePreviousPicture) {
    const RunResult first = runScript("wait 1\nshot s.png\n");
    ASSERT_EQ(first.status, 0) << first.err;
    const std::string before = read("s.png");
    ASSERT_GT(before.size(), 16u * 1024);
    // Files may grow to 8 KiB at most; the limit's signal is ignored, so a
    // write past it fails as on a full disk.
    const int status = runThroughShell("trap \"\" XFSZ; ulimit -f 16", "run --script - --data data", "wait 1\nshot s.png\n");
    EXPECT_EQ(status, 2) << read("err.txt");
    EXPECT_NE(read("err.txt").find("line 2"), std::string::npos) << read("err.txt");
    EXPECT_EQ(read("s.png"), before) << "the old picture is whole";
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
    }
}

TEST_F(HostileSurroundings, ALinkPlantedInTheTemporaryFolderIsNotWrittenThrough) {
    std::filesystem::create_directories(path("tmp"));
    write("victim.txt", "keep me");
    // A link at the name a run of this process id would once have used for its trust bundle.
    const int status = runThroughShell("export TMPDIR=\"" + path("tmp") + "\"; ln -s \"" + path("victim.txt") +
                                           "\" \"$TMPDIR/tovika-loopback-$$.pem\"",
                                       "run --script - --data data", "wait 1\ndump d.json\n");
    ASSERT_EQ(status, 0) << read("err.txt");
    EXPECT_EQ(read("victim.txt"), "keep me");
    EXPECT_EQ(readJson("d.json")["requests"][0]["outcome"], "ok") << "the loopback servers were trusted";
    size_t left = 0;
    for (const auto& entry : std::filesystem::directory_iterator(path("tmp"))) {
        EXPECT_TRUE(entry.is_symlink()) << entry.path() << " is left behind";
        ++left;
    }
    EXPECT_EQ(left, 1u) << "only the planted link";
}

TEST_F(HostileSurroundings, ARunThatEndsWhileItsRequestsAreUnderWayExitsCleanly) {
    // The pings start with the splash; a run this short ends before their
    // answers, so the network thread still works while statics are destroyed.
    for (int run = 0; run < 3; ++run) {
        const RunResult ended = runScript("wait 0.02\n");
        EXPECT_EQ(ended.status, 0) << ended.err;
        EXPECT_EQ(ended.err.find("Sanitizer"), std::string::npos) << ended.err;
    }
}

}  // namespace
