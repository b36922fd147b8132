/*
 * Keeps a bounded list of network entries behind one mutex: recordStart appends an entry and
 * returns its id, and recordEnd uses that id to fill in the outcome. Readers get copies, so a list
 * already taken does not change when a transfer ends.
 */
#include "platform/net/net_log.h"

#include <deque>
#include <mutex>

#include "platform/base/engine_time.h"
#include "platform/base/process_state.h"

namespace eng {
namespace {

constexpr size_t kMaxEntries = 4096;

struct LogState {
    std::mutex mutex;
    std::deque<NetLogEntry> entries;
    uint64_t nextId = 1;
};

LogState& state() {
    static LogState* s = new LogState();  // never destroyed: transfers end during exit
    return *s;
}

// A null kind selects all entries, oldest first.
std::vector<NetLogEntry> entriesOf(const NetEntryKind* kind) {
    std::lock_guard lock(state().mutex);
    std::vector<NetLogEntry> out;
    for (const NetLogEntry& e : state().entries) {
        if (!kind || e.kind == *kind) out.push_back(e);
    }
    return out;
}

}  // namespace

uint64_t NetLog::recordStart(NetEntryKind kind, std::string maskedUrl, std::string target, std::string identifier) {
    NetLogEntry entry;
    entry.kind = kind;
    entry.maskedUrl = std::move(maskedUrl);
    entry.target = std::move(target);
    entry.identifier = std::move(identifier);
    entry.engineTime = EngineTime::now();
    entry.startedAt = std::chrono::steady_clock::now();
    std::lock_guard lock(state().mutex);
    // The id is drawn under the same lock as the append, which keeps ids rising along the deque as
    // recordEnd's search expects.
    entry.id = state().nextId++;
    // At 4096 entries the oldest goes before the new one is added, even if its transfer has not
    // ended.
    if (state().entries.size() >= kMaxEntries) state().entries.pop_front();
    state().entries.push_back(std::move(entry));
    return state().entries.back().id;
}

// An id whose entry was dropped or cleared finds no match, and the call changes nothing.
void NetLog::recordEnd(uint64_t id, NetError outcome, long status) {
    std::lock_guard lock(state().mutex);
    // Ids grow along the deque, so the entry is found from the back quickly.
    for (auto it = state().entries.rbegin(); it != state().entries.rend(); ++it) {
        if (it->id == id) {
            it->ended = true;
            it->outcome = outcome;
            it->status = status;
            return;
        }
        if (it->id < id) return;
    }
}

std::vector<NetLogEntry> NetLog::entries() { return entriesOf(nullptr); }

std::vector<NetLogEntry> NetLog::requests() {
    const NetEntryKind kind = NetEntryKind::Request;
    return entriesOf(&kind);
}

std::vector<NetLogEntry> NetLog::downloads() {
    const NetEntryKind kind = NetEntryKind::Download;
    return entriesOf(&kind);
}

void NetLog::clear() {
    std::lock_guard lock(state().mutex);
    // nextId keeps counting, so a transfer begun before the clear cannot mark a newer entry with
    // its old id.
    state().entries.clear();
}

namespace {
// The constant exists for its initialiser, which registers the clearing during static
// initialisation.
[[maybe_unused]] const bool kRestarts = ProcessState::onRestart("NetLog", [] {
    NetLog::clear();
}, ProcessState::Stage::Records);
}  // namespace

}  // namespace eng
