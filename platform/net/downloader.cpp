/*
 * Turns a task into a transfer request with a file sink, then carries the task, its handlers and
 * an activity ticket through two hops: onDone, which logs the outcome, and a handler pool job,
 * which calls the matching handler. The closures own this state, so the downloader stores nothing
 * per task except its count in flight. That count is kept twice, for this downloader and for the
 * whole process.
 */
#include "platform/net/downloader.h"

#include <algorithm>
#include <utility>

#include "platform/base/log.h"
#include "platform/files/file_utils.h"
#include "platform/net/body_sink.h"
#include "platform/net/handler_pool.h"
#include "platform/net/net_activity.h"
#include "platform/net/transfer_engine.h"
#include "platform/net/url_masking.h"

namespace eng {
namespace {

// An empty path stays empty instead of turning into the writable directory. No separator is put
// between the two parts.
std::string absoluteStoragePath(const std::string& path) {
    if (path.empty() || FileUtils::isAbsolute(path)) return path;
    return FileUtils::writablePath() + path;
}

void logOutcome(const std::string& maskedAddress, const DownloadTask& task, const TransferResult& result) {
    if (result.error == NetError::Success) {
        logDebug("net", "download " + task.identifier + " from " + maskedAddress + ": " +
                            std::to_string(result.bytes) + " bytes to " + task.storagePath);
    } else {
        logInfo("net", "download " + task.identifier + " from " + maskedAddress + " failed: " +
                           netErrorName(result.error) + " (" + result.message + ")");
    }
}

}  // namespace

std::shared_ptr<Downloader> Downloader::create() { return std::shared_ptr<Downloader>(new Downloader()); }

Downloader::Downloader() : activity_(std::make_shared<NetActivity>()) {}

Downloader::~Downloader() = default;

void Downloader::startDownload(DownloadTask task, DownloadSuccessHandler onSuccess, DownloadFailureHandler onFailure) {
    // Taken first, so the task is counted before its transfer can start. It is shared because the
    // pool job becomes a std::function, which needs copyable captures, and a ticket cannot be
    // copied.
    auto ticket = std::make_shared<ActivityTicket>(
        std::initializer_list<std::shared_ptr<NetActivity>>{activity_, networkActivity()});
    const std::string masked = maskedUrl(task.requestUrl);
    const uint64_t id = NetLog::recordStart(NetEntryKind::Download, masked, task.storagePath, task.identifier);
    logDebug("net", "download " + task.identifier + " from " + masked);

    TransferRequest request;
    request.url = task.requestUrl;
    request.sink = std::make_unique<FileSink>(absoluteStoragePath(task.storagePath));
    request.limits = netLimits();
    // A task can only tighten the cap: under a limit of 100 bytes, 40 gives 40 and 500 still gives
    // 100.
    if (task.maxBodyBytes > 0) request.limits.maxBodyBytes = std::min(request.limits.maxBodyBytes, task.maxBodyBytes);
    // The task is moved away here, so the lines that read its fields have to come before this.
    request.onDone = [self = shared_from_this(), ticket, id, masked, task = std::move(task),
                   onSuccess = std::move(onSuccess),
                   onFailure = std::move(onFailure)](TransferResult&& result) mutable {
        NetLog::recordEnd(id, result.error, result.status);
        logOutcome(masked, task, result);
        // Moves the message out, so logOutcome has to run first. On success the struct only
        // carries the code that picks the handler.
        DownloadFailure failure{result.error, result.status, std::move(result.message)};
        // Everything is moved on to the worker, which releases it in order:
        // handlers first, then this downloader, then the count in flight.
        HandlerPool::shared().post([self = std::move(self), ticket = std::move(ticket), task = std::move(task),
                                    onSuccess = std::move(onSuccess), onFailure = std::move(onFailure),
                                    failure = std::move(failure)]() mutable {
            // Taking the handlers out of the closure lets them be destroyed before the ticket, so
            // a waiter that sees the count reach zero finds their captures already released.
            DownloadSuccessHandler success = std::exchange(onSuccess, nullptr);
            DownloadFailureHandler fail = std::exchange(onFailure, nullptr);
            if (failure.error == NetError::Success) {
                if (success) success(task);
            } else if (fail) {
                fail(task, failure);
            }
            success = nullptr;
            fail = nullptr;
            self.reset();
            ticket.reset();
        });
    };
    TransferEngine::shared().start(std::move(request));
}

int Downloader::inFlight() const { return activity_->inFlight(); }

bool Downloader::waitUntilIdle(std::chrono::milliseconds timeout) const { return activity_->waitUntilIdle(timeout); }

}  // namespace eng
