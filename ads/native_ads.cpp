/*
 * Holds the current ad as static state under one lock and renews it on a ticker. A tick starts
 * downloadAds(), the response goes through the parser, and downloadIcon() fetches the picture; the
 * new ad counts as online only once iconArrived() has accepted that picture. A failure on the way
 * ends the round in offline mode, where the getters give out the data from setOfflineData(). The
 * getters also record what they handed out, which is what a tap then opens. Methods release the
 * lock before they call one another or do slow work, because the mutex is not recursive.
 */
#include "ads/native_ads.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "ads/ad_ticker.h"
#include "ads/native_ad_answers.h"
#include "build_settings.h"
#include "core/game_servers.h"
#include "core/global_var.h"
#include "core/tarvo_analytics.h"
#include "platform/base/log.h"
#include "platform/base/process_state.h"
#include "platform/files/file_utils.h"
#include "platform/net/downloader.h"
#include "platform/net/http_client.h"
#include "platform/net/server_addresses.h"
#include "platform/sprite/sprite.h"
#include "platform/texture/png_decoder.h"

namespace {

constexpr const char* kTag = "NativeAds";
constexpr int kRefreshRate = 60;
constexpr unsigned kTickMs = 1000;
constexpr int kFirstRequestTick = 5;
// The counter is raised before use, so the first icon of a run is adicon3.png and the first number
// deleted is 0.
constexpr int kFirstRefreshCounter = 2;
// Icons kept in a run: fetching icon n deletes icon n - 3.
constexpr int kIconsKept = 2;
// A response file this short is no answer; the last host fetch stands in.
constexpr size_t kShortestResponse = 14;
// NativeAdBoard replaces this scale with one that fits its table.
constexpr float kOnlineIconScale = 0.33f;
constexpr const char* kIgnoreLocation = "IGNORE_LOCATION";
constexpr const char* kWarningCategory = "PERINGATAN";
constexpr const char* kResponseFile = "ad.json";
constexpr const char* kLocationFile = "location.json";
constexpr const char* kLocationPath = "/json/";
constexpr const char* kStoreAppPage = "/store/apps/details?id=";
constexpr std::chrono::milliseconds kResetWait{15000};

// Created at the first call, so it does not depend on the order in which static objects of
// different files are set up.
AdTicker& ticker() {
    static AdTicker t;
    return t;
}

std::string writable(const std::string& name) { return eng::FileUtils::writablePath() + name; }
std::string iconName(int number) { return "adicon" + std::to_string(number) + ".png"; }

std::string adRequestAddress(const std::string& adspotId) {
    return serverUrl(GameServer::NativeAdNetwork,
                     "/ad?adspot_id=" + adspotId + "&ad_type=5&audience_id_type=3&os=android&number=1");
}

// The host's answer, or nothing when it is too big to be an ad response.
std::string fetchThroughHost(const std::string& url) {
    // Returns only when the host has answered, so callers must not hold the lock here.
    std::string text = GlobalVar::jniGetStringFromURL(url.c_str());
    if (text.size() > settings::kNativeAdResponseMaxBytes) {
        eng::logWarning(kTag, "host fetch refused: " + std::to_string(text.size()) + " bytes");
        return {};
    }
    return text;
}

// A file of the writable directory within the cap, or nothing.
std::optional<std::string> readCapped(const std::string& path, unsigned long maxBytes) {
    // The size is looked up before reading, so that an oversized file is not loaded into memory
    // just to be refused.
    const int64_t size = eng::FileUtils::fileSize(path);
    if (size < 0 || static_cast<uint64_t>(size) > maxBytes) return std::nullopt;
    return eng::FileUtils::readText(path);
}

// Decodes the whole picture once and drops the pixels, just to learn whether it can be shown. An
// icon that fails here does not become the current ad, so its round ends offline.
bool isUsableIcon(const std::string& path) {
    const int64_t size = eng::FileUtils::fileSize(path);
    if (size < 0 || static_cast<uint64_t>(size) > settings::kNativeAdIconMaxBytes) return false;
    const auto bytes = eng::FileUtils::readBytes(path);
    if (!bytes) return false;
    const eng::DecodedPng png = eng::decodePng(bytes->data(), bytes->size(),
                                               {settings::kNativeAdIconMaxBytes, settings::kNativeAdIconMaxSide});
    if (!png.ok()) eng::logWarning(kTag, "advertiser icon refused: " + png.error);
    return png.ok();
}

// Ad-supplied addresses reach the browser or the network only as http or https.
bool isWebAddress(const std::string& url, std::string_view what) {
    if (eng::isHttpOrHttpsUrl(url)) return true;
    eng::logWarning(kTag, std::string(what) + " ignored: not an http or https address");
    return false;
}

void sendImpression(const std::string& url) {
    // The answer is not looked at: a lost impression is not sent again.
    if (isWebAddress(url, "impression")) eng::HttpClient::shared().get(url);
}

}  // namespace

