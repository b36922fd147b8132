#pragma once
// Where a transfer's body goes. The network thread calls begin before the
// transfer, write for each piece and finish exactly once at the end.

#include <cstddef>
#include <string>

#include "platform/files/temporary_file.h"
#include "platform/net/net_error.h"

namespace eng {

struct TransferResult {
    NetError error = NetError::Other;
    long status = 0;  // last HTTP status seen, 0 for none
    uint64_t bytes = 0;
    std::string message;  // why it failed; empty on success
    std::string body;     // filled by a memory sink for a complete answer
};

class BodySink {
public:
    virtual ~BodySink() = default;
    // False (with a reason) fails the transfer before it starts.
    virtual bool begin(std::string& error) = 0;
    // False stops the transfer as a file error.
    virtual bool write(const char* data, size_t size) = 0;
    // May turn a success into a failure (a file that could not be put in place).
    virtual void finish(TransferResult& result) = 0;
};

// Keeps the body of a complete answer (2xx or not); discards it otherwise.
class MemorySink final : public BodySink {
public:
    enum class Keep { Body, Nothing };
    explicit MemorySink(Keep keep) : keep_(keep) {}
    bool begin(std::string&) override { return true; }
    bool write(const char* data, size_t size) override;
    void finish(TransferResult& result) override;

private:
    Keep keep_;
    std::string body_;
};

// Writes to a unique temporary file beside the target and renames it over the
// target only on success; on any failure the temporary file is removed and
// the old target stays as it was. Missing folders of the target are created.
class FileSink final : public BodySink {
public:
    explicit FileSink(std::string targetPath) : target_(std::move(targetPath)) {}
    bool begin(std::string& error) override;
    bool write(const char* data, size_t size) override;
    void finish(TransferResult& result) override;

    const std::string& temporaryPath() const { return temporary_.path(); }

private:
    std::string target_;
    TemporaryFile temporary_;
};

}  // namespace eng
