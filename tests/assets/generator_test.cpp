// The generator leaves real assets alone: a file it did not write, or one
// changed since it wrote it, is never replaced; the override folder's files
// take the place of the placeholders; a bad manifest stops it with a reason.

#include "asset_manifest.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using assettest::readFile;

// One entry of each kind, so a single run covers the whole generator. The expected nine files come
// from here: two for the pack (plist and png), one for Root.png, which is also written on its own,
// one icon, three for the skeleton (json, atlas, png), one font and one sound. Scene/Box.jpg adds
// none. Changing an entry changes that count.
const char* kSmallManifest = R"({
  "labelFont": "DejaVuSans-Bold.ttf",
  "rootFramesAsFiles": true,
  "packs": [{"name": "Pack-0", "frames": [
    {"name": "Root.png", "size": [40, 30]},
    {"name": "Scene/Box.jpg", "size": [64, 48]}]}],
  "files": [{"name": "native_data/icon.png", "size": [20, 20]}],
  "skeletons": [{"base": "spine/Thing", "bounds": [-10, 0, 20, 30], "animations": {"Idle": 1.5}}],
  "fonts": [{"path": "fonts/Some Font.ttf", "source": "DejaVuSans.ttf"}],
  "sounds": [{"name": "sfx/touch", "seconds": 0.1, "kind": "click"}]
})";

// Creates the parent folders first, so a test can name a nested path in a tree that does not exist
// yet. An existing file is truncated. The temporary stream closes at the end of its statement, so
// the text is on disk before the next run() starts.
void writeFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

class Generator : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name keep tests that run at the same time in separate folders. A
        // folder left by an earlier process with the same id is cleared before use.
        scratch_ = fs::temp_directory_path() /
                   ("assetgen-test-" + std::to_string(::getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(scratch_);
        fs::create_directories(scratch_);
        // Only the manifest is written here. The tree and the override folder do not exist until a
        // run or a test makes them.
        writeFile(manifest(), kSmallManifest);
    }
    void TearDown() override { fs::remove_all(scratch_); }

    fs::path manifest() const { return scratch_ / "manifest.json"; }
    fs::path tree() const { return scratch_ / "tree"; }
    fs::path overrides() const { return scratch_ / "override"; }

    // The generator's exit status; its output goes to a log in the scratch folder.
    int run() {
        // The quotes keep paths with spaces whole for the shell. Each run truncates the log, so
        // log() shows the latest run alone.
        const std::string command = std::string("'") + TOVIKA_TEST_ASSETGEN + "' --manifest '" + manifest().string() +
                                    "' --out '" + tree().string() + "' --override '" + overrides().string() +
                                    "' --fonts '" + TOVIKA_TEST_FONT_DIR + "' > '" + (scratch_ / "log").string() +
                                    "' 2>&1";
        const int status = std::system(command.c_str());
        // std::system gives a wait status, not an exit code. A run ended by a signal becomes -1,
        // which matches neither the 0 nor the 1 the tests expect.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string log() const { return readFile((scratch_ / "log").string()); }

    fs::path scratch_;
};

TEST_F(Generator, WritesEveryKindOfFile) {
    ASSERT_EQ(run(), 0) << log();
    for (const char* path : {"tpack/Pack-0.plist", "tpack/Pack-0.png", "Root.png", "native_data/icon.png", "spine/Thing.json",
                             "spine/Thing.atlas", "spine/Thing.png", "fonts/Some Font.ttf", "sfx/touch.ogg"})
        EXPECT_TRUE(fs::is_regular_file(tree() / path)) << path;
    EXPECT_FALSE(fs::exists(tree() / "Scene/Box.jpg")) << "a frame in a folder lives only in its pack";
    // Counts the paths the generator lists as its own, so an extra output fails here even though
    // the loop above would not notice it.
    EXPECT_EQ(assettest::generatedPaths(tree().string()).size(), 9u);
}

TEST_F(Generator, NeverReplacesAFileItDidNotWrite) {
    writeFile(tree() / "native_data/icon.png", "a real icon");  // there before the first run
    ASSERT_EQ(run(), 0) << log();
    EXPECT_EQ(readFile((tree() / "native_data/icon.png").string()), "a real icon");
    EXPECT_NE(log().find("kept native_data/icon.png"), std::string::npos) << log();

    // A placeholder replaced by hand after generation is no longer the generator's.
    writeFile(tree() / "sfx/touch.ogg", "a real sound");
    ASSERT_EQ(run(), 0) << log();
    EXPECT_EQ(readFile((tree() / "sfx/touch.ogg").string()), "a real sound");
    EXPECT_EQ(assettest::generatedPaths(tree().string()).count("sfx/touch.ogg"), 0u);
}

TEST_F(Generator, OverrideFilesReplaceThePlaceholdersUntilTheyAreRemoved) {
    ASSERT_EQ(run(), 0) << log();
    // Kept from a run without overrides, to compare with the file that comes back at the end.
    const std::string placeholder = readFile((tree() / "spine/Thing.json").string());

    writeFile(overrides() / "spine/Thing.json", "{\"real\": true}");
    // The manifest has no such entry: an override file is copied even when there is no placeholder
    // for it to replace.
    writeFile(overrides() / "extra/readme.txt", "more");
    ASSERT_EQ(run(), 0) << log();
    EXPECT_EQ(readFile((tree() / "spine/Thing.json").string()), "{\"real\": true}");
    EXPECT_EQ(readFile((tree() / "extra/readme.txt").string()), "more");

    fs::remove_all(overrides());
    ASSERT_EQ(run(), 0) << log();
    EXPECT_EQ(readFile((tree() / "spine/Thing.json").string()), placeholder);
}

TEST_F(Generator, LeavesUnchangedFilesUntouchedOnARerun) {
    ASSERT_EQ(run(), 0) << log();
    // Comparing times, not contents, catches a rewrite that puts the same bytes back.
    const auto before = fs::last_write_time(tree() / "tpack/Pack-0.png");
    ASSERT_EQ(run(), 0) << log();
    EXPECT_EQ(fs::last_write_time(tree() / "tpack/Pack-0.png"), before);
}

TEST_F(Generator, StopsWithAReasonOnABadManifest) {
    struct Case {
        const char* manifest;
        const char* reason;
    };
    // The last three manifests parse and carry every list, empty where unused, so the one wrong
    // entry is what stops the run. The size case has a width of 0 beside a valid height of 4.
    const Case cases[] = {
        {"{ not json", "manifest:"},
        {R"({"labelFont": "DejaVuSans.ttf", "packs": [], "files": [{"name": "../escape.png", "size": [4, 4]}],
            "skeletons": [], "fonts": [], "sounds": []})",
         "not a relative path"},
        {R"({"labelFont": "DejaVuSans.ttf", "packs": [], "files": [{"name": "a.png", "size": [0, 4]}],
            "skeletons": [], "fonts": [], "sounds": []})",
         "size out of range"},
        {R"({"labelFont": "DejaVuSans.ttf", "packs": [], "files": [], "skeletons": [],
            "fonts": [{"path": "fonts/x.ttf", "source": "NoSuchFont.ttf"}], "sounds": []})",
         "NoSuchFont.ttf"},
    };
    for (const Case& c : cases) {
        writeFile(manifest(), c.manifest);
        // Exactly 1 is required, so a crash, which run() reports as -1, does not pass for a
        // refusal.
        EXPECT_EQ(run(), 1) << c.reason;
        EXPECT_NE(log().find(c.reason), std::string::npos) << log();
    }
}

}  // namespace
