#pragma once
// The engine's file downloader. A task (address, storage path, identifier)
// carries its own success and failure handlers, so the end of one task never
// runs another's. Handlers run on worker threads: never inside the start
// call (also not for an empty or malformed address, which fails later),
// never on the engine thread, never under a lock of the downloader; a slow
// handler holds up no other, and a handler may start new downloads.
//
// Success means a complete 2xx transfer of the announced length within the
// size cap; the body goes to a unique temporary file beside the target and is
// renamed over it. Any other outcome leaves the old target as it was.
// Missing folders of the storage path are created; a relative storage path is
// taken inside the writable directory.
//
// A running task keeps its downloader alive until its handler has returned,
// so a caller may release its downloader at any time. Safe from any thread.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/net/net_error.h"
#include "platform/net/net_log.h"

namespace eng {

class NetActivity;

struct DownloadTask {
    std::string requestUrl;
    std::string storagePath;
    std::string identifier;
    // A tighter body cap for this task than the limits' (0: the limits' cap).
    uint64_t maxBodyBytes = 0;
};

struct DownloadFailure {
    NetError error = NetError::Other;
    long status = 0;      // last HTTP status seen, 0 for none
    std::string message;  // why, for the log
};

using DownloadSuccessHandler = std::function<void(const DownloadTask&)>;
using DownloadFailureHandler = std::function<void(const DownloadTask&, const DownloadFailure&)>;

class Downloader : public std::enable_shared_from_this<Downloader> {
public:
    [[nodiscard]] static std::shared_ptr<Downloader> create();
    ~Downloader();

    // Exactly one of the handlers runs for each task (either may be empty).
    // Limits are those of netLimits() at this call.
    void startDownload(DownloadTask task, DownloadSuccessHandler onSuccess,
                       DownloadFailureHandler onFailure = nullptr);

    // This downloader's tasks started and not yet ended (handler returned).
    int inFlight() const;
    bool waitUntilIdle(std::chrono::milliseconds timeout) const;

    // Every task of every downloader: address (masked), target, identifier, outcome.
    static std::vector<NetLogEntry> taskLog() { return NetLog::downloads(); }

    Downloader(const Downloader&) = delete;
    Downloader& operator=(const Downloader&) = delete;

private:
    Downloader();
    std::shared_ptr<NetActivity> activity_;
};

}  // namespace eng
