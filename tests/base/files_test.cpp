/*
 * Checks two promises of FileUtils: removeFolder deletes nothing outside the writable directory,
 * and the folder paths can still be read while the process exits. The first test builds a real
 * tree with a symbolic link leading out of it; the second runs its scenario in a child process,
 * since it ends in std::exit.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/base/log.h"
#include "platform/files/file_utils.h"

namespace fs = std::filesystem;

namespace {

TEST(Files, RemoveFolderStaysStrictlyInsideTheWritableDirectory) {
    eng::setLogEcho(eng::LogEcho::Silent);
    // The process id keeps runs going on at the same time apart.
    const fs::path base = fs::temp_directory_path() / ("tovika-files-" + std::to_string(::getpid()));
    fs::remove_all(base);
    const fs::path outside = base / "outside";
    fs::create_directories(outside / "keep");
    std::ofstream(outside / "keep" / "f.txt") << "x";
    eng::FileUtils::setWritablePath((base / "writable").string());
    // Read back because names are appended to it directly below, which relies on its trailing
    // separator.
    const std::string w = eng::FileUtils::writablePath();
    fs::create_directories(w + "internal/sub");
    fs::create_directory_symlink(outside, w + "link");

    EXPECT_FALSE(eng::FileUtils::removeFolder(""));
    EXPECT_FALSE(eng::FileUtils::removeFolder("internal"));  // relative
    EXPECT_FALSE(eng::FileUtils::removeFolder(w));            // the directory itself
    // This leads to a folder that does exist, so the refusal is not just for a missing path.
    EXPECT_FALSE(eng::FileUtils::removeFolder(w + "../outside"));
    EXPECT_FALSE(eng::FileUtils::removeFolder(w + "link/keep"));  // through a link
    EXPECT_TRUE(eng::FileUtils::removeFolder(w + "link"));       // the link itself goes, not its target
    EXPECT_TRUE(fs::exists(outside / "keep" / "f.txt"));
    EXPECT_TRUE(eng::FileUtils::removeFolder(w + "internal"));
    EXPECT_FALSE(fs::exists(w + "internal"));
    fs::remove_all(base);
}

}  // namespace

namespace {

TEST(FilesDeathTest, LibraryThreadsMayReadTheFoldersWhileTheProcessExits) {
    // This style runs the test binary afresh for the child, which suits a test that involves
    // threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // As an ad thread or a network handler still at work when the game ends:
    // the folders it reads must outlive every static of the process.
    EXPECT_EXIT(
        {
            eng::FileUtils::setAssetRoot("/tmp/assets-" + std::string(64, 'a'));
            eng::FileUtils::setWritablePath("/tmp/writable-" + std::string(64, 'w'));
            std::atomic<bool> reading{false};
            std::thread([&reading] {
                // Never ends and is detached, so it is still reading while the exit destroys the
                // statics.
                for (;;) {
                    volatile size_t length = eng::FileUtils::fullPath("tpack/x.plist").size() +
                                             eng::FileUtils::writablePath().size();
                    (void)length;
                    // Set after a complete read, so the exit begins with the loop under way.
                    reading = true;
                }
            }).detach();
            while (!reading) std::this_thread::yield();
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
