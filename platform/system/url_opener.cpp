/*
 * Checks an address against a list of allowed schemes and for control characters, then starts
 * xdg-open if launching is on. The schemes, the launch switch and the request log share one
 * process-wide state, whose mutex guards the first two. openUrl copies those settings under the
 * lock and works from the copies, so a slow launch or log write doesn't hold up the setters.
 * Refused, failed and opened requests are all recorded.
 */
#include "platform/system/url_opener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <exception>
#include <mutex>
#include <optional>

#include "build_settings.h"
#include "platform/base/bounded_record.h"
#include "platform/base/log.h"
#include "platform/base/process_state.h"

extern char** environ;

namespace eng {
namespace {

constexpr const char* kTag = "url";

void lowerInPlace(std::string& text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
}

// Empty pieces are dropped and blanks are kept: "http,,HTTPS" gives "http" and "https". With no
// comma left, start becomes size + 1, which ends the loop.
std::vector<std::string> splitSchemes(std::string_view list) {
    std::vector<std::string> out;
    size_t start = 0;
    while (start <= list.size()) {
        size_t comma = list.find(',', start);
        if (comma == std::string_view::npos) comma = list.size();
        std::string scheme(list.substr(start, comma - start));
        lowerInPlace(scheme);
        if (!scheme.empty()) out.push_back(scheme);
        start = comma + 1;
    }
    return out;
}

struct OpenerState {
    std::mutex mutex;
    std::vector<std::string> schemes = splitSchemes(settings::kUrlOpenSchemes);
    BrowserLaunch launch = BrowserLaunch::Off;
    BoundedRecord<UrlOpenRecord> records{1000};
};

OpenerState& state() {
    static OpenerState* s = new OpenerState();  // never destroyed: any thread may open during exit
    return *s;
}

// The scheme before ':' (letters, digits, '+', '-', '.'; a letter first), lower-cased.
std::optional<std::string> schemeOf(std::string_view url) {
    const size_t colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0) return std::nullopt;
    std::string scheme;
    for (size_t i = 0; i < colon; ++i) {
        const auto c = static_cast<unsigned char>(url[i]);
        const bool ok = std::isalpha(c) || (i > 0 && (std::isdigit(c) || c == '+' || c == '-' || c == '.'));
        if (!ok) return std::nullopt;
        scheme.push_back(static_cast<char>(std::tolower(c)));
    }
    return scheme;
}

bool hasControlCharacters(std::string_view url) {
    return std::any_of(url.begin(), url.end(), [](char c) {
        // Plain char may be signed: without the cast, UTF-8 bytes from 0x80 up would be negative
        // and count as below 0x20.
        const auto u = static_cast<unsigned char>(c);
        return u < 0x20 || u == 0x7F;
    });
}

// xdg-open with the address as its one argument (no shell), reaped in the background.
bool launchBrowser(const std::string& url) {
    std::string program = "xdg-open";
    // argv takes writable char pointers, hence the local copies.
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    // Returns an error number, 0 on success. Success means the process started; how xdg-open exits
    // is not looked at.
    if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) return false;
    try {
        // waitpid blocks until the child ends, so it runs on its own thread; unwaited, the child
        // would stay a zombie. pid is captured by value because this frame may be gone by then.
        std::thread([pid] {
            int status = 0;
            waitpid(pid, &status, 0);
        }).detach();
    } catch (const std::exception& e) {
        // The browser is on its way all the same; only its exit goes unreaped.
        logWarning(kTag, std::string("no thread to reap xdg-open: ") + e.what());
    }
    return true;
}

void record(const std::string& url, UrlOpening result) {
    state().records.push({url, result, std::this_thread::get_id()});
}

}  // namespace

bool openUrl(std::string_view address) {
    const std::string url(address);
    const std::optional<std::string> scheme = schemeOf(url);
    std::vector<std::string> allowed;
    BrowserLaunch launch;
    {
        std::lock_guard lock(state().mutex);
        allowed = state().schemes;
        launch = state().launch;
    }
    const char* refusal = nullptr;
    if (!scheme || std::find(allowed.begin(), allowed.end(), *scheme) == allowed.end()) {
        refusal = "scheme not allowed";
    } else if (hasControlCharacters(url)) {
        refusal = "control characters in the address";
    }
    if (refusal) {
        logWarning(kTag, std::string("not opened (") + refusal + "): " + url);
        record(url, UrlOpening::Refused);
        return false;
    }
    logInfo(kTag, "open in browser: " + url);
    // With launching off this stays true: nothing is started, yet the request is recorded as
    // Opened.
    bool opened = true;
    if (launch == BrowserLaunch::On) {
        opened = launchBrowser(url);
        if (!opened) logWarning(kTag, "no browser could be started for " + url);
    }
    record(url, opened ? UrlOpening::Opened : UrlOpening::LaunchFailed);
    return opened;
}

// Replaces the whole list; an empty one refuses every address.
void setAllowedUrlSchemes(std::vector<std::string> schemes) {
    for (std::string& scheme : schemes) lowerInPlace(scheme);
    std::lock_guard lock(state().mutex);
    state().schemes = std::move(schemes);
}

std::vector<std::string> allowedUrlSchemes() {
    std::lock_guard lock(state().mutex);
    return state().schemes;
}

void setBrowserLaunch(BrowserLaunch launch) {
    std::lock_guard lock(state().mutex);
    state().launch = launch;
}

std::vector<UrlOpenRecord> urlOpenLog() { return state().records.snapshot(); }

void clearUrlOpenLog() { state().records.clear(); }

namespace {
// This clears only the log; it leaves the schemes and the launch switch as set.
[[maybe_unused]] const bool kRestarts = ProcessState::onRestart("url open log", [] {
    clearUrlOpenLog();
}, ProcessState::Stage::Records);
}  // namespace

}  // namespace eng
