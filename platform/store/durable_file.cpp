/*
 * Wraps POSIX file calls so that errors come back as values with a readable text. The rename and
 * flush helpers return 0 or an errno value, which the public functions turn into a message. A
 * write walks a fixed table of steps and stops at the first failure, while setting a file aside
 * tries numbered names until one is free. Both flush the folder after the rename, because the new
 * name may otherwise not survive a power cut.
 */
#include "platform/store/durable_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "platform/files/temporary_file.h"

namespace eng {
namespace {

// A bare name such as "save.dat" has no parent path, so "." is returned; syncFolder could not open
// an empty string.
std::string folderOf(const std::string& path) {
    const std::string folder = std::filesystem::path(path).parent_path().string();
    return folder.empty() ? "." : folder;
}

std::string errorText(int error) { return std::strerror(error); }

int syncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return errno;
    // errno is read before close(), which may overwrite it.
    const int result = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    return result;
}

// Renames without ever replacing an existing file; EEXIST when target is taken.
int renameNoReplace(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    // These two errors are taken to mean that the call or its flag is unsupported; any other,
    // EEXIST included, goes to the caller.
    if (errno != EINVAL && errno != ENOSYS) return errno;
    // A file system without the flag: check first (only this process writes here).
    struct stat st {};
    // lstat() does not follow links, so a dangling symbolic link also counts as a taken name.
    if (::lstat(to.c_str(), &st) == 0) return EEXIST;
    return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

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
    TemporaryFile temp;
    const size_t half = bytes.size() / 2;
    // The order matters: were the rename to come before the data flush, a power cut could leave
    // the final name on incomplete contents. Each action runs only when the loop reaches it. Of 5
    // bytes the halves get 2 and 3; of none, both are empty.
    const struct {
        WriteStep which;
        std::function<int()> action;
    } steps[] = {
        {WriteStep::OpenTemp, [&] { return temp.create(path, MissingFolders::Create); }},
        {WriteStep::WriteFirstHalf, [&] { return temp.write(bytes.first(half)); }},
        {WriteStep::WriteSecondHalf, [&] { return temp.write(bytes.subspan(half)); }},
        {WriteStep::SyncTemp, [&] { return temp.sync(); }},
        {WriteStep::Rename, [&] { return temp.renameOver(path); }},
        {WriteStep::SyncFolder, [&] { return syncFolder(folder); }},
    };
    for (const auto& s : steps) {
        // The hook stands in for a full disk at this step.
        const int error = hook && hook(s.which) == WriteFault::Fail ? ENOSPC : s.action();
        if (error != 0) {
            const std::string file = temp.path().empty() ? "beside '" + path + "'" : "'" + temp.path() + "'";
            // A failure at SyncFolder is reported too, although the rename before it has already
            // put the new contents at path.
            return WriteFailure{s.which, std::string(writeStepName(s.which)) + " " + file + " failed: " + errorText(error)};
        }
    }
    return std::nullopt;
}

FileRead readWholeFile(const std::string& path, size_t maxBytes) {
    FileRead result;
    // Without blocking: a FIFO or a device at the path must not hold the
    // launch in open(); anything but a regular file is refused below.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // A plain file where a folder of the path should be also means there is no store file.
        result.status = errno == ENOENT || errno == ENOTDIR ? ReadStatus::Missing : ReadStatus::Failed;
        result.error = errorText(errno);
        return result;
    }
    // Failed stands until the loop below meets the end of the file, so the error branches only
    // have to set the text.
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
        // Only a read of 0 bytes marks the end. A 10-byte file fills its 10 bytes, the buffer
        // grows to 4106, the next read gives 0 and the buffer is cut back to 10.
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
            // The limit is checked again because the file may have grown since fstat(); exactly
            // maxBytes still passes.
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
        // Only a taken name leads to the next one; any other error ends the search.
        if (error == EEXIST) continue;
        if (error != 0) return {std::nullopt, errorText(error)};
        syncFolder(folderOf(path));
        return {target, {}};
    }
    return {std::nullopt, "every name up to .bad." + std::to_string(kMaxNames - 1) + " is taken"};
}

}  // namespace eng
