/*
 * Builds Behaviour values for the server's scripts. Each factory starts from the defaults, which
 * change nothing, and sets just the fields of one kind of trouble; a caller can set more fields on
 * the result to combine them.
 */
#include "behaviour.h"

namespace loopback {

Behaviour Behaviour::answerStatus(int status, std::string body) {
    Behaviour b;
    b.status = status;
    // The body is set even when it is empty, so the route's own body is replaced by nothing rather
    // than kept.
    b.body = std::move(body);
    return b;
}

Behaviour Behaviour::delayed(std::chrono::milliseconds delay) {
    Behaviour b;
    b.delay = delay;
    return b;
}

Behaviour Behaviour::slowDrip(size_t bytes, std::chrono::milliseconds interval) {
    Behaviour b;
    // A drip size of 0 means no dripping to the sender, so 0 is raised to 1.
    b.dripBytes = bytes == 0 ? 1 : bytes;
    b.dripInterval = interval;
    return b;
}

Behaviour Behaviour::truncatedBody(size_t keptBytes) {
    Behaviour b;
    b.truncateAfter = keptBytes;
    return b;
}

Behaviour Behaviour::connectionReset(size_t afterBytes) {
    Behaviour b;
    b.resetAfter = afterBytes;
    return b;
}

Behaviour Behaviour::cutWithoutLength(size_t keptBytes) {
    Behaviour b;
    b.cutUnannounced = keptBytes;
    return b;
}

Behaviour Behaviour::noAnswer() {
    Behaviour b;
    b.silent = true;
    return b;
}

Behaviour Behaviour::hugeBody(uint64_t bytes, Length length) {
    Behaviour b;
    b.hugeBytes = bytes;
    b.hugeLength = length;
    return b;
}

Behaviour Behaviour::redirectChain(int hops, std::string target) {
    Behaviour b;
    // Zero hops would switch redirecting off, so anything below 1 becomes a single redirect.
    b.redirectHops = hops < 1 ? 1 : hops;
    b.redirectTarget = std::move(target);
    return b;
}

}  // namespace loopback
