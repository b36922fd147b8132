#include "platform/net/body_sink.h"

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

bool MemorySink::write(const char* data, size_t size) {
    if (keep_ == Keep::Body) body_.append(data, size);
    return true;
}

void MemorySink::finish(TransferResult& result) {
    const bool complete = result.error == NetError::Success || result.error == NetError::BadStatus;
    if (complete && keep_ == Keep::Body) result.body = std::move(body_);
    body_.clear();
}

FileSink::~FileSink() {
    closeFile();
    removeTemporary();
}

bool FileSink::begin(std::string& error) {
    const fs::path target(target_);
    if (target_.empty() || !target.has_filename()) {
        error = "storage path '" + target_ + "' names no file";
        return false;
    }
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec || !fs::is_directory(folder, ec)) {
        error = "cannot create folder '" + folder.string() + "'";
        return false;
    }
    // Hidden and unique, in the target's own folder so that the rename stays on one file system.
    std::string pattern = (folder / ("." + target.filename().string() + ".part-XXXXXX")).string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    fd_ = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd_ < 0) {
        error = "cannot create a temporary file in '" + folder.string() + "': " + std::strerror(errno);
        return false;
    }
    temporary_ = name.data();
    ::fchmod(fd_, 0644);
    return true;
}

bool FileSink::write(const char* data, size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd_, data, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

bool FileSink::closeFile() {
    if (fd_ < 0) return true;
    const int result = ::close(fd_);
    fd_ = -1;
    return result == 0;
}

void FileSink::removeTemporary() {
    if (temporary_.empty()) return;
    ::unlink(temporary_.c_str());
    temporary_.clear();
}

void FileSink::finish(TransferResult& result) {
    const bool closed = closeFile();
    if (result.error == NetError::Success) {
        if (!closed) {
            result.error = NetError::FileError;
            result.message = "cannot finish writing '" + temporary_ + "'";
        } else if (temporary_.empty() || std::rename(temporary_.c_str(), target_.c_str()) != 0) {
            result.error = NetError::FileError;
            result.message = "cannot move the download to '" + target_ + "': " + std::strerror(errno);
        } else {
            temporary_.clear();  // it is the target now
        }
    }
    removeTemporary();
}

}  // namespace eng
