#pragma once
// One network thread drives every transfer of the process through a libcurl
// multi handle. Completion runs on that thread and must be quick: callers
// hand their own handlers on to the handler pool from there.

#include <functional>
#include <memory>
#include <string>

#include "platform/net/body_sink.h"
#include "platform/net/net_limits.h"

namespace eng {

struct TransferRequest {
    std::string url;
    std::unique_ptr<BodySink> sink;
    NetLimits limits;
    AllowedSchemes schemes = AllowedSchemes::HttpOrHttps;
    // Called exactly once, on the network thread (or, when that thread cannot
    // run, on a pool worker); never inside start.
    std::function<void(TransferResult&&)> onDone;
};

class TransferEngine {
public:
    static TransferEngine& shared();

    // Returns at once; nothing of the transfer happens on the caller's stack.
    void start(TransferRequest request);

    TransferEngine(const TransferEngine&) = delete;
    TransferEngine& operator=(const TransferEngine&) = delete;

private:
    TransferEngine() = default;
    struct Impl;
    Impl& impl();
};

}  // namespace eng
