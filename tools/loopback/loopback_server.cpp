/*
 * Runs an HTTP or HTTPS server on the loopback address, with one acceptor thread and one thread
 * per connection. A connection thread reads a request, logs it, waits while its path is held,
 * takes the path's scripted behaviour and answers from that or from the matching route. Routes,
 * scripts, holds, the log and the open descriptors are shared under one mutex, which is not held
 * while a handler runs or an answer is sent. Stopping works through a flag, a pipe that wakes
 * polling threads and a shutdown of the open sockets, in that order.
 */
#include "loopback_server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <list>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <thread>

#include "stream.h"
#include "tls_identity.h"

namespace loopback {
namespace {

// The limit is checked before each further read, so the buffer can pass it by up to one read.
constexpr size_t kMaxHeadBytes = 64 * 1024;
constexpr size_t kChunkBytes = 64 * 1024;
constexpr size_t kMaxLoggedRequests = 20000;

// What happens to the connection after an answer: read another request, close it in the normal
// way, or break it off with a reset.
enum class Ending { KeepOpen, Close, Reset };

// Writing to a connection the peer has closed raises SIGPIPE, which by default ends the process.
// With the signal blocked in this thread the write fails with EPIPE instead, and the caller sees
// an ordinary error.
void blockSigpipe() {
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
}

// The offset continues the pattern across chunks: byte 65536 is 25 whether it is made in one piece
// or at the start of a second chunk. As 251 does not divide the chunk size, a lost or repeated
// chunk changes the bytes that follow.
void fillPattern(char* out, size_t size, uint64_t offset) {
    for (size_t i = 0; i < size; ++i) out[i] = static_cast<char>((offset + i) % 251);
}

}  // namespace

std::string patternBytes(uint64_t n) {
    std::string bytes(static_cast<size_t>(n), '\0');
    fillPattern(bytes.data(), bytes.size(), 0);
    return bytes;
}

// Holds the state behind Server. The fields above the mutex are set by start before the acceptor
// thread exists and stay in place until stop has joined the threads, which is why those threads
// read them without a lock.
struct Server::Impl {
    ServerOptions options;
    std::optional<TlsIdentity> identity;
    SslContext ssl;
    int listenFd = -1;
    // Written to once by stop and polled, but not read, by the acceptor and by pausing workers.
    int stopPipe[2] = {-1, -1};
    uint16_t port = 0;
    bool running = false;
    std::thread acceptor;

    mutable std::mutex mutex;  // everything below
    mutable std::condition_variable logged;
    std::map<std::string, RouteHandler> exact;
    std::map<std::string, RouteHandler> prefixes;
    std::map<std::string, Behaviour> scripts;
    std::vector<Request> log;
    // Kept apart from the log so that totals stay right when old entries are dropped. The
    // transparent comparison allows lookups by string_view without building a string.
    std::map<std::string, size_t, std::less<>> counts;
    std::set<int> openFds;
    std::set<std::string> held;
    bool stopping = false;
    std::condition_variable released;

    // The flag tells the acceptor that the thread has finished its work and can be joined without
    // a long wait. It is shared because both the thread and this entry hold it.
    struct Worker {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> done;
    };
    std::list<Worker> workers;  // the acceptor's and stop's

    std::string baseUrl() const {
        return std::string(options.scheme == Scheme::Https ? "https" : "http") + "://127.0.0.1:" + std::to_string(port);
    }

