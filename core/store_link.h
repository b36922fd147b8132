#pragma once
// The maker's official store link for this app: the platform server's
// redirect for the package, opened in the system browser.

#include <string>

// https://<platform server>/v1/redirect/qz/<package>, the package percent-encoded.
std::string storeLinkForPackage(const std::string& package);
// The same for this app's own package.
std::string storeLink();