// Guards the static fields below. Several threads use them: the ticker, the download callbacks and
// the engine thread.
std::mutex NativeAds::_lock;
int NativeAds::_timer = 0;
// In ticks. timer() counts up before it compares, so no refresh falls due while this is 0.
int NativeAds::_refreshTime = 0;
int NativeAds::_refreshCounter = kFirstRefreshCounter;
// True from the start of a request until its icon is accepted or the round fails.
bool NativeAds::_onProgress = false;
// What the getters will hand out next; _isShowingOnlineAds tells what they handed out last.
bool NativeAds::_offlineMode = true;
// True when no impression is owed: it has been sent, or there is no online ad to report.
bool NativeAds::_hasRegistered = false;
bool NativeAds::_nativeLoaded = false;
bool NativeAds::_timerEnabled = true;
// A round has ended, with an online ad or without one.
bool NativeAds::_adsReady = false;
bool NativeAds::_isShowingOnlineAds = false;
bool NativeAds::_isIndonesia = false;
std::string NativeAds::_nativeURL;
// The click address of the ad last handed out. _parsedUrl may already belong to a newer one.
std::string NativeAds::_activeURL;
// Spare response text, used when the downloaded file is too short to be an answer.
std::string NativeAds::_jsonData;
// Empty, a country name, the start of an answer without a country, or the marker that stops
// further look-ups.
std::string NativeAds::_location;
std::string NativeAds::_parsedIconUrl;
std::string NativeAds::_parsedImpUrl;
std::string NativeAds::_parsedUrl;
std::string NativeAds::_parsedTitle;
std::string NativeAds::_parsedAdvertiserName;
std::string NativeAds::_offlineTitle;
std::string NativeAds::_offlineText;
std::string NativeAds::_offlinePackage;
std::string NativeAds::_offlineIconPath;
std::shared_ptr<eng::Downloader> NativeAds::_downloader;

namespace {
// The timer thread and the downloads end before any facility they use goes back to its start.
[[maybe_unused]] const bool kRestarts =
    eng::ProcessState::onRestart("NativeAds", &NativeAds::resetProcessState, eng::ProcessState::Stage::Threads);
}  // namespace

// --- launch ---

void NativeAds::initWithAdspotID(const std::string& adspotId) {
    // The ticker starts first, but its first request is due only on tick 5, and downloadAds()
    // returns while there is no downloader.
    setRefreshRate(kRefreshRate);
    adsScheduler(&NativeAds::timer, kTickMs);
    std::string url = adRequestAddress(adspotId);
    {
        std::lock_guard lock(_lock);
        _nativeURL = url;
    }
    // Creates the downloader, without which downloadLocation() at the end would return at once.
    reset();
    std::string first = fetchThroughHost(url);
    {
        std::lock_guard lock(_lock);
        _jsonData = std::move(first);
    }
    downloadLocation();
}

void NativeAds::setOfflineData(const std::string& title, const std::string& text, const std::string& package,
                               const std::string& iconPath) {
    std::lock_guard lock(_lock);
    _offlineTitle = title;
    _offlineText = text;
    _offlinePackage = package;
    _offlineIconPath = iconPath;
}

void NativeAds::adsScheduler(std::function<void()> fn, unsigned ms) {
    {
        std::lock_guard lock(_lock);
        // With the timer switched off before launch no ticker is started, and setTimerEnabled()
        // does not start one later; it only lets a running ticker count again.
        if (!_timerEnabled) return;
    }
    ticker().start(std::move(fn), ms / 1000.0);
}

void NativeAds::setRefreshRate(int rate) {
    std::lock_guard lock(_lock);
    // A rate of 60 makes the refresh fall on tick 61 after the last restart of the count.
    _refreshTime = rate + 1;
}

