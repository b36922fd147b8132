/*
 * Keeps a typed map in memory and rewrites its whole file when a value is set. A setter changes
 * the map and draws a version number under mutex_, then persistUpTo takes a snapshot and writes it
 * with only writeMutex_ held, so getters can go on meanwhile. The file is loaded by whichever call
 * needs the entries first. Messages that arise during loading are queued under mutex_ and logged
 * after it is released.
 */
#include "platform/store/key_value_store.h"

#include "platform/base/process_state.h"
#include "platform/files/file_utils.h"

namespace eng {
namespace {

constexpr const char* kTag = "store";
constexpr const char* kDefaultFileName = "UserDefault.store";
// Far above anything the game stores; a bigger file is not ours.
constexpr size_t kMaxFileBytes = 64u << 20;

const char* withArticle(StoreType type) {
    switch (type) {
        case StoreType::Flag: return "a flag";
        case StoreType::Integer: return "an integer";
        case StoreType::Float: return "a float";
        case StoreType::Text: return "a text";
    }
    return "a value";
}

}  // namespace

KeyValueStore& KeyValueStore::shared() {
    // Initialisation of a function-local static is thread-safe, so simultaneous first calls still
    // create one store.
    static KeyValueStore* store = new KeyValueStore();
    return *store;
}

bool KeyValueStore::getBool(const std::string& key, bool def) {
    const auto value = typed(key, StoreType::Flag);
    return value ? value->asFlag() : def;
}

int KeyValueStore::getInt(const std::string& key, int def) {
    const auto value = typed(key, StoreType::Integer);
    return value ? value->asInteger() : def;
}

float KeyValueStore::getFloat(const std::string& key, float def) {
    const auto value = typed(key, StoreType::Float);
    return value ? value->asFloat() : def;
}

std::string KeyValueStore::getString(const std::string& key, const std::string& def) {
    const auto value = typed(key, StoreType::Text);
    return value ? value->asText() : def;
}

void KeyValueStore::setBool(const std::string& key, bool value) { set(key, StoreValue::flag(value)); }
void KeyValueStore::setInt(const std::string& key, int value) { set(key, StoreValue::integer(value)); }
void KeyValueStore::setFloat(const std::string& key, float value) { set(key, StoreValue::number(value)); }
void KeyValueStore::setString(const std::string& key, const std::string& value) { set(key, StoreValue::text(value)); }

// Returns a copy, so the result stays valid after the lock is released and other threads change
// the map.
std::optional<StoreValue> KeyValueStore::find(const std::string& key) {
    std::optional<StoreValue> found;
    {
        std::lock_guard lock(mutex_);
        ensureLoadedLocked();
        if (const auto it = entries_.find(key); it != entries_.end()) found = it->second;
    }
    flushPendingLog();
    return found;
}

// Types are not converted: after setInt("a", 1), getFloat("a", 0.5f) gives 0.5 and a warning. A
// missing key gives the default silently.
std::optional<StoreValue> KeyValueStore::typed(const std::string& key, StoreType wanted) {
    auto found = find(key);
    if (!found || found->type() == wanted) return found;
    logWarning(kTag, "key '" + key + "' holds " + withArticle(found->type()) + ", read as " + withArticle(wanted) +
                         "; the default is used");
    return std::nullopt;
}

void KeyValueStore::set(const std::string& key, StoreValue value) {
    uint64_t version = 0;
    {
        std::lock_guard lock(mutex_);
        ensureLoadedLocked();
        entries_.insert_or_assign(key, value);
        // The number is drawn under the same lock as the change, so a snapshot taken at this
        // version or a later one includes it, unless a reset came between.
        version = ++version_;
    }
    flushPendingLog();
    const WriteOutcome outcome = persistUpTo(version, key);
    // Failed writes are recorded too, and only after the attempt, so the record follows the order
    // in which sets finish.
    writeLog_.push({key, std::move(value), outcome});
}

// Writes the whole store as it is now, unless a write that began after this
// change has already made it durable: concurrent setters share flushes.
WriteOutcome KeyValueStore::persistUpTo(uint64_t version, const std::string& key) {
    std::lock_guard writeLock(writeMutex_);
    // Say versions 5 and 6 are set while an older write runs. Whichever setter gets the lock next
    // writes a snapshot at 6, and the other finds writtenVersion_ at 6 and returns without
    // touching the disk.
    if (writtenVersion_ >= version) return WriteOutcome::Durable;

    std::vector<uint8_t> bytes;
    std::string path;
    uint64_t snapshot = 0;
    bool badFileInPlace = false;
    {
        std::lock_guard lock(mutex_);
        ensureLoadedLocked();
        bytes = encodeStoreFile(entries_);
        // Read together with the entries, so the number matches exactly what was encoded; changes
        // made during the write get higher numbers.
        snapshot = version_;
        path = loadedPath_;
        badFileInPlace = badFileInPlace_;
    }
    // This locks mutex_ itself, which is not recursive, so it has to come after the block above.
    flushPendingLog();

    // Never write over a damaged file that is still waiting to be kept aside.
    if (badFileInPlace) {
        const SetAsideResult aside = setFileAside(path);
        if (!aside.keptAs) {
            logError(kTag, "could not save '" + key + "': the damaged store file '" + path +
                               "' cannot be kept aside (" + aside.error + "); the value is kept in memory");
            // badFileInPlace_ stays set here, so the next set tries the rename again before it
            // writes.
            return WriteOutcome::Failed;
        }
        logWarning(kTag, "damaged store file '" + path + "' kept aside as '" + *aside.keptAs + "'");
        std::lock_guard lock(mutex_);
        if (loadedPath_ == path) badFileInPlace_ = false;
    }

    if (const auto failure = writeFileDurably(path, bytes, faultHook_)) {
        logError(kTag, "could not save '" + key + "' to '" + path + "': " + failure->message +
                           "; the value is kept in memory and saved with the next change");
        return WriteOutcome::Failed;
    }
    // Advanced only after success. After a failure the old number remains, so the next setter
    // writes the whole map, including the value that failed.
    writtenVersion_ = snapshot;
    return WriteOutcome::Durable;
}

void KeyValueStore::setFilePath(const std::string& path) {
    // Taking writeMutex_ first waits for a running write to end; otherwise that write could set
    // writtenVersion_ for the old file after the reset.
    std::lock_guard writeLock(writeMutex_);
    std::lock_guard lock(mutex_);
    explicitPath_ = path.empty() ? std::nullopt : std::optional<std::string>(path);
    resetLocked();
}

std::string KeyValueStore::filePath() {
    std::lock_guard lock(mutex_);
    return currentPathLocked();
}

void KeyValueStore::reload() {
    std::lock_guard writeLock(writeMutex_);
    std::lock_guard lock(mutex_);
    resetLocked();
}

std::map<std::string, StoreValue> KeyValueStore::dump() {
    StoreEntries copy;
    {
        std::lock_guard lock(mutex_);
        ensureLoadedLocked();
        copy = entries_;
    }
    flushPendingLog();
    return copy;
}

bool KeyValueStore::preset(const std::map<std::string, StoreValue>& entries) {
    std::lock_guard writeLock(writeMutex_);
    std::lock_guard lock(mutex_);
    const std::string path = currentPathLocked();
    // No fault hook is passed, so injected faults do not reach this write. Both locks are held
    // throughout, and the reset below follows even when the write fails.
    const auto failure = writeFileDurably(path, encodeStoreFile(entries), nullptr);
    if (failure) logError(kTag, "could not preset '" + path + "': " + failure->message);
    resetLocked();
    return !failure;
}

std::vector<StoreWrite> KeyValueStore::writeLog() { return writeLog_.snapshot(); }

void KeyValueStore::clearWriteLog() { writeLog_.clear(); }

void KeyValueStore::setWriteFaultHook(WriteFaultHook hook) {
    std::lock_guard writeLock(writeMutex_);
    faultHook_ = std::move(hook);
}

// Both locks held.
void KeyValueStore::resetLocked() {
    loaded_ = false;
    badFileInPlace_ = false;
    entries_.clear();
    // Changes up to now no longer count as pending. With version_ at 7, a setter still waiting
    // with 7 returns early instead of writing; version_ is not rewound, so the next set gets 8 and
    // does write.
    writtenVersion_ = version_;
}

std::string KeyValueStore::currentPathLocked() const {
    // The file name is appended without a separator, so writablePath() has to end with one.
    return explicitPath_ ? *explicitPath_ : FileUtils::writablePath() + kDefaultFileName;
}

void KeyValueStore::ensureLoadedLocked() {
    if (loaded_) return;
    // Set before the read, so a missing or bad file is not read again on every access; only
    // resetLocked clears it.
    loaded_ = true;
    // The path is fixed at load time, so later writes go to the file the entries came from.
    loadedPath_ = currentPathLocked();
    const FileRead read = readWholeFile(loadedPath_, kMaxFileBytes);
    if (read.status == ReadStatus::Missing) return;  // first start

    std::string problem;
    if (read.status == ReadStatus::Failed) {
        problem = "unreadable (" + read.error + ")";
    } else {
        auto decoded = decodeStoreFile(read.bytes);
        if (auto* entries = std::get_if<StoreEntries>(&decoded)) {
            entries_ = std::move(*entries);
            return;
        }
        problem = "corrupt (" + std::get<StoreFileError>(decoded).reason + ")";
    }

    const SetAsideResult aside = setFileAside(loadedPath_);
    if (aside.keptAs) {
        pendingLog_.push_back({LogPriority::Warning, kTag,
                               "store file '" + loadedPath_ + "' is " + problem + "; kept aside as '" + *aside.keptAs +
                                   "', starting empty"});
    } else {
        // Makes persistUpTo move the damaged file away before its first write to this path.
        badFileInPlace_ = true;
        pendingLog_.push_back({LogPriority::Error, kTag,
                               "store file '" + loadedPath_ + "' is " + problem + " and cannot be kept aside (" +
                                   aside.error + "); starting empty without writing over it"});
    }
}

void KeyValueStore::flushPendingLog() {
    std::vector<LogLine> lines;
    {
        std::lock_guard lock(mutex_);
        // The swap empties the queue under the lock, so each line is logged by one thread only,
        // and log() runs with mutex_ free.
        lines.swap(pendingLog_);
    }
    for (const LogLine& line : lines) log(line.priority, line.tag, line.text);
}

namespace {
// The constant exists for its initialiser, which registers the callback during static
// initialisation.
[[maybe_unused]] const bool kRestarts = ProcessState::onRestart("KeyValueStore", [] {
    // The file stays; what was read is read again at next use.
    KeyValueStore::shared().reload();
    KeyValueStore::shared().clearWriteLog();
}, ProcessState::Stage::Engine);
}  // namespace

}  // namespace eng
