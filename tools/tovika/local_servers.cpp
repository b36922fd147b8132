/*
 * Starts loopback servers, writes their certificates to a temporary file and points the game's
 * HTTP settings and server addresses at them. startFor changes the game's settings only after both
 * the servers and the trust file are ready, so a failure before that leaves the game's own
 * addresses in place. The object it returns owns the servers and the folder, and must live as long
 * as the game may call them.
 */
#include "local_servers.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "platform/base/log.h"
#include "platform/net/net_limits.h"
#include "platform/net/server_addresses.h"
#include "tools/loopback/sample_servers.h"

namespace tovika {
namespace fs = std::filesystem;

// Defined here because the header only forward-declares SampleServers, and unique_ptr needs the
// whole type to destroy it.
LocalServers::LocalServers() = default;

namespace {

// A new file that no one else could have made or pointed elsewhere first:
// created exclusively, never through a link, readable by this user only.
eng::Status writeNewFile(const std::string& path, const std::string& text) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return eng::Status::refused("cannot create " + path + ": " + std::strerror(errno));
    size_t written = 0;
    while (written < text.size()) {
        // One write may take only part of the text, so the loop goes on from what was written; a
        // call interrupted by a signal is tried again.
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        written += static_cast<size_t>(n);
    }
    // Closed before the result is judged, so no path leaks the descriptor; close itself can report
    // a write that failed late.
    const bool closed = ::close(fd) == 0;
    if (written != text.size() || !closed) return eng::Status::refused("cannot write " + path);
    return eng::Status::done();
}

}  // namespace

// Also runs for an object that startFor gave up on halfway, so each step first tests whether its
// part was set up.
LocalServers::~LocalServers() {
    if (servers_) servers_->stop();
    if (!certificateFile_.empty()) eng::resetNetLimits();
    if (!trustFolder_.empty()) {
        std::error_code ec;
        // The error_code form does not throw on a file system error, which would end the program
        // from a destructor.
        fs::remove_all(trustFolder_, ec);
    }
}

eng::Status LocalServers::writeTrustBundle() {
    std::error_code ec;
    std::string pattern = (fs::temp_directory_path(ec) / "tovika-trust-XXXXXX").string();
    // mkdtemp replaces the X's in place, so pattern holds the real folder name afterwards.
    if (!::mkdtemp(pattern.data())) return eng::Status::refused("cannot make a folder under " + pattern);
    // Noted before the file is written, so the destructor removes the folder even when the write
    // fails.
    trustFolder_ = pattern;
    // Each server has a certificate of its own: trust them all, nothing else.
    std::string bundle;
    for (loopback::Service service : loopback::kAllServices) bundle += servers_->server(service).certificatePem();
    const std::string file = trustFolder_ + "/loopback.pem";
    if (eng::Status written = writeNewFile(file, bundle); !written.ok()) return written;
    // Set only after a complete write; the destructor takes a non-empty name as the sign to reset
    // the net limits.
    certificateFile_ = file;
    return eng::Status::done();
}

std::unique_ptr<LocalServers> LocalServers::startFor(const RunnerOptions& options) {
    if (options.servers == Servers::Offline) return nullptr;
    // The constructor is private, so make_unique cannot reach it.
    std::unique_ptr<LocalServers> local(new LocalServers());
    local->servers_ = std::make_unique<loopback::SampleServers>(loopback::SampleOptions{loopback::Scheme::Https});
    std::string error;
    if (!local->servers_->start(&error)) {
        eng::logWarning("tovika", "the loopback servers did not start (" + error + "); the game's own addresses stay");
        return nullptr;
    }
    if (eng::Status trusted = local->writeTrustBundle(); !trusted.ok()) {
        eng::logWarning("tovika", "the loopback servers cannot be trusted (" + trusted.message() +
                                      "); the game's own addresses stay");
        return nullptr;
    }
    // Starts from the current limits, so the other settings keep their values when the certificate
    // file is set.
    eng::NetLimits limits = eng::netLimits();
    limits.trustedCertificatesFile = local->certificateFile_;
    eng::setNetLimits(limits);
    for (const auto& [name, url] : local->servers_->baseUrls()) {
        eng::ServerAddresses::applyArgument(name + "=" + url);
    }
    return local;
}

}  // namespace tovika
