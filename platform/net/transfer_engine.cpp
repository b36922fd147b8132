/*
 * Runs HTTP downloads on one detached network thread, made on the first start. A request goes into
 * a queue under the mutex and the thread is woken; the thread takes the queue over, checks and
 * configures each transfer, and lets libcurl push body data through onBody into the request's
 * sink. Finished and refused transfers alike leave through Impl::end, which closes the sink before
 * calling onDone. If the thread could not be made, endOnWorker does the same two steps on a pool
 * worker.
 */
#include "platform/net/transfer_engine.h"

#include <curl/curl.h>
#include <signal.h>

#include <cctype>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>
#include <unordered_map>

#include "platform/base/game_names.h"
#include "platform/base/log.h"
#include "platform/net/handler_pool.h"
#include "platform/net/server_addresses.h"

namespace eng {
namespace {

constexpr int kPollMilliseconds = 1000;

// One download from start to end. libcurl holds raw pointers to this object and to its errorBuffer
// while the easy handle lives, so it stays in a unique_ptr and is never relocated.
struct Transfer {
    TransferRequest request;
    CURL* easy = nullptr;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    uint64_t bytes = 0;
    // These two flags record why onBody refused data, because libcurl reports both cases as
    // CURLE_WRITE_ERROR.
    bool overCap = false;
    bool sinkFailed = false;
};

// Called by libcurl on the network thread for each piece of body. The cap is tested before the
// sink sees the data, so the sink never gets more than maxBodyBytes: with a cap of 100 and 90
// bytes taken, a piece of 20 is refused whole and bytes stays at 90.
size_t onBody(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    const size_t n = size * count;
    if (transfer->bytes + n > transfer->request.limits.maxBodyBytes) {
        transfer->overCap = true;
        return 0;  // anything but n stops the transfer
    }
    if (!transfer->request.sink->write(data, n)) {
        transfer->sinkFailed = true;
        return 0;
    }
    transfer->bytes += n;
    return n;
}

NetError errorOf(CURLcode code, const Transfer& transfer) {
    switch (code) {
        case CURLE_OK: return NetError::Success;
        case CURLE_URL_MALFORMAT: return NetError::InvalidUrl;
        case CURLE_UNSUPPORTED_PROTOCOL: return NetError::ProtocolRefused;
        case CURLE_TOO_MANY_REDIRECTS: return NetError::TooManyRedirects;
        case CURLE_COULDNT_RESOLVE_PROXY:
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_CONNECT: return NetError::ConnectFailed;
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CIPHER:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_ISSUER_ERROR:
        case CURLE_SSL_INVALIDCERTSTATUS: return NetError::TlsRefused;
        case CURLE_OPERATION_TIMEDOUT: return NetError::TimedOut;
        case CURLE_PARTIAL_FILE:
        case CURLE_RECV_ERROR:
        case CURLE_SEND_ERROR:
        case CURLE_GOT_NOTHING:
        case CURLE_HTTP2:
        case CURLE_HTTP2_STREAM: return NetError::Incomplete;
        // libcurl's own size limit, set in configure from the same cap; it can refuse on the
        // announced length before any body arrives, while overCap below catches bodies that
        // announced none.
        case CURLE_FILESIZE_EXCEEDED: return NetError::TooLarge;
        case CURLE_WRITE_ERROR:
            if (transfer.overCap) return NetError::TooLarge;
            if (transfer.sinkFailed) return NetError::FileError;
            return NetError::Other;
        default: return NetError::Other;
    }
}

// Must run while the easy handle is still alive, as status and length are read from it;
// collectFinished therefore calls it before end.
TransferResult resultOf(CURLcode code, Transfer& transfer) {
    TransferResult result;
    result.bytes = transfer.bytes;
    long status = 0;
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
    result.status = status;
    result.error = errorOf(code, transfer);
    if (result.error != NetError::Success) {
        // The buffer holds the more specific text, but libcurl does not fill it for every failure;
        // the generic text stands in when it is empty.
        result.message = transfer.errorBuffer[0] ? transfer.errorBuffer : curl_easy_strerror(code);
        if (result.error == NetError::TooLarge) {
            result.message = "body over the cap of " + std::to_string(transfer.request.limits.maxBodyBytes) + " bytes";
        }
        return result;
    }
    // Stays negative when the server announced no length, which skips the comparison. With 500
    // announced and 480 received the result is Incomplete, and that takes precedence over a bad
    // status.
    curl_off_t announced = -1;
    curl_easy_getinfo(transfer.easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
    if (announced >= 0 && static_cast<uint64_t>(announced) != transfer.bytes) {
        result.error = NetError::Incomplete;
        result.message = std::to_string(transfer.bytes) + " of " + std::to_string(announced) + " announced bytes";
    } else if (status < 200 || status > 299) {
        // libcurl is not told to fail on HTTP errors, so a 404 arrives as CURLE_OK with its body
        // already written to the sink. With maxRedirects at 0 a 3xx answer ends here too.
        result.error = NetError::BadStatus;
        result.message = "status " + std::to_string(status);
    }
    return result;
}

// "ftp://..." and the like, as opposed to an address that is merely broken.
bool hasOtherScheme(const std::string& url) {
    const size_t end = url.find("://");
    // Text without "://", or with nothing before it, names no scheme and counts as a broken
    // address.
    if (end == std::string::npos || end == 0) return false;
    std::string scheme = url.substr(0, end);
    for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return scheme != "http" && scheme != "https";
}

// Nothing of a transfer runs on the caller's stack: a transfer that cannot
// reach the network thread ends on a pool worker instead.
void endOnWorker(TransferRequest request, NetError error, std::string message) {
    // The request is move-only because it owns its sink; holding it through a shared_ptr keeps the
    // lambda copyable.
    auto shared = std::make_shared<TransferRequest>(std::move(request));
    HandlerPool::shared().post([shared, error, message = std::move(message)] {
        TransferResult result;
        result.error = error;
        result.message = message;
        shared->sink->finish(result);
        // Moved out first so the callback is called from a local, not from inside the request.
        auto done = std::move(shared->onDone);
        if (done) done(std::move(result));
    });
}

}  // namespace

// The mutex guards pending, started and usable. multi is set once under it, before the thread
// exists, and does not change afterwards, so it is read without the lock.
struct TransferEngine::Impl {
    std::mutex mutex;
    std::deque<std::unique_ptr<Transfer>> pending;
    bool started = false;
    bool usable = false;
    CURLM* multi = nullptr;
    // Only the network thread touches these.
    std::unordered_map<CURL*, std::unique_ptr<Transfer>> active;

