/*
 * Resolves relative paths against the asset root and reads, queries and changes files there or at
 * absolute paths. The filesystem calls take an error_code, so a failure comes back as an empty
 * optional, false, -1 or 0. The two roots are shared under one mutex, which is held just to copy
 * or set a string, not during disk access. Folder removal is stricter than the rest: it checks its
 * path against the writable directory before deleting.
 */
#include "platform/files/file_utils.h"

#include <filesystem>
#include <fstream>
#include <mutex>

#include "platform/base/game_names.h"
#include "platform/base/log.h"

namespace eng {
namespace fs = std::filesystem;
namespace {

struct Roots {
    std::mutex mutex;
    std::string assetRoot = "assets";
    std::string writable;  // empty: the game's default folder
};

Roots& roots() {
    static Roots* r = new Roots();  // never destroyed: ad threads and network handlers read it during exit
    return *r;
}

std::string withSlash(std::string folder) {
    if (folder.empty() || folder.back() != '/') folder.push_back('/');
    return folder;
}

}  // namespace

void FileUtils::setAssetRoot(const std::string& folder) {
    // Made absolute at once: a relative root would be joined again to the
    // paths made full with it, as those would still look relative.
    std::error_code ec;
    const std::string root = folder.empty() ? folder : fs::absolute(folder, ec).lexically_normal().string();
    std::lock_guard lock(roots().mutex);
    roots().assetRoot = root;
}

std::string FileUtils::assetRoot() {
    std::lock_guard lock(roots().mutex);
    return roots().assetRoot;
}

void FileUtils::setWritablePath(const std::string& folder) {
    std::error_code ec;
    const fs::path absolute = fs::absolute(folder, ec);
    fs::create_directories(absolute, ec);
    std::lock_guard lock(roots().mutex);
    roots().writable = withSlash(absolute.lexically_normal().string());
}

std::string FileUtils::writablePath() {
    {
        std::lock_guard lock(roots().mutex);
        // Returned as a copy, since another thread may set the path once the lock is released. The
        // default folder below is looked up on each call and not stored.
        if (!roots().writable.empty()) return roots().writable;
    }
    return withSlash(gameNames().defaultWritableFolder);
}

std::string FileUtils::fullPath(const std::string& path) {
    if (isAbsolute(path)) return path;
    return withSlash(assetRoot()) + path;
}

namespace {

// The whole file as bytes or text; nothing when it cannot be opened or read.
template <typename Container>
std::optional<Container> readWhole(const std::string& fullPath) {
    std::ifstream in(fullPath, std::ios::binary);
    if (!in) return std::nullopt;
    // The extra parentheses keep this from being read as a function declaration. The stream buffer
    // iterators take every byte, whitespace included; an empty file gives an empty container, not
    // nullopt.
    Container content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return content;
}

}  // namespace

std::optional<std::vector<uint8_t>> FileUtils::readBytes(const std::string& path) {
    return readWhole<std::vector<uint8_t>>(fullPath(path));
}

std::optional<std::string> FileUtils::readText(const std::string& path) { return readWhole<std::string>(fullPath(path)); }

bool FileUtils::fileExists(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(fullPath(path), ec);
}

bool FileUtils::folderExists(const std::string& path) {
    std::error_code ec;
    return fs::is_directory(fullPath(path), ec);
}

int64_t FileUtils::fileSize(const std::string& path) {
    std::error_code ec;
    const auto size = fs::file_size(fullPath(path), ec);
    // On failure size holds the largest unsigned value, so ec decides the result.
    return ec ? -1 : static_cast<int64_t>(size);
}

// Counted from the file clock's own epoch, which need not be the Unix one: compare these values
// with each other, not with wall-clock times.
int64_t FileUtils::modificationTime(const std::string& path) {
    std::error_code ec;
    const auto time = fs::last_write_time(fullPath(path), ec);
    if (ec) return 0;
    return static_cast<int64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(time.time_since_epoch()).count());
}

bool FileUtils::createFolders(const std::string& path) {
    std::error_code ec;
    fs::create_directories(fullPath(path), ec);
    // The return value of create_directories is not used, because it is false when the folder
    // already exists, which counts as success here.
    return !ec && folderExists(path);
}

bool FileUtils::removeFile(const std::string& path) {
    std::error_code ec;
    // False when there was nothing to remove. fs::remove also deletes an empty folder.
    return fs::remove(fullPath(path), ec) && !ec;
}

bool FileUtils::removeFolder(const std::string& path) {
    if (path.empty() || !isAbsolute(path)) {
        logWarning("files", "refusing to remove folder '" + path + "': not an absolute path");
        return false;
    }
    // Normalised before the comparison, so "/data/game/../other" is judged as "/data/other".
    const fs::path target = fs::path(path).lexically_normal();
    const fs::path root = fs::path(writablePath()).lexically_normal();
    const std::string t = withSlash(target.string());
    const std::string r = withSlash(root.string());
    // The closing slashes make the prefix end at a folder boundary: with "/data/game/" as root,
    // "/data/game/cache/" passes and "/data/game2/" does not. The size test refuses the root
    // itself.
    if (t.size() <= r.size() || t.compare(0, r.size(), r) != 0) {
        logWarning("files", "refusing to remove folder '" + path + "': not inside the writable directory");
        return false;
    }
    std::error_code ec;
    // A link among the folders above would lead outside: resolve them and check again.
    const fs::path realParent = fs::weakly_canonical(target.parent_path(), ec);
    // The root is resolved as well; otherwise a writable directory that is itself reached through
    // a link would not match its resolved children.
    const fs::path realRoot = fs::weakly_canonical(root, ec);
    const std::string rp = withSlash(realParent.string());
    const std::string rr = withSlash(realRoot.string());
    // Unlike the test above, equality passes: the parent of a folder directly in the root is the
    // root.
    if (ec || rp.compare(0, rr.size(), rr) != 0) {
        logWarning("files", "refusing to remove folder '" + path + "': it leads outside the writable directory");
        return false;
    }
    // A link in the path's place is removed itself; remove_all never follows links.
    if (fs::is_symlink(target, ec)) return fs::remove(target, ec);
    // remove_all reports no error for a missing folder, so without this line one would count as
    // removed.
    if (!fs::exists(target, ec)) return false;
    fs::remove_all(target, ec);
    return !ec;
}

}  // namespace eng
