#pragma once
// The two file roots: package assets (relative paths, read-only) and the
// writable directory (absolute, ending with "/"). Safe from any thread.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace eng {

class FileUtils {
public:
    static void setAssetRoot(const std::string& folder);
    static std::string assetRoot();
    // Creates the folder when missing; a trailing "/" is added.
    static void setWritablePath(const std::string& folder);
    static std::string writablePath();

    // A relative path names a package asset; an absolute one is used as is.
    static std::string fullPath(const std::string& path);
    static bool isAbsolute(const std::string& path) { return !path.empty() && path[0] == '/'; }

    static std::optional<std::vector<uint8_t>> readBytes(const std::string& path);
    static std::optional<std::string> readText(const std::string& path);

    static bool fileExists(const std::string& path);
    static bool folderExists(const std::string& path);
    // -1 when the file is missing.
    static int64_t fileSize(const std::string& path);
    // Modification time in nanoseconds, 0 when missing.
    static int64_t modificationTime(const std::string& path);

    static bool createFolders(const std::string& path);
    static bool removeFile(const std::string& path);
    // Only strictly inside the writable directory, never following links;
    // empty and relative paths are refused.
    static bool removeFolder(const std::string& path);
};

}  // namespace eng