void NativeAds::setTimerEnabled(bool enabled, int refreshRate) {
    {
        std::lock_guard lock(_lock);
        _timerEnabled = enabled;
    }
    // Called after the lock is released, since it takes the lock itself. When disabled, the value
    // becomes 1 but has no effect, as timer() returns before counting.
    setRefreshRate(enabled ? refreshRate : 0);
}

void NativeAds::reset() {
    std::lock_guard lock(_lock);
    _parsedIconUrl.clear();
    _parsedImpUrl.clear();
    _parsedUrl.clear();
    _parsedTitle.clear();
    _parsedAdvertiserName.clear();
    // Users copy this pointer under the lock and work on their copy, so replacing it does not take
    // a downloader away from a call in progress.
    _downloader = eng::Downloader::create();
}

// --- ticks and requests ---

void NativeAds::timer() {
    bool request = false;
    {
        std::lock_guard lock(_lock);
        if (!_timerEnabled) return;
        ++_timer;
        // If the request fails without a response, the count restarts at 0 and _nativeLoaded stays
        // false, so the next try comes 5 ticks later. Once a response has arrived, usable or not,
        // only the refresh interval counts.
        if (_timer == kFirstRequestTick && !_nativeLoaded) request = true;
        // Tests for equality, so a refresh that falls due during a request is skipped and the
        // count runs on. The end of that request sets the count back to 0, which makes the next
        // refresh possible.
        if (_timer == _refreshTime && !_onProgress) {
            _timer = 0;
            _adsReady = false;
            _offlineMode = true;  // boards built from now on show the offline ad
            request = true;
        }
    }
    if (request) downloadAds();
}

void NativeAds::downloadAds() {
    std::shared_ptr<eng::Downloader> downloader;
    std::string url;
    {
        std::lock_guard lock(_lock);
        if (_onProgress || !_downloader) return;
        // Tested and set under the same lock, so two callers cannot both start a round. Each path
        // from here must end in iconArrived(), iconFailed() or downloadParseFailed(), which clear
        // the flag; otherwise no further ad would be requested.
        _onProgress = true;
        downloader = _downloader;
        url = _nativeURL;
    }
    downloader->startDownload({url, writable(kResponseFile), kResponseFile}, [](const eng::DownloadTask&) { responseArrived(); },
                              [](const eng::DownloadTask&, const eng::DownloadFailure&) { downloadParseFailed(); });
}

void NativeAds::responseArrived() {
    {
        std::lock_guard lock(_lock);
        _nativeLoaded = true;
    }
    const auto file = readCapped(writable(kResponseFile), settings::kNativeAdResponseMaxBytes);
    if (!file) {
        eng::logWarning(kTag, "ad response refused: missing or above the size cap");
        downloadParseFailed();
        return;
    }
    std::string text;
    {
        std::lock_guard lock(_lock);
        // A file of exactly 14 bytes still counts as too short, one of 15 is taken. For a short
        // one such as "{}" the text of the last host fetch stays and is parsed instead.
        if (file->size() > kShortestResponse) _jsonData = *file;
        text = _jsonData;
    }
    if (text.size() <= kShortestResponse) {
        downloadParseFailed();
        return;
    }
    downloadParseSuccess(text);
}

// Does the parsing itself, so it can still end in failure despite its name.
void NativeAds::downloadParseSuccess(const std::string& text) {
    const AdResponse response =
        parseAdResponse(text, settings::kNativeAdResponseMaxBytes, settings::kNativeAdTextMaxCharacters);
    if (response.outcome != AdResponse::Outcome::Items) {
        downloadParseFailed();
        return;
    }
    {
        std::lock_guard lock(_lock);
        // The fields are about to change while the old icon is still the newest one on disk.
        // Staying offline until the new icon arrives keeps one ad's texts from appearing beside
        // another's picture.
        _offlineMode = true;
        // Must be in the order of AdItemKey, since the loop pairs the two by index.
        std::string* const stored[] = {&_parsedIconUrl, &_parsedImpUrl, &_parsedUrl, &_parsedTitle,
                                       &_parsedAdvertiserName};
        for (size_t i = 0; i < response.fields.size(); ++i) {
            // A missing key leaves the previous ad's value in place for a moment;
            // downloadParseFailed() below then clears all five.
            if (response.fields[i]) *stored[i] = *response.fields[i];
        }
    }
    const std::string missing = response.missingKeysText();
    if (!missing.empty()) {
        downloadParseFailed();
        {
            std::lock_guard lock(_lock);
            _location = kIgnoreLocation;  // no more look-ups in this run
        }
        TarvoAnalytics::logAction(kWarningCategory, missing.c_str());
    }
    {
        std::lock_guard lock(_lock);
        // The new ad owes one impression, which the first getter to hand it out sends. After a
        // missing key iconFailed() sets the flag again.
        _hasRegistered = false;
    }
    downloadIcon();  // after a missing key its address is empty, so it fails
    // Comes after the icon download has been started, so that the wait for the host does not delay
    // it.
    fetchNextResponse();
}