    bool startThread();
    void run();
    void adopt(std::unique_ptr<Transfer> transfer);
    bool configure(Transfer& transfer);
    void collectFinished();
    void end(std::unique_ptr<Transfer> transfer, TransferResult&& result);
};

TransferEngine& TransferEngine::shared() {
    static TransferEngine* engine = new TransferEngine();  // never destroyed: its thread runs until exit
    return *engine;
}

TransferEngine::Impl& TransferEngine::impl() {
    static Impl* impl = new Impl();
    return *impl;
}

// Under the mutex.
bool TransferEngine::Impl::startThread() {
    // There is one attempt per process: after a failure usable stays false, and later starts are
    // turned away without trying again.
    if (started) return usable;
    started = true;
    if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        logError("net", "libcurl could not be initialised");
        return false;
    }
    multi = curl_multi_init();
    if (!multi) {
        logError("net", "libcurl multi handle could not be made");
        return false;
    }
    try {
        // The caller still holds the mutex, so the new thread's first lock waits until start has
        // queued the transfer that caused it.
        std::thread([this] { run(); }).detach();
    } catch (const std::exception& e) {
        logError("net", std::string("network thread could not start: ") + e.what());
        return false;
    }
    usable = true;
    return true;
}

void TransferEngine::start(TransferRequest request) {
    Impl& s = impl();
    auto transfer = std::make_unique<Transfer>();
    transfer->request = std::move(request);
    {
        std::lock_guard lock(s.mutex);
        if (s.startThread()) {
            s.pending.push_back(std::move(transfer));
        }
    }
    // Still set only if it was not moved into the queue, which means there is no network thread to
    // run it.
    if (transfer) {
        endOnWorker(std::move(transfer->request), NetError::Other, "the network is not available");
        return;
    }
    // Cuts short the wait in curl_multi_poll; without it a new transfer could sit in the queue for
    // up to kPollMilliseconds. A wakeup sent just before the poll begins is not lost, as the next
    // poll then returns at once.
    curl_multi_wakeup(s.multi);
}

void TransferEngine::Impl::run() {
    // A peer that hangs up must not kill the process through SIGPIPE.
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
    for (;;) {
        std::deque<std::unique_ptr<Transfer>> incoming;
        {
            std::lock_guard lock(mutex);
            // The queue is emptied in one swap and worked on without the lock. adopt may end a
            // transfer and call its onDone, and an onDone that calls start would deadlock if the
            // mutex were still held.
            incoming.swap(pending);
        }
        for (auto& transfer : incoming) adopt(std::move(transfer));
        int running = 0;
        curl_multi_perform(multi, &running);
        // Follows perform directly, as that is where transfers finish and libcurl queues their
        // messages.
        collectFinished();
        // Returns early on socket activity, a libcurl timer or a wakeup, so the full wait is spent
        // only when nothing happens.
        curl_multi_poll(multi, nullptr, 0, kPollMilliseconds, nullptr);
    }
}

// Checks run from cheapest to costliest: address, then sink, then libcurl. Each refusal goes
// through end, so the request's onDone is still called; a transfer that passes is owned by active
// until collectFinished takes it out.
void TransferEngine::Impl::adopt(std::unique_ptr<Transfer> transfer) {
    const std::string& url = transfer->request.url;
    if (url.empty()) {
        TransferResult result;
        result.error = NetError::InvalidUrl;
        result.message = "empty address";
        end(std::move(transfer), std::move(result));
        return;
    }
    if (!isHttpOrHttpsUrl(url)) {
        TransferResult result;
        result.error = hasOtherScheme(url) ? NetError::ProtocolRefused : NetError::InvalidUrl;
        result.message = "only http and https addresses are fetched";
        end(std::move(transfer), std::move(result));
        return;
    }
    std::string sinkError;
    if (!transfer->request.sink->begin(sinkError)) {
        TransferResult result;
        result.error = NetError::FileError;
        result.message = sinkError;
        end(std::move(transfer), std::move(result));
        return;
    }
    // If configure made a handle before failing, end cleans it up.
    if (!configure(*transfer) || curl_multi_add_handle(multi, transfer->easy) != CURLM_OK) {
        TransferResult result;
        result.error = NetError::Other;
        result.message = "the transfer could not be set up";
        end(std::move(transfer), std::move(result));
        return;
    }
    // Read before the move below, which leaves transfer empty.
    CURL* easy = transfer->easy;
    active.emplace(easy, std::move(transfer));
}

bool TransferEngine::Impl::configure(Transfer& transfer) {
    transfer.easy = curl_easy_init();
    if (!transfer.easy) return false;
    CURL* e = transfer.easy;
    const NetLimits& limits = transfer.request.limits;
    bool ok = true;
    // Each option is still applied after an earlier one fails; a single failure makes the whole
    // setup count as failed, so a transfer never runs with a limit or TLS check missing.
    const auto set = [&ok](CURLcode code) { ok = ok && code == CURLE_OK; };
    set(curl_easy_setopt(e, CURLOPT_URL, transfer.request.url.c_str()));
    set(curl_easy_setopt(e, CURLOPT_HTTPGET, 1L));
    set(curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L));
    // The same list is applied to redirects, so an HttpsOnly request cannot be led on to a plain
    // http address.
    const char* schemes = transfer.request.schemes == AllowedSchemes::HttpsOnly ? "https" : "http,https";
    set(curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, schemes));
    set(curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, schemes));
    set(curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, limits.maxRedirects > 0 ? 1L : 0L));
    set(curl_easy_setopt(e, CURLOPT_MAXREDIRS, static_cast<long>(limits.maxRedirects)));
    set(curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits.connectTimeout.count())));
    set(curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.totalTimeout.count())));
    set(curl_easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, limits.lowSpeedBytesPerSecond));
    set(curl_easy_setopt(e, CURLOPT_LOW_SPEED_TIME, static_cast<long>(limits.lowSpeedTime.count())));
    set(curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBodyBytes)));
    set(curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L));
    set(curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L));
    // Left empty, libcurl uses its default certificate store.
    if (!limits.trustedCertificatesFile.empty()) {
        set(curl_easy_setopt(e, CURLOPT_CAINFO, limits.trustedCertificatesFile.c_str()));
    }
    // Loopback servers are never reached through a proxy from the environment.
    set(curl_easy_setopt(e, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1"));
    set(curl_easy_setopt(e, CURLOPT_USERAGENT, gameNames().userAgent.c_str()));
    set(curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &onBody));
    set(curl_easy_setopt(e, CURLOPT_WRITEDATA, &transfer));
    set(curl_easy_setopt(e, CURLOPT_ERRORBUFFER, transfer.errorBuffer));
    return ok;
}

