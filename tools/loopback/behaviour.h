#pragma once
// How a stand-in server misbehaves on one path: scripted by tests (and by a
// person at the runner) to reproduce what real networks do.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "http_wire.h"

namespace loopback {

struct Behaviour {
    std::optional<int> status;        // replaces the route's status
    std::optional<std::string> body;  // replaces the route's body
    std::chrono::milliseconds delay{0};  // before anything is sent
    size_t dripBytes = 0;                // body sent this many bytes at a time ...
    std::chrono::milliseconds dripInterval{0};  // ... with this pause between pieces
    std::optional<size_t> truncateAfter;  // full length announced, connection closed after this many bytes
    std::optional<size_t> resetAfter;     // full length announced, connection reset after this many bytes
    std::optional<size_t> cutUnannounced;  // no length announced, connection closed after this many bytes:
                                           // a cut transfer that looks whole to the client
    bool silent = false;                  // reads the request and never answers
    uint64_t hugeBytes = 0;               // a generated body of this many bytes
    Length hugeLength = Length::Announced;
    int redirectHops = 0;                 // redirects before redirectTarget is reached
    std::string redirectTarget;           // a path on this server or a whole address
    int times = -1;                       // requests it applies to; -1 for every one

    static Behaviour answerStatus(int status, std::string body = {});
    static Behaviour delayed(std::chrono::milliseconds delay);
    static Behaviour slowDrip(size_t bytes, std::chrono::milliseconds interval);
    static Behaviour truncatedBody(size_t keptBytes);
    static Behaviour connectionReset(size_t afterBytes);
    static Behaviour cutWithoutLength(size_t keptBytes);
    static Behaviour noAnswer();
    static Behaviour hugeBody(uint64_t bytes, Length length);
    // hops redirects in all; the last one points at target.
    static Behaviour redirectChain(int hops, std::string target);
    static Behaviour redirectTo(std::string target) { return redirectChain(1, std::move(target)); }

    // Limits the behaviour to the next count requests; afterwards the route answers.
    Behaviour& onlyFor(int count) {
        times = count;
        return *this;
    }
};

}  // namespace loopback
