#include "local_servers.h"

#include <filesystem>
#include <fstream>
#include <system_error>
#include <unistd.h>

#include "platform/base/log.h"
#include "platform/net/net_limits.h"
#include "platform/net/server_addresses.h"
#include "tools/loopback/sample_servers.h"

namespace tovika {
namespace fs = std::filesystem;

LocalServers::LocalServers() = default;

LocalServers::~LocalServers() {
    if (servers_) servers_->stop();
    if (!certificateFile_.empty()) {
        eng::resetNetLimits();
        std::error_code ec;
        fs::remove(certificateFile_, ec);
    }
}

std::unique_ptr<LocalServers> LocalServers::startFor(const RunnerOptions& options) {
    if (options.servers == Servers::Offline) return nullptr;
    std::unique_ptr<LocalServers> local(new LocalServers());
    local->servers_ = std::make_unique<loopback::SampleServers>(loopback::SampleOptions{loopback::Scheme::Https});
    std::string error;
    if (!local->servers_->start(&error)) {
        eng::logWarning("tovika", "the loopback servers did not start (" + error + "); the game's own addresses stay");
        return nullptr;
    }
    std::error_code ec;
    local->certificateFile_ =
        (fs::temp_directory_path(ec) / ("tovika-loopback-" + std::to_string(::getpid()) + ".pem")).string();
    {
        // Each server has a certificate of its own: trust them all, nothing else.
        std::ofstream bundle(local->certificateFile_);
        for (loopback::Service service : loopback::kAllServices) bundle << local->servers_->server(service).certificatePem();
    }
    eng::NetLimits limits = eng::netLimits();
    limits.trustedCertificatesFile = local->certificateFile_;
    eng::setNetLimits(limits);
    for (const auto& [name, url] : local->servers_->baseUrls()) {
        eng::ServerAddresses::applyArgument(name + "=" + url);
    }
    return local;
}

}  // namespace tovika
