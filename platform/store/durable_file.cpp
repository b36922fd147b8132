#include "platform/store/durable_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace eng {
namespace {

std::string folderOf(const std::string& path) {
    const std::string folder = std::filesystem::path(path).parent_path().string();
    return folder.empty() ? "." : folder;
}

std::string errorText(int error) { return std::strerror(error); }

// Retries interrupted and short writes; returns 0 or the errno.
int writeAll(int fd, std::span<const uint8_t> bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        bytes = bytes.subspan(static_cast<size_t>(n));
    }
    return 0;
}

int openForWriting(const std::string& path) {
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
}

int syncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return errno;
    const int result = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    return result;
}

// Renames without ever replacing an existing file; EEXIST when target is taken.
int renameNoReplace(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return errno;
    // A file system without the flag: check first (only this process writes here).
    struct stat st {};
    if (::lstat(to.c_str(), &st) == 0) return EEXIST;
    return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

// One write in progress; removes its temporary file unless it was renamed.
class TempFile {
public:
    TempFile(std::string path, const WriteFaultHook& hook) : path_(std::move(path)), hook_(hook) {}
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;
    ~TempFile() {
        if (fd_ >= 0) ::close(fd_);
        if (created_ && !renamed_) ::unlink(path_.c_str());
    }

    // Runs one step: 0 or the errno of its failure (ENOSPC when injected).
    template <typename Action>
    int step(WriteStep which, Action action) {
        if (hook_ && hook_(which) == WriteFault::Fail) return ENOSPC;
        return action();
    }

    const std::string& path() const { return path_; }
    int fd_ = -1;
    bool created_ = false;
    bool renamed_ = false;

private:
    std::string path_;
    const WriteFaultHook& hook_;
};

}  // namespace

const char* writeStepName(WriteStep step) {
    switch (step) {
        case WriteStep::OpenTemp: return "creating the temporary file";
        case WriteStep::WriteFirstHalf:
        case WriteStep::WriteSecondHalf: return "writing the temporary file";
        case WriteStep::SyncTemp: return "flushing the temporary file";
        case WriteStep::Rename: return "renaming the temporary file into place";
        case WriteStep::SyncFolder: return "flushing the folder";
    }
    return "writing";
}

std::optional<WriteFailure> writeFileDurably(const std::string& path, std::span<const uint8_t> bytes,
                                             const WriteFaultHook& hook) {
    const std::string folder = folderOf(path);
    TempFile temp(path + ".tmp", hook);
    const auto failed = [&](WriteStep step, int error) {
        return WriteFailure{step, std::string(writeStepName(step)) + " '" + temp.path() + "' failed: " + errorText(error)};
    };

    const size_t half = bytes.size() / 2;
    const struct {
        WriteStep which;
        std::function<int()> action;
    } steps[] = {
        {WriteStep::OpenTemp,
         [&] {
             temp.fd_ = openForWriting(temp.path());
             if (temp.fd_ < 0 && errno == ENOENT) {
                 std::error_code ec;
                 std::filesystem::create_directories(folder, ec);
                 temp.fd_ = openForWriting(temp.path());
             }
             if (temp.fd_ < 0) return errno;
             temp.created_ = true;
             return 0;
         }},
        {WriteStep::WriteFirstHalf, [&] { return writeAll(temp.fd_, bytes.first(half)); }},
        {WriteStep::WriteSecondHalf, [&] { return writeAll(temp.fd_, bytes.subspan(half)); }},
        {WriteStep::SyncTemp,
         [&] {
             if (::fsync(temp.fd_) != 0) return errno;
             const int fd = temp.fd_;
             temp.fd_ = -1;
             return ::close(fd) == 0 ? 0 : errno;
         }},
        {WriteStep::Rename,
         [&] {
             if (::rename(temp.path().c_str(), path.c_str()) != 0) return errno;
             temp.renamed_ = true;
             return 0;
         }},
        {WriteStep::SyncFolder, [&] { return syncFolder(folder); }},
    };
    for (const auto& s : steps) {
        if (const int error = temp.step(s.which, s.action); error != 0) return failed(s.which, error);
    }
    return std::nullopt;
}

FileRead readWholeFile(const std::string& path, size_t maxBytes) {
    FileRead result;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // A plain file where a folder of the path should be also means there is no store file.
        result.status = errno == ENOENT || errno == ENOTDIR ? ReadStatus::Missing : ReadStatus::Failed;
        result.error = errorText(errno);
        return result;
    }
    result.status = ReadStatus::Failed;
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        result.error = errorText(errno);
    } else if (!S_ISREG(st.st_mode)) {
        result.error = "not a regular file";
    } else if (static_cast<uint64_t>(st.st_size) > maxBytes) {
        result.error = "larger than " + std::to_string(maxBytes) + " bytes";
    } else {
        result.bytes.resize(static_cast<size_t>(st.st_size));
        size_t got = 0;
        for (;;) {
            // Room past the size fstat gave, so a file that grew meanwhile is read to its end.
            if (got == result.bytes.size()) result.bytes.resize(got + 4096);
            const ssize_t n = ::read(fd, result.bytes.data() + got, result.bytes.size() - got);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                result.error = errorText(errno);
                break;
            }
            if (n == 0) {
                result.bytes.resize(got);
                result.status = ReadStatus::Read;
                break;
            }
            got += static_cast<size_t>(n);
            if (got > maxBytes) {
                result.error = "larger than " + std::to_string(maxBytes) + " bytes";
                break;
            }
        }
        if (result.status != ReadStatus::Read) result.bytes.clear();
    }
    ::close(fd);
    return result;
}

SetAsideResult setFileAside(const std::string& path) {
    constexpr int kMaxNames = 10000;
    for (int n = 0; n < kMaxNames; ++n) {
        const std::string target = path + ".bad" + (n == 0 ? std::string() : "." + std::to_string(n));
        const int error = renameNoReplace(path, target);
        if (error == EEXIST) continue;
        if (error != 0) return {std::nullopt, errorText(error)};
        syncFolder(folderOf(path));
        return {target, {}};
    }
    return {std::nullopt, "every name up to .bad." + std::to_string(kMaxNames - 1) + " is taken"};
}

}  // namespace eng
