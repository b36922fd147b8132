/*
 * Sends GET requests through the transfer engine and brings the answers back in two ways: get runs
 * a handler on a pool thread, while getAndWait blocks on a future filled straight from the network
 * thread. Both go through send, which closes the log entry before passing the result on. Tickets
 * count each request in this client's activity and in the process-wide one.
 */
#include "platform/net/http_client.h"

#include <future>
#include <memory>
#include <utility>

#include "platform/base/log.h"
#include "platform/net/handler_pool.h"
#include "platform/net/net_activity.h"
#include "platform/net/transfer_engine.h"
#include "platform/net/url_masking.h"

namespace eng {
namespace {

// The shared pointer is allocated once and never freed, so a call during exit still finds it
// valid.
const std::shared_ptr<NetActivity>& clientActivity() {
    static auto* activity = new std::shared_ptr<NetActivity>(std::make_shared<NetActivity>());
    return *activity;
}

void logOutcome(const std::string& maskedAddress, const TransferResult& result) {
    if (result.error == NetError::Success) {
        logDebug("net", "GET " + maskedAddress + ": status " + std::to_string(result.status) + ", " +
                            std::to_string(result.bytes) + " bytes");
    } else {
        logInfo("net", "GET " + maskedAddress + " failed: " + netErrorName(result.error) + " (" + result.message + ")");
    }
}

// Moves the body and message out, so the result has to be logged before it comes here.
HttpResponse responseOf(TransferResult&& result) {
    HttpResponse response;
    response.error = result.error;
    response.status = result.status;
    response.body = std::move(result.body);
    response.message = std::move(result.message);
    return response;
}

// Starts the transfer; done gets the logged result on the network thread.
void send(const std::string& url, MemorySink::Keep keep, AllowedSchemes schemes,
          std::function<void(TransferResult&&)> done) {
    const std::string masked = maskedUrl(url);
    const uint64_t id = NetLog::recordStart(NetEntryKind::Request, masked);
    logDebug("net", "GET " + masked);
    TransferRequest request;
    // The transfer needs the real address; the log lines and the log entry get the masked one.
    request.url = url;
    request.sink = std::make_unique<MemorySink>(keep);
    request.limits = netLimits();
    request.schemes = schemes;
    // The log reads the result first, because done may move its strings away.
    request.onDone = [id, masked, done = std::move(done)](TransferResult&& result) {
        NetLog::recordEnd(id, result.error, result.status);
        logOutcome(masked, result);
        done(std::move(result));
    };
    TransferEngine::shared().start(std::move(request));
}

}  // namespace

HttpClient& HttpClient::shared() {
    static HttpClient* client = new HttpClient();  // never destroyed: requests end during exit
    return *client;
}

void HttpClient::get(const std::string& url, HttpResponseHandler handler, AllowedSchemes schemes) {
    auto ticket = std::make_shared<ActivityTicket>(
        std::initializer_list<std::shared_ptr<NetActivity>>{clientActivity(), networkActivity()});
    if (!handler) {
        // With no handler there is no pool job: the ticket is released on the network thread as
        // soon as the result arrives, without waiting for the closure to be destroyed.
        send(url, MemorySink::Keep::Nothing, schemes, [ticket](TransferResult&&) mutable { ticket.reset(); });
        return;
    }
    send(url, MemorySink::Keep::Body, schemes, [ticket, handler = std::move(handler)](TransferResult&& result) mutable {
        // Held by a shared pointer so that copying the job's std::function would not copy the
        // whole body.
        auto response = std::make_shared<HttpResponse>(responseOf(std::move(result)));
        // Moved on, so that nothing of the request stays behind on the network thread.
        HandlerPool::shared().post([ticket = std::move(ticket), handler = std::move(handler), response]() mutable {
            HttpResponseHandler run = std::exchange(handler, nullptr);
            run(*response);
            run = nullptr;  // what the handler holds goes before the request counts as ended
            ticket.reset();
        });
    });
}

HttpResponse HttpClient::getAndWait(const std::string& url) {
    // Lives on this stack, so the request counts as in flight until this call returns.
    ActivityTicket ticket{clientActivity(), networkActivity()};
    // Shared because the callback is a std::function and has to be copyable, while a promise can
    // only be moved.
    auto answer = std::make_shared<std::promise<HttpResponse>>();
    std::future<HttpResponse> future = answer->get_future();
    send(url, MemorySink::Keep::Body, AllowedSchemes::HttpOrHttps,
         [answer](TransferResult&& result) { answer->set_value(responseOf(std::move(result))); });
    // The promise is filled without the handler pool, so a handler that waits here needs no second
    // worker to be woken.
    return future.get();
}

int HttpClient::inFlight() const { return clientActivity()->inFlight(); }

bool HttpClient::waitUntilIdle(std::chrono::milliseconds timeout) const {
    return clientActivity()->waitUntilIdle(timeout);
}

}  // namespace eng
