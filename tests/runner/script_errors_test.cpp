// A mistake in a script stops it before the game starts, naming the line,
// with exit status 2; a command that fails while running names its line too.

#include "runner_fixture.h"

namespace {

// Feeds faulty scripts to tovika and judges by exit status, error text and the dump files left in
// the scratch folder how far each one got. A table covers mistakes found before the game starts;
// single tests cover an overlong word with an escape byte, a script read from a file, and a
// command that fails midway. Both kinds of failure end with status 2, so the dump files tell them
// apart. The last test gives no data folder and checks that nothing stays behind.
struct BadScript {
    const char* script;
    int line;
    const char* says;
};

TEST_F(RunnerTest, BadLinesAreNamedWithTheirNumberAndNothingRuns) {
    const BadScript cases[] = {
        {"dump first.json\nwait 1\n\njump 3\n", 4, "unknown command 'jump'"},
        {"# a comment\n   \nwait\n", 3, "'wait' wants one duration"},
        {"wait -1\n", 1, "bad duration '-1'"},
        {"wait soon\n", 1, "bad duration 'soon'"},
        {"wait 0.5 # fine\ntap 10\n", 2, "two coordinates"},
        {"tap 10 up\n", 1, "bad coordinate 'up'"},
        {"press 1 2 3\n", 1, "two coordinates"},
        {"drag 1 2 3\n", 1, "X1 Y1 X2 Y2 [S]"},
        {"drag 1 2 3 4 later\n", 1, "bad duration 'later'"},
        {"key home\n", 1, "back key"},
        {"pause now\n", 1, "'pause' takes no arguments"},
        {"shot picture.jpg\n", 1, "must end in .png"},
        {"dump\n", 1, "'dump' wants one file name"},
        {"wait nan\n", 1, "bad duration"},
        {"wait 0x10\n", 1, "bad duration '0x10'"},
        {"wait 1e1\n", 1, "bad duration '1e1'"},
        {"tap 1.5.2 3\n", 1, "bad coordinate '1.5.2'"},
        {"link\n", 1, "'link' wants one address"},
        {"wait 1\nredirect http://a.example http://b.example\n", 2, "'redirect' wants one address"},
    };
    for (const BadScript& bad : cases) {
        SCOPED_TRACE(bad.script);
        const RunResult run = runScript(bad.script);
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.err.find("<stdin>:" + std::to_string(bad.line) + ": "), std::string::npos) << run.err;
        EXPECT_NE(run.err.find(bad.says), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find("onLibraryLoaded"), std::string::npos) << "the game must not have started";
    }
    // The first case opens with a valid dump, so running commands as they are read would have left
    // this file.
    EXPECT_FALSE(std::filesystem::exists(path("first.json"))) << "the whole script is checked first";
}

TEST_F(RunnerTest, MessagesQuoteABoundedEscapedPieceOfTheLine) {
    // The word is 308 bytes, 8 before the 300 letters, so the limit drops 108 letters and the dots
    // stand for them.
    const RunResult run = runScript("jump\x1b[2J" + std::string(300, 'x') + "\n");
    EXPECT_EQ(run.status, 2);
    // 200 bytes of the word: "jump", the escape byte, "[2J" and 192 letters.
    EXPECT_NE(run.err.find("unknown command 'jump\\x1b[2J" + std::string(192, 'x') + "...'"), std::string::npos)
        << run.err;
    EXPECT_EQ(run.err.find('\x1b'), std::string::npos);
}

TEST_F(RunnerTest, AScriptFileIsNamedInItsMessages) {
    write("steps.txt", "wait 0.1\nwiat 1\n");
    const RunResult run = runTovika({"run", "--script", "steps.txt", "--data", path("data")}, folder);
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("steps.txt:2: unknown command 'wiat'"), std::string::npos) << run.err;
}

TEST_F(RunnerTest, ACommandThatFailsWhileRunningStopsWithItsLine) {
    // The path ends in .png and so passes the check before the start; it fails only when the
    // picture is written.
    const RunResult run = runScript("wait 0.1\ndump ok.json\nshot /nonexistent-folder/x.png\ndump after.json\n");
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("line 3: "), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("/nonexistent-folder/x.png"), std::string::npos) << run.err;
    EXPECT_TRUE(std::filesystem::exists(path("ok.json")));
    EXPECT_FALSE(std::filesystem::exists(path("after.json")));
}

}  // namespace

namespace {

TEST_F(RunnerTest, ARunWithoutADataFolderLeavesNothingBehind) {
    // The folder must exist beforehand, since is_empty throws on a missing path.
    std::filesystem::create_directories(path("tmp"));
    const RunResult run = runTovika({"run", "--script", "-"}, folder, "wait 0.2\ndump d.json\n", {"TMPDIR=" + path("tmp")});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(readJson("d.json")["store"].IsObject());
    EXPECT_TRUE(std::filesystem::is_empty(path("tmp"))) << "its own data folder is gone";
}

}  // namespace
