#pragma once
// A self-signed certificate made at start-up for the https stand-ins, so
// tests can show that an unknown certificate is refused (and that it is
// accepted once the client is told to trust it).

#include <memory>
#include <optional>
#include <string>
#include <vector>

struct ssl_ctx_st;

namespace loopback {

struct TlsIdentity {
    std::string certificatePem;
    std::string privateKeyPem;
};

// names: "127.0.0.1" style entries become IP names, the rest DNS names.
std::optional<TlsIdentity> makeSelfSignedIdentity(const std::vector<std::string>& names, std::string* error);

struct SslContextDeleter {
    void operator()(ssl_ctx_st* context) const;
};
using SslContext = std::unique_ptr<ssl_ctx_st, SslContextDeleter>;

SslContext makeServerContext(const TlsIdentity& identity, std::string* error);

}  // namespace loopback