// Ends a round without an ad: drops the parsed data and returns to the offline ad. It takes the
// lock and then waits for a host fetch, so the caller must not hold the lock.
void NativeAds::downloadParseFailed() {
    {
        std::lock_guard lock(_lock);
        _parsedIconUrl.clear();
        _parsedImpUrl.clear();
        _parsedUrl.clear();
        _parsedTitle.clear();
        _parsedAdvertiserName.clear();
        _offlineMode = true;
        _hasRegistered = true;
        _adsReady = true;
        // Restarts the interval from the moment of failure.
        _timer = 0;
        _onProgress = false;
    }
    fetchNextResponse();
}

void NativeAds::fetchNextResponse() {
    std::string url;
    {
        std::lock_guard lock(_lock);
        url = _nativeURL;
    }
    // Fetched without the lock, or the getters would block for as long as the host takes.
    std::string next = fetchThroughHost(url);
    std::lock_guard lock(_lock);
    // A refused fetch stores an empty text, so the next short response has nothing to fall back on
    // and fails.
    _jsonData = std::move(next);
}

// --- icon and geolocation ---

void NativeAds::downloadIcon() {
    std::shared_ptr<eng::Downloader> downloader;
    std::string url;
    int stale = 0;
    int number = 0;
    {
        std::lock_guard lock(_lock);
        // With the counter at 5, icon 3 is deleted and icon 6 is fetched, which leaves 4 and 5
        // beside the new one.
        stale = _refreshCounter - kIconsKept;
        number = ++_refreshCounter;
        url = _parsedIconUrl;
        downloader = _downloader;
    }
    const std::string stalePath = writable(iconName(stale));
    if (eng::FileUtils::fileExists(stalePath)) eng::FileUtils::removeFile(stalePath);
    // Without a downloader no callback would come, so the round has to be ended here to clear
    // _onProgress.
    if (!downloader) {
        iconFailed();
        return;
    }
    const std::string name = iconName(number);
    downloader->startDownload(
        {url, writable(name), name}, [](const eng::DownloadTask& task) { iconArrived(task.storagePath); },
        [](const eng::DownloadTask&, const eng::DownloadFailure&) { iconFailed(); });
}

void NativeAds::iconArrived(const std::string& path) {
    if (!isUsableIcon(path)) {
        iconFailed();
        return;
    }
    bool lookUp = false;
    {
        std::lock_guard lock(_lock);
        _timer = 0;
        _adsReady = true;
        _onProgress = false;
        // Set under the same lock as the other results, and only after the file has passed its
        // check, so a getter that sees online mode finds the texts and the icon of the same ad.
        _offlineMode = false;  // the online ad is current
        // An empty location, left by a failed look-up, is asked for again after each good icon,
        // and so is a two-letter one such as "ID". "IGNORE_LOCATION" is long enough to end the
        // look-ups.
        lookUp = _location.size() < 3;
    }
    if (lookUp) downloadLocation();
}

// Unlike downloadParseFailed(), keeps the parsed texts, which offline mode hides, and fetches
// nothing from the host.
void NativeAds::iconFailed() {
    std::lock_guard lock(_lock);
    _timer = 0;
    _offlineMode = true;
    _adsReady = true;
    _onProgress = false;
    _hasRegistered = true;
}

void NativeAds::downloadLocation() {
    std::shared_ptr<eng::Downloader> downloader;
    {
        std::lock_guard lock(_lock);
        downloader = _downloader;
    }
    if (!downloader) return;
    // A failed look-up changes nothing.
    downloader->startDownload({serverUrl(GameServer::GeolocationService, kLocationPath),
                               writable(kLocationFile), kLocationFile},
                              [](const eng::DownloadTask&) { locationArrived(); });
}

