#pragma once
// The game's key-value store: flags, integers, floats and texts, read with
// the caller's default and kept in one file (default: the writable path +
// "UserDefault.store"), loaded at first use. The file format is ours and
// framed with lengths and a checksum; see store_file_format.h.
//
// Every set is durable when it returns: the whole store is written to a
// temporary file in the same folder, flushed, renamed over the store file
// and the folder flushed, so a kill at any moment leaves the old or the new
// file, never a damaged one. A failed write is logged as an error; the value
// stays in memory and goes to disk with the next successful write.
//
// An unreadable or damaged file found at load is logged, renamed aside to
// ".bad" (".bad.1", ... when taken; never deleted) and the store starts
// empty. Safe from any thread; readers never wait for a disk flush.

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/bounded_record.h"
#include "platform/base/log.h"
#include "platform/store/durable_file.h"
#include "platform/store/store_file_format.h"
#include "platform/store/store_value.h"

namespace eng {

enum class WriteOutcome { Durable, Failed };

struct StoreWrite {
    std::string key;
    StoreValue value;
    WriteOutcome outcome;
};

class KeyValueStore {
public:
    using Value = StoreValue;

    // Process-wide; never destroyed, so threads may still use it during exit.
    static KeyValueStore& shared();

    KeyValueStore() = default;
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    // A missing key gives the default; a key stored with another type gives
    // the default and a warning.
    bool getBool(const std::string& key, bool def);
    int getInt(const std::string& key, int def);
    float getFloat(const std::string& key, float def);
    std::string getString(const std::string& key, const std::string& def);

    // A set replaces the key's value and type.
    void setBool(const std::string& key, bool value);
    void setInt(const std::string& key, int value);
    void setFloat(const std::string& key, float value);
    void setString(const std::string& key, const std::string& value);

    // Test hooks. The resets below drop what is in memory, the way a process
    // restart would; a set racing with one of them may be lost like in a crash.

    // An empty path goes back to the default. Resets the loaded state.
    void setFilePath(const std::string& path);
    std::string filePath();
    // A simulated restart: the file is read again at next use.
    void reload();
    std::map<std::string, Value> dump();
    // Writes these contents as the store file and resets; false when the
    // write failed (logged).
    bool preset(const std::map<std::string, Value>& entries);
    // Every set in the order it finished: key, typed value and outcome. The
    // record is bounded: past 10000 entries the oldest half is dropped.
    std::vector<StoreWrite> writeLog();
    void clearWriteLog();
    // Called before every step of every write, on the setter's thread, with
    // no store lock but the writers' one held: it must not call set.
    void setWriteFaultHook(WriteFaultHook hook);

private:
    std::optional<StoreValue> find(const std::string& key);
    // The stored value when it has the wanted type; else a warning when present.
    std::optional<StoreValue> typed(const std::string& key, StoreType wanted);
    void set(const std::string& key, StoreValue value);
    WriteOutcome persistUpTo(uint64_t version, const std::string& key);
    void resetLocked();
    void ensureLoadedLocked();
    std::string currentPathLocked() const;
    void flushPendingLog();

    BoundedRecord<StoreWrite> writeLog_{10000};  // locks itself

    // Lock order: writeMutex_ before mutex_.
    std::mutex writeMutex_;  // one file write at a time; guards the two below
    uint64_t writtenVersion_ = 0;
    WriteFaultHook faultHook_;

    std::mutex mutex_;  // guards everything below
    std::optional<std::string> explicitPath_;
    std::string loadedPath_;
    bool loaded_ = false;
    bool badFileInPlace_ = false;  // a damaged file could not be renamed aside yet
    StoreEntries entries_;
    uint64_t version_ = 0;  // bumped by every change to entries_
    std::vector<LogLine> pendingLog_;  // logged once the lock is released
};

}  // namespace eng
