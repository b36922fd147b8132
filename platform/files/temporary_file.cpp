/*
 * Replaces a file as a whole: the bytes go to a temporary file beside the target, which is then
 * closed and renamed over it, so a failed write leaves the old content in place. The calls go in
 * the order create, write, renameOver, and answer 0 or an errno value. The object owns the
 * descriptor and the temporary's path, and its destructor unlinks the file unless the rename
 * succeeded.
 */
#include "platform/files/temporary_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

namespace eng {
namespace fs = std::filesystem;

TemporaryFile::~TemporaryFile() { discard(); }

void TemporaryFile::discard() {
    close();
    if (!path_.empty()) ::unlink(path_.c_str());
    path_.clear();
}

int TemporaryFile::create(const std::string& target, MissingFolders folders) {
    const fs::path file(target);
    if (target.empty() || !file.has_filename()) return EINVAL;
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    if (folders == MissingFolders::Create) {
        std::error_code ec;
        // An error here is not returned itself; if the folder is still missing, mkostemp fails and
        // its errno is.
        fs::create_directories(folder, ec);
    }
    // In the target's folder because rename cannot cross file systems. For "save/a.dat" the
    // pattern is "save/.a.dat.tmp-XXXXXX".
    std::string pattern = (folder / ("." + file.filename().string() + ".tmp-XXXXXX")).string();
    // mkostemp writes the chosen name over the X characters, so it needs a writable,
    // null-terminated buffer.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    fd_ = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd_ < 0) return errno;
    path_ = name.data();
    ::fchmod(fd_, 0644);
    return 0;
}

int TemporaryFile::write(std::span<const uint8_t> bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        // write may take fewer bytes than asked: after 4 of 10, the loop goes on with the
        // remaining 6.
        bytes = bytes.subspan(static_cast<size_t>(n));
    }
    return 0;
}

int TemporaryFile::sync() { return ::fsync(fd_) == 0 ? 0 : errno; }

int TemporaryFile::close() {
    if (fd_ < 0) return 0;
    const int fd = fd_;
    // Forgotten before closing, so a second call cannot close a number that has since been given
    // to another file.
    fd_ = -1;
    return ::close(fd) == 0 ? 0 : errno;
}

int TemporaryFile::renameOver(const std::string& target) {
    // Closed first, so an error reported by close stops the replacement while the target is still
    // untouched.
    if (const int error = close(); error != 0) return error;
    if (path_.empty()) return ENOENT;
    if (::rename(path_.c_str(), target.c_str()) != 0) return errno;
    path_.clear();  // it is the target now
    return 0;
}

Status replaceFile(const std::string& target, std::span<const uint8_t> bytes, MissingFolders folders) {
    TemporaryFile temp;
    const auto failed = [&](const char* what, int error) {
        return Status::refused(std::string(what) + " '" + target + "': " + std::strerror(error));
    };
    if (const int error = temp.create(target, folders)) return failed("cannot create a temporary file beside", error);
    if (const int error = temp.write(bytes)) return failed("cannot write", error);
    if (const int error = temp.renameOver(target)) return failed("cannot put in place", error);
    return Status::done();
}

}  // namespace eng
