/*
 * Carries one accepted socket's bytes, either directly with recv and send or through an OpenSSL
 * server session on the same descriptor. Both kinds share the base class's descriptor, which
 * becomes -1 once closed, so the destructor does nothing more after an explicit close. On a TLS
 * stream handshake() has to succeed before data is read or written.
 */
#include "stream.h"

#include <openssl/ssl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

namespace loopback {
namespace {

class PlainStream final : public Stream {
public:
    explicit PlainStream(int fd) : Stream(fd) {}
    ~PlainStream() override { closeDescriptor(); }

    ssize_t read(char* buffer, size_t size) override {
        for (;;) {
            const ssize_t n = ::recv(fd_, buffer, size, 0);
            // A signal that interrupts the wait is not an error of the connection, so the call is
            // repeated.
            if (n < 0 && errno == EINTR) continue;
            return n;
        }
    }

    bool writeAll(const char* data, size_t size) override {
        while (size > 0) {
            // MSG_NOSIGNAL turns a write to a closed peer into an EPIPE error instead of a SIGPIPE
            // that would end the process. If send takes 4 of 10 bytes, the loop goes on with the
            // remaining 6.
            const ssize_t n = ::send(fd_, data, size, MSG_NOSIGNAL);
            if (n < 0) {
                if (errno == EINTR) continue;
                return false;
            }
            data += n;
            size -= static_cast<size_t>(n);
        }
        return true;
    }

    void closeGracefully() override {
        if (fd_ >= 0) ::shutdown(fd_, SHUT_WR);
        closeDescriptor();
    }
};

class TlsStream final : public Stream {
public:
    TlsStream(int fd, SSL_CTX* context) : Stream(fd), ssl_(SSL_new(context)) {
        if (ssl_) SSL_set_fd(ssl_, fd);
    }
    ~TlsStream() override {
        // SSL_free accepts null and leaves a descriptor set by SSL_set_fd open, so it is closed
        // separately.
        SSL_free(ssl_);
        closeDescriptor();
    }

    bool handshake() override { return ssl_ && SSL_accept(ssl_) == 1; }

    ssize_t read(char* buffer, size_t size) override {
        const int n = SSL_read(ssl_, buffer, static_cast<int>(size));
        if (n > 0) return n;
        // Only the peer's TLS close message counts as the end; a connection cut without one is an
        // error.
        return SSL_get_error(ssl_, n) == SSL_ERROR_ZERO_RETURN ? 0 : -1;
    }

    bool writeAll(const char* data, size_t size) override {
        while (size > 0) {
            const int n = SSL_write(ssl_, data, static_cast<int>(size));
            if (n <= 0) return false;
            data += n;
            size -= static_cast<size_t>(n);
        }
        return true;
    }

    void closeGracefully() override {
        // The TLS close message has to go out before the sending side is shut.
        if (ssl_) SSL_shutdown(ssl_);
        if (fd_ >= 0) ::shutdown(fd_, SHUT_WR);
        closeDescriptor();
    }

private:
    SSL* ssl_;
};

}  // namespace

void Stream::closeDescriptor() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

void Stream::closeWithReset() {
    if (fd_ >= 0) {
        // Lingering for zero seconds makes close drop unsent data and send a reset.
        const linger abort{1, 0};
        ::setsockopt(fd_, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
    }
    closeDescriptor();
}

std::unique_ptr<Stream> makePlainStream(int fd) { return std::make_unique<PlainStream>(fd); }

std::unique_ptr<Stream> makeTlsStream(int fd, ssl_ctx_st* context) { return std::make_unique<TlsStream>(fd, context); }

}  // namespace loopback
