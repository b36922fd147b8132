#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/base/log.h"
#include "platform/files/file_utils.h"

namespace fs = std::filesystem;

namespace {

TEST(Files, RemoveFolderStaysStrictlyInsideTheWritableDirectory) {
    eng::setLogEcho(eng::LogEcho::Silent);
    const fs::path base = fs::temp_directory_path() / ("tovika-files-" + std::to_string(::getpid()));
    fs::remove_all(base);
    const fs::path outside = base / "outside";
    fs::create_directories(outside / "keep");
    std::ofstream(outside / "keep" / "f.txt") << "x";
    eng::FileUtils::setWritablePath((base / "writable").string());
    const std::string w = eng::FileUtils::writablePath();
    fs::create_directories(w + "internal/sub");
    fs::create_directory_symlink(outside, w + "link");

    EXPECT_FALSE(eng::FileUtils::removeFolder(""));
    EXPECT_FALSE(eng::FileUtils::removeFolder("internal"));  // relative
    EXPECT_FALSE(eng::FileUtils::removeFolder(w));            // the directory itself
    EXPECT_FALSE(eng::FileUtils::removeFolder(w + "../outside"));
    EXPECT_FALSE(eng::FileUtils::removeFolder(w + "link/keep"));  // through a link
    EXPECT_TRUE(eng::FileUtils::removeFolder(w + "link"));       // the link itself goes, not its target
    EXPECT_TRUE(fs::exists(outside / "keep" / "f.txt"));
    EXPECT_TRUE(eng::FileUtils::removeFolder(w + "internal"));
    EXPECT_FALSE(fs::exists(w + "internal"));
    fs::remove_all(base);
}

}  // namespace
