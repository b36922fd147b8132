#pragma once
// What the network did, for tests and the runner: one entry per HTTP request
// or download task, its address masked. Bounded; the oldest entries go first.

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/net/net_error.h"

namespace eng {

enum class NetEntryKind { Request, Download };

struct NetLogEntry {
    uint64_t id = 0;
    NetEntryKind kind = NetEntryKind::Request;
    std::string method = "GET";
    std::string maskedUrl;
    std::string target;      // downloads: the storage path
    std::string identifier;  // downloads: the task's identifier
    double engineTime = 0;   // simulated clock at the start
    std::chrono::steady_clock::time_point startedAt;
    bool ended = false;
    NetError outcome = NetError::Success;  // meaningful once ended
    long status = 0;                        // last HTTP status seen, 0 for none
};

class NetLog {
public:
    // Returns the entry's id.
    static uint64_t recordStart(NetEntryKind kind, std::string maskedUrl, std::string target = {},
                                std::string identifier = {});
    static void recordEnd(uint64_t id, NetError outcome, long status);

    static std::vector<NetLogEntry> entries();
    static std::vector<NetLogEntry> requests();   // the HTTP client's
    static std::vector<NetLogEntry> downloads();  // the downloader's tasks
    static void clear();
};

}  // namespace eng
