#pragma once
// A whole file put in place at once: the bytes go to a unique hidden file
// beside the target (in its folder, so the rename stays on one file system),
// created exclusively, which is renamed over the target only when complete.
// Until then, and after any failure, the target is as it was; the temporary
// file is removed unless it was renamed. No fixed name can block it.

#include <span>
#include <string>

#include "platform/base/status.h"

namespace eng {

enum class MissingFolders { Create, Fail };

class TemporaryFile {
public:
    TemporaryFile() = default;
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile();

    // Each returns 0 or the errno of its failure.
    // "<folder>/.<name>.tmp-XXXXXX", mode 0644, close-on-exec.
    int create(const std::string& target, MissingFolders folders);
    int write(std::span<const uint8_t> bytes);  // all of them, retrying short writes
    int sync();                                 // to the disk
    int close();
    int renameOver(const std::string& target);  // closes first when still open
    void discard();                             // closes and removes it now

    int fd() const { return fd_; }
    // Empty until created and again once renamed.
    const std::string& path() const { return path_; }

private:
    int fd_ = -1;
    std::string path_;
};

// Writes bytes whole through a temporary file and renames it over target.
Status replaceFile(const std::string& target, std::span<const uint8_t> bytes, MissingFolders folders);

}  // namespace eng