    void acceptLoop();
    void reapFinishedWorkers();
    void serveConnection(int fd);
    std::optional<Request> readRequest(Stream& stream, std::string& buffer);
    Ending answer(Stream& stream, const Request& request);
    bool sendBody(Stream& stream, const std::string& body, size_t limit, const Behaviour& behaviour);
    bool streamPattern(Stream& stream, uint64_t bytes);
    // True when the time passed; false when the server stops or the peer hangs up.
    bool pause(int fd, std::chrono::milliseconds duration) const;
    std::optional<Behaviour> takeBehaviour(const std::string& path);
    Response resolve(const Request& request);
    void record(const Request& request);
    void forget(int fd);
};

Server::Server(ServerOptions options) : impl_(std::make_unique<Impl>()) {
    impl_->options = std::move(options);
    routePrefix("/bytes/", [](const Request& request, const std::string&) {
        // Seven is the length of "/bytes/". The number may be followed by a slash and more text,
        // so "/bytes/100/a" and "/bytes/100/b" are different paths that both give 100 bytes.
        const std::string rest = request.path.substr(7);
        char* end = nullptr;
        const unsigned long long n = std::strtoull(rest.c_str(), &end, 10);
        if (end == rest.c_str() || (*end != '\0' && *end != '/')) return Response::text(400, "bad size\n");
        return Response::text(200, patternBytes(n), "application/octet-stream");
    });
}

Server::~Server() { stop(); }

// Calling this on a running server changes nothing and returns true. On failure the reason goes to
// error, if given, and the listening socket is closed, so a later call can try again.
bool Server::start(std::string* error) {
    Impl& s = *impl_;
    const auto fail = [&](const std::string& why) {
        if (error) *error = why;
        if (s.listenFd >= 0) ::close(s.listenFd);
        s.listenFd = -1;
        return false;
    };
    if (s.running) return true;
    if (s.options.scheme == Scheme::Https) {
        std::string why;
        // The context is built from the identity, so the identity comes first. It stays in Impl
        // for certificatePem to hand out.
        s.identity = makeSelfSignedIdentity(s.options.certificateNames, &why);
        if (!s.identity) return fail("certificate: " + why);
        s.ssl = makeServerContext(*s.identity, &why);
        if (!s.ssl) return fail("TLS: " + why);
    }
    s.listenFd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (s.listenFd < 0) return fail(std::string("socket: ") + std::strerror(errno));
    const int yes = 1;
    ::setsockopt(s.listenFd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port, so several servers can run side by side;
    // getsockname reads the choice back after the bind.
    address.sin_port = 0;
    if (::bind(s.listenFd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        return fail(std::string("bind: ") + std::strerror(errno));
    }
    if (::listen(s.listenFd, 1024) != 0) return fail(std::string("listen: ") + std::strerror(errno));
    socklen_t length = sizeof address;
    ::getsockname(s.listenFd, reinterpret_cast<sockaddr*>(&address), &length);
    s.port = ntohs(address.sin_port);
    // The pipe has to exist before the acceptor starts, because its first poll already watches it.
    if (::pipe2(s.stopPipe, O_CLOEXEC) != 0) return fail(std::string("pipe: ") + std::strerror(errno));
    s.running = true;
    {
        std::lock_guard lock(s.mutex);
        // Cleared for a server that was stopped before; left set, it would make each answer close
        // the connection at once.
        s.stopping = false;
    }
    s.acceptor = std::thread([&s] { s.acceptLoop(); });
    return true;
}

// The order matters: wake the held answers, end the acceptor, unblock the remaining connections,
// join their threads, and only then close the descriptors that those threads poll. Calling it
// again does nothing.
void Server::stop() {
    Impl& s = *impl_;
    if (!s.running) return;
    s.running = false;
    {
        std::lock_guard lock(s.mutex);
        s.stopping = true;
        // Answers waiting on a held path see the stopping flag and give up without sending.
        s.released.notify_all();
    }
    const char wake = 'x';
    // One byte is enough for all threads: it is not read, so the pipe stays readable for each poll
    // that follows.
    [[maybe_unused]] const ssize_t ignored = ::write(s.stopPipe[1], &wake, 1);
    // Once the acceptor is gone no connection or worker can be added, so the steps below work on a
    // fixed list.
    s.acceptor.join();
    {
        std::lock_guard lock(s.mutex);
        // Shutting down makes pending reads and writes on the socket return. The descriptors are
        // not closed here, as each worker finishes its own.
        for (int fd : s.openFds) ::shutdown(fd, SHUT_RDWR);
    }
    // The mutex must be free during the joins, because each worker takes it in forget before it
    // ends.
    for (auto& worker : s.workers) worker.thread.join();
    s.workers.clear();
    ::close(s.listenFd);
    ::close(s.stopPipe[0]);
    ::close(s.stopPipe[1]);
    s.listenFd = s.stopPipe[0] = s.stopPipe[1] = -1;
}

// Zero until the first successful start; after a stop the last port is still reported.
uint16_t Server::port() const { return impl_->port; }
std::string Server::baseUrl() const { return impl_->baseUrl(); }
std::string Server::url(std::string_view pathAndQuery) const { return impl_->baseUrl() + std::string(pathAndQuery); }
Scheme Server::scheme() const { return impl_->options.scheme; }
std::string Server::certificatePem() const { return impl_->identity ? impl_->identity->certificatePem : std::string(); }

void Server::route(std::string path, RouteHandler handler) {
    std::lock_guard lock(impl_->mutex);
    // A later handler for the same path replaces the earlier one; requests already being answered
    // keep the copy they took.
    impl_->exact[std::move(path)] = std::move(handler);
}

void Server::routePrefix(std::string prefix, RouteHandler handler) {
    std::lock_guard lock(impl_->mutex);
    impl_->prefixes[std::move(prefix)] = std::move(handler);
}

void Server::serve(std::string path, Response response) {
    // The handler owns the response and returns a copy for each request.
    route(std::move(path), [response = std::move(response)](const Request&, const std::string&) { return response; });
}

void Server::script(std::string path, Behaviour behaviour) {
    std::lock_guard lock(impl_->mutex);
    // Replaces any script on the path together with its remaining count.
    impl_->scripts[std::move(path)] = std::move(behaviour);
}

void Server::clearScript(const std::string& path) {
    std::lock_guard lock(impl_->mutex);
    impl_->scripts.erase(path);
}

void Server::clearScripts() {
    std::lock_guard lock(impl_->mutex);
    impl_->scripts.clear();
}

void Server::holdAnswers(std::string path) {
    std::lock_guard lock(impl_->mutex);
    // Requests are logged before they wait on a hold, so a test can hold a path, wait until the
    // request has arrived, and then release it.
    impl_->held.insert(std::move(path));
}

void Server::releaseAnswers(const std::string& path) {
    std::lock_guard lock(impl_->mutex);
    impl_->held.erase(path);
    impl_->released.notify_all();
}

std::vector<Request> Server::requests() const {
    std::lock_guard lock(impl_->mutex);
    // Returns a copy, which stays valid while new requests are added.
    return impl_->log;
}

size_t Server::requestCount(std::string_view path) const {
    std::lock_guard lock(impl_->mutex);
    const auto found = impl_->counts.find(path);
    return found == impl_->counts.end() ? 0 : found->second;
}

// Counts from the last clearRequests and not from this call: with two requests already seen, a
// count of 3 waits for one more. Returns false when the time runs out first.
bool Server::waitForRequests(std::string_view path, size_t count, std::chrono::milliseconds timeout) const {
    std::unique_lock lock(impl_->mutex);
    return impl_->logged.wait_for(lock, timeout, [&] {
        const auto found = impl_->counts.find(path);
        return found != impl_->counts.end() && found->second >= count;
    });
}

void Server::clearRequests() {
    std::lock_guard lock(impl_->mutex);
    impl_->log.clear();
    impl_->counts.clear();
}

int Server::openConnections() const {
    std::lock_guard lock(impl_->mutex);
    return static_cast<int>(impl_->openFds.size());
}

// Runs on the acceptor thread until the stop pipe becomes readable or poll fails for a reason
// other than an interrupting signal.
void Server::Impl::acceptLoop() {
    for (;;) {
        pollfd fds[2] = {{listenFd, POLLIN, 0}, {stopPipe[0], POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR) continue;
            return;
        }
        // The stop signal is checked first, so a connection arriving at the same moment is not
        // accepted.
        if (fds[1].revents != 0) return;
        if ((fds[0].revents & POLLIN) == 0) continue;
        const int fd = ::accept4(listenFd, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) continue;
        const int yes = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
        {
            std::lock_guard lock(mutex);
            // Tracked before its worker starts, so that stop can reach the socket and the worker's
            // forget has an entry to remove.
            openFds.insert(fd);
        }
        // Finished threads are joined as new connections arrive, which keeps them from piling up
        // over a long run without a separate clean-up thread.
        reapFinishedWorkers();
        auto done = std::make_shared<std::atomic<bool>>(false);
        // The std::thread constructor throws when the system cannot create another thread. That
        // connection is then dropped and the server carries on.
        try {
            workers.push_back({std::thread([this, fd, done] {
                                   serveConnection(fd);
                                   done->store(true);
                               }),
                               done});
        } catch (const std::exception&) {
            forget(fd);
            ::close(fd);
        }
    }
}

void Server::Impl::reapFinishedWorkers() {
    for (auto it = workers.begin(); it != workers.end();) {
        if (it->done->load()) {
            // The flag is the last thing a worker sets, so this join returns almost at once.
            it->thread.join();
            it = workers.erase(it);
        } else {
            ++it;
        }
    }
}

void Server::Impl::forget(int fd) {
    std::lock_guard lock(mutex);
    openFds.erase(fd);
}

// Handles one connection from handshake to close. Requests are answered in order until reading
// fails, the peer leaves or an answer asks for an end.
void Server::Impl::serveConnection(int fd) {
    blockSigpipe();
    std::unique_ptr<Stream> stream = ssl ? makeTlsStream(fd, ssl.get()) : makePlainStream(fd);
    Ending ending = Ending::Close;
    if (stream->handshake()) {
        // Lives as long as the connection, because a read can bring in the start of the next
        // request along with the current one.
        std::string buffer;
        for (;;) {
            const std::optional<Request> request = readRequest(*stream, buffer);
            if (!request) break;
            record(*request);
            ending = answer(*stream, *request);
            if (ending != Ending::KeepOpen) break;
        }
    }
    // Untracked before the descriptor closes, so that stop never touches a reused number.
    forget(fd);
    if (ending == Ending::Reset) {
        stream->closeWithReset();
    } else {
        stream->closeGracefully();
    }
}

// Returns the next request once its head and body have been consumed, or nullopt when the
// connection should end: closed by the peer, failed, malformed or with too long a head. Bytes
// beyond this request stay in the buffer for the next call.
std::optional<Request> Server::Impl::readRequest(Stream& stream, std::string& buffer) {
    char chunk[4096];
    for (;;) {
        const size_t end = buffer.find("\r\n\r\n");
        if (end != std::string::npos) {
            // The four extra characters include the empty line, which parseRequestHead takes as
            // the end of the headers.
            std::optional<Request> request = parseRequestHead(std::string_view(buffer).substr(0, end + 4));
            buffer.erase(0, end + 4);
            if (!request) return std::nullopt;
            // A body is read and dropped (the game sends none).
            const auto length = request->headers.find("content-length");
            size_t remaining = length == request->headers.end() ? 0 : std::strtoul(length->second.c_str(), nullptr, 10);
            // Part of the body may have arrived with the head: for a length of 10 with 4 bytes
            // buffered, 4 are dropped here and 6 are read below.
            const size_t buffered = std::min(remaining, buffer.size());
            buffer.erase(0, buffered);
            remaining -= buffered;
            while (remaining > 0) {
                // Reading no more than what remains leaves the following request on the socket.
                const ssize_t n = stream.read(chunk, std::min(remaining, sizeof chunk));
                if (n <= 0) return std::nullopt;
                remaining -= static_cast<size_t>(n);
            }
            return request;
        }
        if (buffer.size() > kMaxHeadBytes) return std::nullopt;
        const ssize_t n = stream.read(chunk, sizeof chunk);
        if (n <= 0) return std::nullopt;
        buffer.append(chunk, static_cast<size_t>(n));
    }
}

void Server::Impl::record(const Request& request) {
    std::lock_guard lock(mutex);
    // Dropping half at once, the oldest 10000 of 20000, avoids shifting the vector on each new
    // request. The counts are not reduced.
    if (log.size() >= kMaxLoggedRequests) log.erase(log.begin(), log.begin() + kMaxLoggedRequests / 2);
    log.push_back(request);
    // Counted by path without the query, so the hops of a redirect chain add up under one path.
    ++counts[request.path];
    logged.notify_all();
}

std::optional<Behaviour> Server::Impl::takeBehaviour(const std::string& path) {
    std::lock_guard lock(mutex);
    const auto found = scripts.find(path);
    if (found == scripts.end()) return std::nullopt;
    // Copied before the count goes down, since the entry may be erased on the next line.
    Behaviour behaviour = found->second;
    // A count of 2 goes to 1 and then to 0, where the script is removed and the route answers
    // again. The default of -1 is not counted down.
    if (found->second.times > 0 && --found->second.times == 0) scripts.erase(found);
    return behaviour;
}

Response Server::Impl::resolve(const Request& request) {
    // The handler is copied under the lock and called after it is released, so it may call the
    // server's own methods, and a slow one does not hold up other connections.
    RouteHandler handler;
    {
        std::lock_guard lock(mutex);
        if (const auto found = exact.find(request.path); found != exact.end()) {
            handler = found->second;
        } else {
            size_t best = 0;
            for (const auto& [prefix, candidate] : prefixes) {
                // The longest matching prefix wins: with "/a/" and "/a/b/" registered, "/a/b/c"
                // goes to "/a/b/". An exact path comes before any prefix.
                if (prefix.size() >= best && request.path.compare(0, prefix.size(), prefix) == 0) {
                    best = prefix.size();
                    handler = candidate;
                }
            }
        }
    }
    if (!handler) return Response::text(404, "not found\n");
    return handler(request, baseUrl());
}

// Waits in poll rather than in a sleep, so that a stop or a hang-up ends the pause early. A
// negative duration has no deadline.
bool Server::Impl::pause(int fd, std::chrono::milliseconds duration) const {
    const auto deadline = std::chrono::steady_clock::now() + duration;
    const bool forever = duration.count() < 0;
    for (;;) {
        int timeout = -1;
        if (!forever) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) return true;
            // Long waits are cut into steps of at most a minute, which also fits the int that poll
            // takes; the loop works out the remaining time again after each step.
            timeout = static_cast<int>(std::min<long long>(left.count(), 60000));
        }
        // POLLRDHUP reports that the peer has closed its sending side. Ordinary incoming data is
        // not asked for, so a further request does not end the pause.
        pollfd fds[2] = {{fd, POLLRDHUP, 0}, {stopPipe[0], POLLIN, 0}};
        const int ready = ::poll(fds, 2, timeout);
        if (ready < 0 && errno == EINTR) continue;
        if (ready < 0) return false;
        if (fds[1].revents != 0 || fds[0].revents != 0) return false;
    }
}

// Sends the first limit bytes, which must not exceed the body's size, in one go or in pieces with
// pauses. False means the connection is of no further use.
bool Server::Impl::sendBody(Stream& stream, const std::string& body, size_t limit, const Behaviour& behaviour) {
    if (behaviour.dripBytes == 0) return stream.writeAll(body.data(), limit);
    for (size_t sent = 0; sent < limit;) {
        const size_t piece = std::min(behaviour.dripBytes, limit - sent);
        if (!stream.writeAll(body.data() + sent, piece)) return false;
        sent += piece;
        // No pause follows the last piece: 10 bytes at 4 a time go out as 4, 4 and 2 with two
        // pauses.
        if (sent < limit && !pause(stream.fd(), behaviour.dripInterval)) return false;
    }
    return true;
}

// Reuses one chunk buffer, so a body of several gigabytes needs only 64 KiB of memory here.
bool Server::Impl::streamPattern(Stream& stream, uint64_t bytes) {
    std::string chunk(kChunkBytes, '\0');
    for (uint64_t sent = 0; sent < bytes;) {
        const size_t piece = static_cast<size_t>(std::min<uint64_t>(kChunkBytes, bytes - sent));
        fillPattern(chunk.data(), piece, sent);
        if (!stream.writeAll(chunk.data(), piece)) return false;
        sent += piece;
    }
    return true;
}

// Decides in a fixed order: hold, silence, delay, redirect, generated body, then the route. A
// behaviour that redirects or generates a body therefore does not reach the route's handler.
Ending Server::Impl::answer(Stream& stream, const Request& request) {
    {
        std::unique_lock lock(mutex);
        released.wait(lock, [&] { return stopping || held.count(request.path) == 0; });
        if (stopping) return Ending::Close;
    }
    // Taken after the hold ends, so a script set while the request was waiting still applies to
    // it.
    const Behaviour behaviour = takeBehaviour(request.path).value_or(Behaviour{});
    const bool keepAlive = !request.wantsClose();
    const Ending afterwards = keepAlive ? Ending::KeepOpen : Ending::Close;
    if (behaviour.silent) {
        // Waits without a deadline until the peer leaves or the server stops; either way there is
        // nothing to send.
        pause(stream.fd(), std::chrono::milliseconds(-1));
        return Ending::Close;
    }
    if (behaviour.delay.count() > 0 && !pause(stream.fd(), behaviour.delay)) return Ending::Close;

    if (behaviour.redirectHops > 0) {
        // A missing hop reads as 0. With three hops, the first request is sent to hop=1, that one
        // to hop=2, and hop=2 to the target. Each hop is a request of its own, so a limited
        // behaviour uses up one count per hop.
        const int hop = std::atoi(request.queryValue("hop").c_str());
        std::string location = hop + 1 < behaviour.redirectHops
                                   ? baseUrl() + request.path + "?hop=" + std::to_string(hop + 1)
                                   : behaviour.redirectTarget;
        // A target that starts with a slash is a path on this server and gets the base address in
        // front; a whole address is passed on as it is.
        if (!location.empty() && location.front() == '/') location = baseUrl() + location;
        const std::string head =
            responseHead(behaviour.status.value_or(302), "", 0, Length::Announced, keepAlive, {{"Location", location}});
        return stream.writeAll(head.data(), head.size()) ? afterwards : Ending::Close;
    }

    if (behaviour.hugeBytes > 0) {
        // Without an announced length the close marks the end of the body, so the connection
        // cannot be kept open then, whatever the client asked for.
        const bool announced = behaviour.hugeLength == Length::Announced;
        const std::string head = responseHead(200, "application/octet-stream", behaviour.hugeBytes,
                                              behaviour.hugeLength, keepAlive && announced, {});
        if (!stream.writeAll(head.data(), head.size()) || !streamPattern(stream, behaviour.hugeBytes)) {
            return Ending::Close;
        }
        return announced ? afterwards : Ending::Close;
    }

    Response response = resolve(request);
    // Status and body are replaced after the handler has run, so its content type and headers are
    // kept.
    if (behaviour.status) response.status = *behaviour.status;
    if (behaviour.body) response.body = *behaviour.body;
    size_t limit = response.body.size();
    Ending ending = afterwards;
    if (behaviour.truncateAfter) {
        // Capped at the body's size, so a larger number sends the whole body and still closes.
        limit = std::min(limit, *behaviour.truncateAfter);
        ending = Ending::Close;
    }
    // The cases are applied in turn: the smallest limit holds when several are set, while the last
    // one decides how the connection ends.
    if (behaviour.resetAfter) {
        limit = std::min(limit, *behaviour.resetAfter);
        ending = Ending::Reset;
    }
    Length length = Length::Announced;
    if (behaviour.cutUnannounced) {
        limit = std::min(limit, *behaviour.cutUnannounced);
        length = Length::Unannounced;
        ending = Ending::Close;
    }
    // The full body size is announced even when limit is smaller; that difference lets the client
    // notice a cut answer.
    const std::string head = responseHead(response.status, response.contentType, response.body.size(), length,
                                          ending == Ending::KeepOpen, response.headers);
    if (!stream.writeAll(head.data(), head.size())) return Ending::Close;
    // After a failure part-way the client cannot tell where a next answer would begin, so the
    // connection is closed.
    if (!sendBody(stream, response.body, limit, behaviour)) return Ending::Close;
    return ending;
}

}  // namespace loopback
