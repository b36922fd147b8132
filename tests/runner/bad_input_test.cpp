// Bad command lines and surroundings: a clear message, exit status 2, no crash.

#include "runner_fixture.h"

namespace {

// One refused command line: the arguments after the program name, and a fragment that the error
// output has to contain. Comparing a fragment leaves the wording around it free to change.
struct BadRun {
    std::vector<std::string> args;
    const char* says;
};

TEST_F(RunnerTest, BadOptionsAndFoldersAreRefusedWithAMessage) {
    // Both folders exist, so their rows fail for what the folders are: one holds no texture packs,
    // the other stands where a script file is wanted.
    std::filesystem::create_directories(path("empty-assets"));
    std::filesystem::create_directories(path("a-folder"));
    // A valid script leaves the option under test as the sole fault in the rows that use it.
    write("ok.txt", "wait 0.1\n");
    // Among the frame sizes, 0x768 means a width of 0, not a hexadecimal number, while -5x768 and
    // 20000x768 have the right form but a width that is refused. The last row passes no arguments
    // at all.
    const BadRun cases[] = {
        {{"run", "--script", "missing.txt"}, "cannot read script 'missing.txt'"},
        {{"run", "--script", "a-folder"}, "cannot read script 'a-folder'"},
        {{"run"}, "wants --script"},
        {{"run", "--script", "ok.txt", "--frame", "1366"}, "bad frame size '1366'"},
        {{"run", "--script", "ok.txt", "--frame", "0x768"}, "bad frame size '0x768'"},
        {{"run", "--script", "ok.txt", "--frame", "wide x tall"}, "bad frame size"},
        {{"run", "--script", "ok.txt", "--frame", "20000x768"}, "bad frame size"},
        {{"run", "--script", "ok.txt", "--frame", "-5x768"}, "bad frame size"},
        {{"run", "--script", "ok.txt", "--assets", "empty-assets"}, "has no texture packs"},
        {{"run", "--script", "ok.txt", "--assets", "no-such-folder"}, "does not exist"},
        {{"run", "--script", "ok.txt", "--seed", "-1"}, "bad seed"},
        {{"run", "--script", "ok.txt", "--host", "=1"}, "want NAME=VALUE"},
        {{"run", "--script", "ok.txt", "--colour", "blue"}, "unknown option --colour"},
        {{"run", "--script", "ok.txt", "--net", "weather=http://127.0.0.1:1"}, "bad server address"},
        {{"run", "--script", "ok.txt", "--net", "content-server=ftp://127.0.0.1"}, "must be http or https"},
        {{"run", "--script", "ok.txt", "--host", "tablet=maybe"}, "wants true or false"},
        {{"run", "--script", "ok.txt", "--host", "colour=blue"}, "unknown host answer 'colour'"},
        {{"run", "--script"}, "missing value after --script"},
        {{"play", "--draw-every-frame"}, "--draw-every-frame belongs to 'tovika run'"},
        {{"jump"}, "unknown command 'jump'"},
        {{}, "missing command"},
    };
    for (const BadRun& bad : cases) {
        std::string joined;
        for (const std::string& a : bad.args) joined += a + " ";
        SCOPED_TRACE(joined);
        const RunResult run = runTovika(bad.args, folder);
        // A run that went ahead and finished normally would give 0, so the status separates a
        // refusal from an option that was silently ignored.
        EXPECT_EQ(run.status, 2) << run.err;
        EXPECT_NE(run.err.find(bad.says), std::string::npos) << run.err;
    }
}

TEST_F(RunnerTest, PlayWithoutADisplayNamesRunAsTheHeadlessWay) {
    // The first two variables lead SDL to a screen and the third can force a video driver, so the
    // test names all three to get the same result on a desktop and on a build machine.
    const RunResult run = runTovika({"play", "--data", path("data")}, folder, {}, {},
                                    {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("no display"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("tovika run"), std::string::npos) << run.err;
}

TEST_F(RunnerTest, HelpListsTheCommandsAndOptions) {
    const RunResult run = runTovika({"--help"}, folder);
    EXPECT_EQ(run.status, 0);
    // The words drag and dump belong to the script language, not to the options, so the help has
    // to cover both. It is looked for on standard output, since help that was asked for is no
    // error.
    for (const char* word : {"play", "run", "--frame", "--data", "--assets", "--host", "--seed", "drag", "dump"}) {
        EXPECT_NE(run.out.find(word), std::string::npos) << word;
    }
}

}  // namespace

namespace {

TEST_F(RunnerTest, PlayShowsTheFrameAtTheGamesZoomAndQuitsWhenClosed) {
#if defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "SDL unloads Mesa's driver when it quits, which the thread sanitizer's library suppressions cannot follow";
#endif
    // SDL's offscreen driver stands in for a display; SIGTERM is what closing the window sends.
    const RunResult run = runTovikaUntilThenStop({"play", "--frame", "800x600", "--data", path("data")}, folder,
                                                 "close it to quit", {"SDL_VIDEODRIVER=offscreen"});
    // Being closed counts as a normal end, not as a failure.
    EXPECT_EQ(run.status, 0) << run.err;
    // The window is the frame times the zoom: 800 * 0.75 = 600 and 600 * 0.75 = 450.
    EXPECT_NE(run.out.find("600x450 window (frame 800x600 at zoom 0.75)"), std::string::npos) << run.out << run.err;
}

}  // namespace
