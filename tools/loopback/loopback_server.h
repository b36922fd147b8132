#pragma once
// A stand-in HTTP(S) server on 127.0.0.1 and a free port: routes answer by
// path, behaviours scripted per path make it misbehave, and every request is
// logged. Every server also answers "/bytes/<n>" (and "/bytes/<n>/<anything>")
// with patternBytes(n).

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "behaviour.h"
#include "http_wire.h"

namespace loopback {

enum class Scheme { Http, Https };

struct ServerOptions {
    Scheme scheme = Scheme::Http;
    // Names the self-signed certificate of an https server is made out to.
    std::vector<std::string> certificateNames{"127.0.0.1", "localhost"};
};

// baseUrl lets an answer point back at its own server ("http://127.0.0.1:PORT").
using RouteHandler = std::function<Response(const Request& request, const std::string& baseUrl)>;

// The same bytes for the same n, different at every offset mod 251.
std::string patternBytes(uint64_t n);

class Server {
public:
    explicit Server(ServerOptions options = {});
    ~Server();
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    // Binds 127.0.0.1 on a free port and starts serving.
    bool start(std::string* error = nullptr);
    // Ends every connection (also those kept waiting) and joins its threads.
    void stop();

    uint16_t port() const;
    std::string baseUrl() const;
    std::string url(std::string_view pathAndQuery) const;
    Scheme scheme() const;
    // The https server's certificate (empty for http), for a client that is told to trust it.
    std::string certificatePem() const;

    void route(std::string path, RouteHandler handler);
    // For every path beginning with prefix; the longest matching prefix wins
    // and an exact route beats any prefix.
    void routePrefix(std::string prefix, RouteHandler handler);
    void serve(std::string path, Response response);

    void script(std::string path, Behaviour behaviour);
    void clearScript(const std::string& path);
    void clearScripts();

    // Requests for path are read and logged but wait unanswered until the
    // path is released (or the server stops); then the route answers as usual.
    void holdAnswers(std::string path);
    void releaseAnswers(const std::string& path);

    std::vector<Request> requests() const;
    size_t requestCount(std::string_view path) const;
    bool waitForRequests(std::string_view path, size_t count, std::chrono::milliseconds timeout) const;
    void clearRequests();
    // Connections open at the moment.
    int openConnections() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace loopback
