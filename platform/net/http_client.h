#pragma once
// The engine's HTTP client: GET requests with no header and no body. Sending
// never blocks; a response handler runs later on a worker thread, never inside
// the send call and never on the engine thread. Safe from any thread.

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "platform/net/net_error.h"
#include "platform/net/net_limits.h"
#include "platform/net/net_log.h"

namespace eng {

struct HttpResponse {
    NetError error = NetError::Other;
    long status = 0;       // last HTTP status seen, 0 when none arrived
    std::string body;      // the whole body of a complete answer (also a non-2xx one); empty otherwise
    std::string message;   // why it failed; empty on success

    // A complete 2xx answer within the limits.
    bool succeeded() const { return error == NetError::Success; }
};

using HttpResponseHandler = std::function<void(const HttpResponse&)>;

class HttpClient {
public:
    static HttpClient& shared();

    // Without a handler the request is sent and forgotten: its answer is read
    // and dropped. Limits are those of netLimits() at this call.
    void get(const std::string& url, HttpResponseHandler handler = nullptr,
             AllowedSchemes schemes = AllowedSchemes::HttpOrHttps);

    // Blocks the calling thread until the answer or a limit ends the request
    // (the host's synchronous fetch). Any thread may call it, handlers included.
    HttpResponse getAndWait(const std::string& url);

    // Requests sent and not yet ended (handler returned).
    int inFlight() const;
    bool waitUntilIdle(std::chrono::milliseconds timeout) const;
    static std::vector<NetLogEntry> requestLog() { return NetLog::requests(); }

    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

private:
    HttpClient() = default;
};

}  // namespace eng
