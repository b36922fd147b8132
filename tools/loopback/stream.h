#pragma once
// One accepted connection, plain or TLS. The owner closes it explicitly so it
// can first stop tracking the descriptor.

#include <sys/types.h>

#include <memory>

struct ssl_st;
struct ssl_ctx_st;

namespace loopback {

class Stream {
public:
    virtual ~Stream() = default;
    // False when a TLS client gave up on the handshake (an unknown certificate).
    virtual bool handshake() { return true; }
    // >0 bytes read, 0 at the end, <0 on error.
    virtual ssize_t read(char* buffer, size_t size) = 0;
    virtual bool writeAll(const char* data, size_t size) = 0;
    virtual void closeGracefully() = 0;
    // The peer sees a connection reset.
    void closeWithReset();

    int fd() const { return fd_; }

protected:
    explicit Stream(int fd) : fd_(fd) {}
    void closeDescriptor();
    int fd_;
};

std::unique_ptr<Stream> makePlainStream(int fd);
std::unique_ptr<Stream> makeTlsStream(int fd, ssl_ctx_st* context);

}  // namespace loopback
