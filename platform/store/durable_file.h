#pragma once
// The store's file operations: read a whole file, replace a file so that a
// kill at any moment leaves either the old or the new one, and keep a bad
// file aside under a name that overwrites nothing.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace eng {

// The steps of one durable write, in order. The store's fault hook is called
// before each of them.
enum class WriteStep { OpenTemp, WriteFirstHalf, WriteSecondHalf, SyncTemp, Rename, SyncFolder };
const char* writeStepName(WriteStep step);

enum class WriteFault { None, Fail };
// Called before every step; WriteFault::Fail makes that step fail as a full
// disk would.
using WriteFaultHook = std::function<WriteFault(WriteStep)>;

struct WriteFailure {
    WriteStep step;
    std::string message;
};

// Writes a unique temporary file beside path (creating the folder when
// missing), flushes it, renames it over path and flushes the folder. On a
// failure before the rename the temporary file is removed and path is
// untouched.
std::optional<WriteFailure> writeFileDurably(const std::string& path, std::span<const uint8_t> bytes,
                                             const WriteFaultHook& hook);

enum class ReadStatus { Read, Missing, Failed };
struct FileRead {
    ReadStatus status = ReadStatus::Missing;
    std::vector<uint8_t> bytes;
    std::string error;
};
// Anything but a regular file of at most maxBytes is a failure.
FileRead readWholeFile(const std::string& path, size_t maxBytes);

struct SetAsideResult {
    std::optional<std::string> keptAs;  // set on success
    std::string error;
};
// Renames path to path + ".bad", or ".bad.1", ".bad.2", ... when taken.
SetAsideResult setFileAside(const std::string& path);

}  // namespace eng
