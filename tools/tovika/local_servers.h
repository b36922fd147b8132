#pragma once
// The game's servers on loopback, with sample data, so that a person running
// the game sees its pings, house ads and native ads without the internet.
// They serve https with a certificate made at start, which the game's HTTP
// client is told to trust; --offline leaves them out, --net overrides one.

#include <memory>
#include <string>

#include "options.h"
#include "platform/base/status.h"

namespace loopback {
class SampleServers;
}

namespace tovika {

class LocalServers {
public:
    // Null with --offline, or (with a warning) when they cannot start.
    static std::unique_ptr<LocalServers> startFor(const RunnerOptions& options);
    ~LocalServers();
    LocalServers(const LocalServers&) = delete;
    LocalServers& operator=(const LocalServers&) = delete;

private:
    LocalServers();
    eng::Status writeTrustBundle();
    std::unique_ptr<loopback::SampleServers> servers_;
    // The trust bundle, alone in a folder of its own that only this user can open.
    std::string trustFolder_;
    std::string certificateFile_;
};

}  // namespace tovika
