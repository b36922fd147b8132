#pragma once
// Opening an address in the system browser, from any thread. Only the
// schemes of a setting are opened (by default http and https: ad-supplied
// addresses must not start other applications); anything else is refused
// with a warning. The desktop launches a browser only when the runner allows
// it; every request is recorded and logged.

#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace eng {

enum class UrlOpening { Opened, Refused, LaunchFailed };

struct UrlOpenRecord {
    std::string url;
    UrlOpening result = UrlOpening::Refused;
    std::thread::id thread;
};

// True when the address was handed to the browser (callers may ignore it).
bool openUrl(std::string_view url);

// Lower-case scheme names; the build setting gives the default.
void setAllowedUrlSchemes(std::vector<std::string> schemes);
std::vector<std::string> allowedUrlSchemes();

enum class BrowserLaunch { Off, On };
// Off (the default): opened addresses are only recorded and logged.
void setBrowserLaunch(BrowserLaunch launch);

std::vector<UrlOpenRecord> urlOpenLog();
void clearUrlOpenLog();

}  // namespace eng