void NativeAds::locationArrived() {
    const auto text = readCapped(writable(kLocationFile), settings::kNativeAdLocationMaxBytes);
    // A missing or oversized file becomes an empty text, which does not parse, so it ends as
    // Unusable.
    const LocationAnswer answer = parseLocation(text.value_or(std::string()), settings::kNativeAdLocationMaxBytes,
                                                settings::kNativeAdTextMaxCharacters);
    std::lock_guard lock(_lock);
    switch (answer.outcome) {
        case LocationAnswer::Outcome::Unusable: _location.clear(); break;
        case LocationAnswer::Outcome::Country: _location = answer.country; break;
        case LocationAnswer::Outcome::NoCountry:
            // NoCountry means that the text was parsed, so it has a value here. Keeping its start,
            // for example {"a":1} with 7 characters, makes the location long enough to stop the
            // look-ups.
            _location = cutToCharacters(*text, settings::kNativeAdTextMaxCharacters);
            break;
    }
}

// --- getters and the tap ---

void NativeAds::handOutOnline(const std::string& clickUrl, const std::string& impressionUrl) {
    bool impressionDue = false;
    {
        std::lock_guard lock(_lock);
        _isShowingOnlineAds = true;
        // Fixes the tap's target at the moment of handing out, so a refresh while the board is on
        // screen does not change what the tap opens.
        _activeURL = clickUrl;
        // Read and set in one step: the icon, the name and the title of one board each come
        // through here, and only the first of them sends the impression.
        impressionDue = !_hasRegistered;
        _hasRegistered = true;
    }
    if (impressionDue) sendImpression(impressionUrl);
}

eng::Ptr<eng::Sprite> NativeAds::getAdvertiserIcon() {
    bool online = false;
    std::string clickUrl, impressionUrl, iconPath;
    {
        std::lock_guard lock(_lock);
        online = !_offlineMode;
        clickUrl = _parsedUrl;
        impressionUrl = _parsedImpUrl;
        iconPath = writable(iconName(_refreshCounter));
    }
    if (online) {
        if (eng::FileUtils::fileExists(iconPath)) {
            eng::Ptr<eng::Sprite> icon = eng::Sprite::create(iconPath);
            // The file can exist and still give no picture; the sprite is then a placeholder, and
            // the offline ad is used.
            if (!icon->isPlaceholder()) {
                icon->setScale(kOnlineIconScale);
                handOutOnline(clickUrl, impressionUrl);
                return icon;
            }
        }
        downloadParseFailed();  // with its host fetch, here on the engine thread
    }
    std::string offlineIcon;
    {
        std::lock_guard lock(_lock);
        _isShowingOnlineAds = false;
        offlineIcon = _offlineIconPath;
    }
    // Reached in offline mode and after a failed online icon alike. No impression is sent for it.
    return eng::Sprite::create(offlineIcon);
}

std::string NativeAds::getTitle() {
    std::string text, clickUrl, impressionUrl;
    {
        std::lock_guard lock(_lock);
        if (_offlineMode) {
            _isShowingOnlineAds = false;
            // The offline names run crosswise: the ad's title is _offlineText, while
            // getAdvertiserName() returns _offlineTitle.
            return _offlineText;
        }
        text = _parsedTitle;
        clickUrl = _parsedUrl;
        impressionUrl = _parsedImpUrl;
    }
    // Outside the block above, because it takes the lock itself.
    handOutOnline(clickUrl, impressionUrl);
    return text;
}

std::string NativeAds::getAdvertiserName() {
    std::string text, clickUrl, impressionUrl;
    {
        std::lock_guard lock(_lock);
        if (_offlineMode) {
            _isShowingOnlineAds = false;
            return _offlineTitle;
        }
        text = _parsedAdvertiserName;
        clickUrl = _parsedUrl;
        impressionUrl = _parsedImpUrl;
    }
    handOutOnline(clickUrl, impressionUrl);
    return text;
}

void NativeAds::registerImpression() {
    std::string url;
    {
        std::lock_guard lock(_lock);
        // Neither reads nor sets _hasRegistered, so each call made in online mode sends one more
        // impression.
        if (_offlineMode) return;
        url = _parsedImpUrl;
    }
    sendImpression(url);
}

std::string NativeAds::getUrl() {
    std::lock_guard lock(_lock);
    // Built for the ad that is current now, whereas a tap follows the ad that was handed out.
    if (_offlineMode) return std::string(settings::kAppStoreUrl) + kStoreAppPage + _offlinePackage;
    return _parsedUrl;
}

