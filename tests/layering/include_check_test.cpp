/*
 * Runs the check-includes script as a child process and judges it by its exit status and its
 * printed lines. The fixture builds small source trees in a temporary folder: first one that must
 * pass, then the same tree with one file added or replaced so that exactly one rule is broken. The
 * last test points the script at the real source tree, so a wrong include there fails the test
 * run.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A status of -1 means the script could not be started or did not exit normally, which keeps it
// apart from 0 for a pass and 1 for a finding.
struct CheckRun {
    int status = -1;
    std::string output;
};

// Error output is merged into the captured text, so a failing expectation can print everything the
// script said. The quotes keep a root with spaces as one argument.
CheckRun checkIncludes(const fs::path& root) {
    const std::string command =
        std::string(TOVIKA_SOURCE_DIR) + "/scripts/check-includes '" + root.string() + "' 2>&1";
    CheckRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) run.output.append(buffer, n);
    const int raw = ::pclose(pipe);
    // pclose gives a wait status, not the exit code: on Linux, exit code 1 arrives as 256 and has
    // to be unpacked.
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return run;
}

using Files = std::vector<std::pair<std::string, std::string>>;  // path, text

// A two-folder platform and one screen, every include going the right way.
const Files kSoundTree = {
    {"platform/layers.txt", "# lowest first\nbase\nscene\n"},
    {"platform/base/geometry.h", "#pragma once\n"},
    {"platform/scene/node.h", "#pragma once\n#include \"platform/base/geometry.h\"\n#include <string>\n"},
    {"platform/scene/node.cpp", "#include \"platform/scene/node.h\"\n#include \"build_settings.h\"\n"},
    {"screens/scene_menu.cpp", "#include \"platform/scene/node.h\"\n#include \"core/custom_var.h\"\n"},
    {"tests/menu/menu_test.cpp", "#include \"harness/fake_host.h\"\n#include \"screens/scene_menu.h\"\n"},
};

class IncludeCheck : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs running at once out of each other's folder; the
        // removal after it clears what an earlier run with the same id may have left.
        root = fs::temp_directory_path() / ("tovika-layers-" + std::to_string(::getpid()));
        fs::remove_all(root);
    }
    void TearDown() override { fs::remove_all(root); }

    void write(const Files& files) {
        for (const auto& [path, text] : files) {
            fs::create_directories((root / path).parent_path());
            // Opening truncates, so a later write replaces an earlier file at the same path. The
            // temporary stream closes at the end of the statement, so the text is on file before
            // the script runs.
            std::ofstream(root / path) << text;
        }
    }

    fs::path root;
};

// This tree includes headers it does not contain, such as build_settings.h, so passing also shows
// that an include need not resolve to a file.
TEST_F(IncludeCheck, PassesATreeWhoseIncludesGoDownward) {
    write(kSoundTree);
    const CheckRun run = checkIncludes(root);
    EXPECT_EQ(run.status, 0) << run.output;
}

TEST_F(IncludeCheck, FailsOnEachWrongWayAndNamesItsLine) {
    struct Case {
        const char* what;
        Files files;
        std::string reported;
    };
    const Case cases[] = {
        {"lower folder into a higher one",
         {{"platform/base/geometry.h", "#pragma once\n\n#include \"platform/scene/node.h\"\n"}},
         "platform/base/geometry.h:3: includes \"platform/scene/node.h\": base is below scene"},
        {"platform into the game",
         {{"platform/scene/node.cpp", "#include \"platform/scene/node.h\"\n  #  include \"screens/scene_menu.h\"\n"}},
         "platform/scene/node.cpp:2: includes \"screens/scene_menu.h\": the platform includes the game"},
        {"platform into the test machinery",
         {{"platform/scene/node.cpp", "#include \"harness/menu_test_hooks.h\"\n"}},
         "platform/scene/node.cpp:1: includes \"harness/menu_test_hooks.h\": the platform includes the test machinery"},
        {"game into the test machinery",
         {{"screens/scene_menu.cpp", "#include \"driver/headless_driver.h\"\n"}},
         "screens/scene_menu.cpp:1: includes \"driver/headless_driver.h\": the game includes the test machinery"},
        {"a platform folder without a place", {{"platform/widgets/panel.h", "#pragma once\n"}},
         "platform/widgets: not placed in platform/layers.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Files the sound tree lacks would otherwise survive into the next case. The case's files
        // go in last so that they win over the sound ones.
        fs::remove_all(root);
        write(kSoundTree);
        write(c.files);
        const CheckRun run = checkIncludes(root);
        // Exactly 1 is required, so a shell that cannot find the script, which exits with 127,
        // does not pass for a finding.
        EXPECT_EQ(run.status, 1) << run.output;
        EXPECT_NE(run.output.find(c.reported), std::string::npos) << run.output;
    }
}

TEST(Layering, ThisTreesIncludesFollowTheLayers) {
    const CheckRun run = checkIncludes(TOVIKA_SOURCE_DIR);
    EXPECT_EQ(run.status, 0) << run.output;
}

}  // namespace
