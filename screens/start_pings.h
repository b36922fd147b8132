#pragma once
// The splash's reports to the maker's content server: the install ping on the
// first start only, the open ping on every start. Sent and forgotten through
// the HTTP client; nothing waits for them and their answers are dropped.
// They carry the content server's key, so they go only to an https address.

#include <string>
#include <string_view>

enum class StartPing { Install, Open };

// The content server's address with "/api/app_install" or "/api/app_open",
// the key, the platform and the package name (percent-encoded).
std::string startPingUrl(StartPing ping, std::string_view packageName);

// Reads "f_st" (default true); when set, stores false and sends the install
// ping; then sends the open ping. "f_st" turns false before the send, so a
// failed install ping is not repeated on a later start.
void sendStartPings();
