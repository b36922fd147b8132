/*
 * Gives each test its own temporary asset folder, points the engine's file lookup at it, and puts
 * the old root back and deletes the folder afterwards.
 */
#include "widget_fixture.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/base/log.h"
#include "platform/files/file_utils.h"

namespace fs = std::filesystem;

void WidgetTest::SetUp() {
    EngineTest::SetUp();
    eng::setLogEcho(eng::LogEcho::Silent);
    // mkdtemp overwrites the X's in place with the unique name, so it needs this writable string.
    std::string pattern = (fs::temp_directory_path() / "tovika-widgets-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    assetRoot = pattern;
    previousRoot_ = eng::FileUtils::assetRoot();
    eng::FileUtils::setAssetRoot(assetRoot);
}

void WidgetTest::TearDown() {
    // The engine is torn down while the scratch root is still set and its files still exist.
    EngineTest::TearDown();
    eng::FileUtils::setAssetRoot(previousRoot_);
    // With an error code, remove_all reports a failed cleanup without throwing.
    std::error_code ec;
    fs::remove_all(assetRoot, ec);
    eng::setLogEcho(eng::LogEcho::ToStderr);
}

void WidgetTest::writeAsset(const std::string& path, const std::string& content) const {
    const fs::path full = fs::path(assetRoot) / path;
    fs::create_directories(full.parent_path());
    // The temporary stream closes at the end of this statement, so the content is written out
    // before the caller goes on.
    std::ofstream(full, std::ios::binary) << content;
}

void WidgetTest::copyAsset(const std::string& from, const std::string& path) const {
    const fs::path full = fs::path(assetRoot) / path;
    fs::create_directories(full.parent_path());
    fs::copy_file(from, full, fs::copy_options::overwrite_existing);
}

// Counts lines, not occurrences; with b left out, the second test matches every line.
int WidgetTest::warningsMentioning(const std::string& a, const std::string& b) const {
    int count = 0;
    for (const eng::LogLine& line : eng::capturedLog()) {
        if (line.priority != eng::LogPriority::Warning) continue;
        if (line.text.find(a) != std::string::npos && line.text.find(b) != std::string::npos) ++count;
    }
    return count;
}
