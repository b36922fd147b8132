#pragma once
// Bounds for every HTTP transfer, from the build settings. Tests and runners
// may change them at run time; each transfer takes the values at its start.

#include <chrono>
#include <cstdint>
#include <string>

namespace eng {

// Which schemes a transfer may use, on its first address and on every
// redirect. A transfer that carries a secret (a key in its query) is https only.
enum class AllowedSchemes { HttpOrHttps, HttpsOnly };

struct NetLimits {
    // The protocol allows no more, whatever a caller asks for.
    static constexpr int kRedirectCeiling = 5;

    std::chrono::milliseconds connectTimeout{0};
    std::chrono::milliseconds totalTimeout{0};
    // A transfer slower than lowSpeedBytesPerSecond for lowSpeedTime is aborted.
    long lowSpeedBytesPerSecond = 0;
    std::chrono::seconds lowSpeedTime{0};
    uint64_t maxBodyBytes = 0;
    int maxRedirects = 0;
    // Certificates trusted in place of the system's (PEM file); empty for
    // the system store. Verification of peer and host stays on either way.
    std::string trustedCertificatesFile;

    static NetLimits fromBuildSettings();
};

NetLimits netLimits();
// Out-of-range values are clamped: time-outs to at least 1 ms (low speed 1 s),
// redirects to 0..kRedirectCeiling, the body cap to at least 1 byte.
void setNetLimits(const NetLimits& limits);
void resetNetLimits();

}  // namespace eng