void NativeAds::TextAdsClickCallback(eng::Node*) {
    bool online = false;
    std::string url, package;
    {
        std::lock_guard lock(_lock);
        // Asks what was last shown, not _offlineMode: a refresh may have changed the mode since
        // the board was built.
        online = _isShowingOnlineAds;
        url = _activeURL;
        package = _offlinePackage;
    }
    if (!online) {
        GlobalVar::jniOpenOtherApps(package.c_str());
        return;
    }
    // An address of another kind is logged and the tap opens nothing.
    if (isWebAddress(url, "click address")) GlobalVar::jniShowUrl(url.c_str());
}

bool NativeAds::isOfflineMode() {
    std::lock_guard lock(_lock);
    return _offlineMode;
}

bool NativeAds::isIndonesia() {
    {
        std::lock_guard lock(_lock);
        // Only a positive answer is remembered; a negative one is worked out afresh, as the
        // location may arrive later.
        if (_isIndonesia) return true;
    }
    const std::string country = GlobalVar::jniGetCountry();
    std::lock_guard lock(_lock);
    // The host's country comes first and the looked-up location counts only when the host names
    // none: "Malaysia" from the host gives false even if the location is "Indonesia".
    _isIndonesia = country == "Indonesia" || (country.empty() && _location == "Indonesia");
    return _isIndonesia;
}

// --- tests and the process state ---

NativeAds::Snapshot NativeAds::snapshot() {
    // One lock over the whole copy, so the values belong to the same moment.
    std::lock_guard lock(_lock);
    Snapshot s;
    s.timer = _timer;
    s.refreshTime = _refreshTime;
    s.refreshCounter = _refreshCounter;
    s.onProgress = _onProgress;
    s.offlineMode = _offlineMode;
    s.hasRegistered = _hasRegistered;
    s.nativeLoaded = _nativeLoaded;
    s.timerEnabled = _timerEnabled;
    s.adsReady = _adsReady;
    s.isShowingOnlineAds = _isShowingOnlineAds;
    s.nativeURL = _nativeURL;
    s.activeURL = _activeURL;
    s.jsonData = _jsonData;
    s.location = _location;
    s.parsedIconUrl = _parsedIconUrl;
    s.parsedImpUrl = _parsedImpUrl;
    s.parsedUrl = _parsedUrl;
    s.parsedTitle = _parsedTitle;
    s.parsedAdvertiserName = _parsedAdvertiserName;
    return s;
}

bool NativeAds::waitUntilSettled(std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    // The ticker comes first, because a tick still under way may start a download that has to be
    // waited for as well.
    if (!ticker().waitCaughtUp(timeout)) return false;
    std::shared_ptr<eng::Downloader> downloader;
    {
        std::lock_guard lock(_lock);
        downloader = _downloader;
    }
    // Both waits share one deadline: of 500 ms, 200 spent on the ticker leave 300 for the
    // downloads. Time already overrun counts as 0.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    return !downloader || downloader->waitUntilIdle(std::max(left, std::chrono::milliseconds(0)));
}

void NativeAds::resetProcessState() {
    // Stopped first, so that no tick starts a new download during the reset.
    ticker().stop();
    std::shared_ptr<eng::Downloader> downloader;
    {
        std::lock_guard lock(_lock);
        // Leaves _downloader null, so callbacks that still run cannot start another download; an
        // icon step among them ends in iconFailed().
        downloader = std::move(_downloader);
    }
    // Waits without the lock, because the callbacks it waits for need it. After the time limit the
    // reset goes on with a warning.
    if (downloader && !downloader->waitUntilIdle(kResetWait)) {
        eng::logWarning(kTag, "downloads still under way at reset");
    }
    std::lock_guard lock(_lock);
    // Cleared only after the wait, so what the last callbacks wrote is overwritten too.
    _timer = 0;
    _refreshTime = 0;
    _refreshCounter = kFirstRefreshCounter;
    _onProgress = false;
    _offlineMode = true;
    _hasRegistered = false;
    _nativeLoaded = false;
    _timerEnabled = true;
    _adsReady = false;
    _isShowingOnlineAds = false;
    _isIndonesia = false;
    // The offline texts go as well, so setOfflineData() has to be called again after a restart.
    for (std::string* text : {&_nativeURL, &_activeURL, &_jsonData, &_location, &_parsedIconUrl, &_parsedImpUrl,
                              &_parsedUrl, &_parsedTitle, &_parsedAdvertiserName, &_offlineTitle, &_offlineText,
                              &_offlinePackage, &_offlineIconPath}) {
        text->clear();
    }
}