void TransferEngine::Impl::collectFinished() {
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        CURL* easy = message->easy_handle;
        // Copied out now, because the message is no longer valid once end removes the handle from
        // the multi.
        const CURLcode code = message->data.result;
        const auto found = active.find(easy);
        if (found == active.end()) continue;
        // Ownership leaves the map before end runs, so active no longer holds the handle by the
        // time it is freed.
        std::unique_ptr<Transfer> transfer = std::move(found->second);
        active.erase(found);
        TransferResult result = resultOf(code, *transfer);
        end(std::move(transfer), std::move(result));
    }
}

// The order matters: the handle goes first, because libcurl points into the transfer; then the
// sink is finished and destroyed with the transfer; then onDone runs and finds the sink's work
// complete.
void TransferEngine::Impl::end(std::unique_ptr<Transfer> transfer, TransferResult&& result) {
    if (transfer->easy) {
        curl_multi_remove_handle(multi, transfer->easy);
        curl_easy_cleanup(transfer->easy);
        transfer->easy = nullptr;
    }
    // Called even if the sink's begin failed or was never reached, as for a refused address, so a
    // sink must accept finish on its own.
    transfer->request.sink->finish(result);
    auto done = std::move(transfer->request.onDone);
    transfer.reset();
    if (!done) return;
    // An exception that left the detached thread would terminate the process and with it the other
    // transfers.
    try {
        done(std::move(result));
    } catch (const std::exception& e) {
        logError("net", std::string("a transfer completion threw: ") + e.what());
    } catch (...) {
        logError("net", "a transfer completion threw");
    }
}

}  // namespace eng
