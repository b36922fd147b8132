/*
 * Downloads a feed of house ads and the units' pictures, and answers questions about them from one
 * locked `Shared` object. `init` clears the old cache, starts the retry ticker and requests the
 * feed; the feed's handler stores the text, and `parseAds` takes over its titles and units and
 * starts the picture downloads. A failed download raises a single flag, which the ticker turns
 * into a new feed request. A reset raises the run number, and handlers from earlier runs then drop
 * out. Functions ending in `Locked` expect the caller to hold the mutex, which is not recursive.
 */
#include "ads/tarvo_internal_ads.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <utility>

#include "ads/ad_ticker.h"
#include "ads/house_ads_slots.h"
#include "build_settings.h"
#include "core/game_servers.h"
#include "core/global_var.h"
#include "core/percent_encoding.h"
#include "platform/base/process_state.h"
#include "platform/files/file_utils.h"
#include "platform/net/http_client.h"
#include "platform/net/net_activity.h"
#include "platform/net/server_addresses.h"  // isHttpOrHttpsUrl
#include "platform/sprite/sprite.h"
#include "platform/texture/png_decoder.h"

namespace {

// `init` removes this folder under its name without the slash, so the two spellings must stay in
// step.
constexpr const char* kCacheFolder = "internal/";
constexpr const char* kFeedFile = "TRVAds.json";
// How long the launch waits for the retry thread's first call.
constexpr std::chrono::seconds kFirstRetryWait{2};

// Unit 7 gives `unit7_ads.png`. The name depends on the id alone, so a new picture address for the
// same unit writes to the same file.
std::string pictureFileName(int id) { return "unit" + std::to_string(id) + "_ads.png"; }

// `Loaded` is set after the file has decoded, not when the download ends. `Failed` lets the next
// parsed feed ask for the picture again.
enum class PictureState { Downloading, Loaded, Failed };
struct Picture {
    std::string url;
    PictureState state = PictureState::Downloading;
};

struct Shared {
    std::mutex mutex;  // the house-ads lock
    // Written by init before the retry thread starts.
    std::string packageName, platform, requestURL, cacheFolder;
    std::string jsonData;
    std::string titleID, titleEN, descriptionID, descriptionEN;
    std::vector<TarvoInternalAds::AdsStruct> adsVector;
    HouseAdsSlots slots;
    // One flag serves feed and pictures alike, because a retry starts from the feed in both cases.
    bool isFailedDownload = false;
    // By unit id: the picture asked for in this run and how it went.
    std::map<int, Picture> pictures;
    // Handlers of downloads begun before a reset find another run and do nothing.
    uint64_t run = 0;
};

// Never destroyed: download handlers may run during exit.
Shared& shared() {
    static Shared* s = new Shared();
    return *s;
}

// The retry thread. It follows the engine's clock; it is stopped, and waited
// for, at a reset and when the process ends.
AdTicker& retryTicker() {
    static AdTicker ticker;
    return ticker;
}

// A missing, unreadable or oversized file gives an empty string, which callers treat as no
// content. A file of exactly `maxBytes` is kept.
std::string readCapped(const std::string& path, size_t maxBytes) {
    std::ifstream in(path, std::ios::binary);
    std::string text;
    if (!in) return text;
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (text.size() > maxBytes) text.clear();
    return text;
}

// A picture counts only when it decodes whole within the size caps.
bool pictureDecodes(const std::string& path) {
    const size_t maxBytes = static_cast<size_t>(settings::kHouseAdsPictureMaxBytes);
    const std::string bytes = readCapped(path, maxBytes);
    if (bytes.empty()) return false;
    // The side limit is needed besides the byte cap, since a small compressed file can unpack into
    // a very large picture.
    const eng::PngLimits limits{maxBytes, static_cast<uint32_t>(settings::kHouseAdsPictureMaxSide)};
    return eng::decodePng(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), limits).ok();
}

std::string platformUrl(const std::string& pathAndQuery) {
    return serverUrl(GameServer::PlatformServer, pathAndQuery);
}

// Action "ads_view", id 7 and package "abc" give the path `/cross/v1/ads_view/7/abc/android`. The
// action is not encoded, so pass plain path words.
std::string unitEndpoint(const char* action, int id, const std::string& packageName) {
    return platformUrl("/cross/v1/" + std::string(action) + "/" + std::to_string(id) + "/" +
                       percentEncoded(packageName) + "/android");
}

// Declared early because the start functions below bind these handlers into their jobs.
void onFeedDownloaded(uint64_t run, int slot);
void onPictureDownloaded(uint64_t run, int slot, int id, const std::string& url);
void onDownloadFailed(uint64_t run, int slot, int id);

constexpr int kFeedId = -1;  // not a unit

// Under the lock.
void startFeedLocked(Shared& s) {
    // The folder is also empty after a reset, and when the writable path was not absolute; no feed
    // is requested then.
    if (s.cacheFolder.empty()) return;  // before init
    HouseAdsSlots::Job job;
    job.task = {s.requestURL, s.cacheFolder + kFeedFile, kFeedFile,
                static_cast<uint64_t>(settings::kHouseAdsFeedMaxBytes)};
    // Copied so that the handlers keep the number of the run they began in; reading `s.run` later
    // would always match.
    const uint64_t run = s.run;
    job.onSuccess = [run](int slot) { onFeedDownloaded(run, slot); };
    job.onFailure = [run](int slot) { onDownloadFailed(run, slot, kFeedId); };
    // Called with the lock held, and the handlers take the same lock, so `start` must not run a
    // handler on this thread before returning.
    s.slots.start(std::move(job));
}

// Under the lock. Only http and https addresses are fetched.
void startPictureLocked(Shared& s, int id, const std::string& url) {
    if (s.cacheFolder.empty() || !eng::isHttpOrHttpsUrl(url)) return;
    // Recorded before the job starts, so that its handler finds the entry. Replacing an entry also
    // makes a late success for the old address recognisable.
    s.pictures[id] = Picture{url, PictureState::Downloading};
    HouseAdsSlots::Job job;
    job.task = {url, s.cacheFolder + pictureFileName(id), pictureFileName(id),
                static_cast<uint64_t>(settings::kHouseAdsPictureMaxBytes)};
    const uint64_t run = s.run;
    job.onSuccess = [run, id, url](int slot) { onPictureDownloaded(run, slot, id, url); };
    job.onFailure = [run, id](int slot) { onDownloadFailed(run, slot, id); };
    s.slots.start(std::move(job));
}

// Releases the slot; false when the download belongs to an earlier run.
bool endDownloadLocked(Shared& s, uint64_t run, int slot) {
    // After a reset the same slot number may belong to a new download, so an old handler must not
    // release it.
    if (run != s.run) return false;
    s.slots.release(slot);
    return true;
}

void onFeedDownloaded(uint64_t run, int slot) {
    Shared& s = shared();
    std::string path;
    {
        std::lock_guard lock(s.mutex);
        if (!endDownloadLocked(s, run, slot)) return;
        path = s.cacheFolder + kFeedFile;
    }
    std::string text = readCapped(path, static_cast<size_t>(settings::kHouseAdsFeedMaxBytes));
    {
        std::lock_guard lock(s.mutex);
        // Checked again because a reset may have come while the file was read without the lock.
        if (run != s.run) return;
        s.jsonData = std::move(text);
    }
    // Called with the lock released, since `parseAds` takes it itself.
    TarvoInternalAds::parseAds();
}

void onPictureDownloaded(uint64_t run, int slot, int id, const std::string& url) {
    Shared& s = shared();
    std::string path;
    {
        std::lock_guard lock(s.mutex);
        if (!endDownloadLocked(s, run, slot)) return;
        path = s.cacheFolder + pictureFileName(id);
    }
    // Reading and decoding can take long, so they run without the lock, which the getters also
    // need.
    const bool whole = pictureDecodes(path);
    std::lock_guard lock(s.mutex);
    if (run != s.run) return;
    const auto it = s.pictures.find(id);
    // A newer feed may have given the unit another address in the meantime. The result for the old
    // address must not mark the new picture as loaded.
    if (it == s.pictures.end() || it->second.url != url) return;
    it->second.state = whole ? PictureState::Loaded : PictureState::Failed;
    if (!whole) s.isFailedDownload = true;
}

void onDownloadFailed(uint64_t run, int slot, int id) {
    Shared& s = shared();
    std::lock_guard lock(s.mutex);
    if (!endDownloadLocked(s, run, slot)) return;
    // A failed feed has no picture entry to mark; it just raises the retry flag.
    if (id != kFeedId) {
        if (auto it = s.pictures.find(id); it != s.pictures.end()) it->second.state = PictureState::Failed;
    }
    s.isFailedDownload = true;
}

}  // namespace

bool TarvoInternalAds::shouldShowExitAds = true;
bool TarvoInternalAds::isShowingExitAds = false;

namespace {
[[maybe_unused]] const bool kRestarts = eng::ProcessState::onRestart("TarvoInternalAds", &TarvoInternalAds::reset);
}  // namespace

void TarvoInternalAds::reset() {
    // Not under the lock: a retry under way may be waiting for it.
    retryTicker().stop();
    Shared& s = shared();
    {
        std::lock_guard lock(s.mutex);
        // Raised under the same lock that clears the state, so a handler sees either the old run
        // with its data or the new run, never a mixture.
        ++s.run;
        s.packageName.clear();
        s.platform.clear();
        s.requestURL.clear();
        s.cacheFolder.clear();
        s.jsonData.clear();
        s.titleID.clear();
        s.titleEN.clear();
        s.descriptionID.clear();
        s.descriptionEN.clear();
        s.adsVector.clear();
        s.slots.clear();
        s.isFailedDownload = false;
        s.pictures.clear();
    }
    shouldShowExitAds = true;
    isShowingExitAds = false;
}

void TarvoInternalAds::init() {
    // The host is asked before the lock is taken, so no other thread waits on that call.
    const std::string packageName = GlobalVar::jniGetPackageName();
    const std::string writable = eng::FileUtils::writablePath();
    {
        Shared& s = shared();
        std::lock_guard lock(s.mutex);
        s.packageName = packageName;
        s.platform = "android";
        s.requestURL = platformUrl("/cross/v1/ads_request/" + percentEncoded(s.packageName) + "/" +
                                   percentEncoded(s.platform));
        // Downloads go only under an absolute writable folder.
        if (eng::FileUtils::isAbsolute(writable)) s.cacheFolder = writable + kCacheFolder;
    }
    // Refused unless strictly inside the writable folder; a link is removed, never followed.
    if (eng::FileUtils::isAbsolute(writable)) eng::FileUtils::removeFolder(writable + "internal");
    // Downloads begin after the folder removal above, which could otherwise delete a file just
    // fetched.
    downloadFailScheduler(retryDownload, kRetryMilliseconds);
    downloadAds();
}

void TarvoInternalAds::downloadAds() {
    Shared& s = shared();
    std::lock_guard lock(s.mutex);
    startFeedLocked(s);
}

// Failures between two ticks merge into one request: if three pictures fail, the feed is fetched
// once and parsing it asks for those three again, provided it still lists them.
void TarvoInternalAds::retryDownload() {
    Shared& s = shared();
    std::lock_guard lock(s.mutex);
    if (!s.isFailedDownload) return;
    // Cleared before the request, so a failure of the new download raises it again for a later
    // tick.
    s.isFailedDownload = false;
    startFeedLocked(s);
}

void TarvoInternalAds::downloadFailScheduler(std::function<void()> fn, unsigned ms) {
    // Dividing by 1000.0 keeps fractions: 2500 ms becomes 2.5 seconds, where integer division
    // would give 2.
    retryTicker().start(std::move(fn), ms / 1000.0);
    // The first call finds no failure: it must come before any download can fail.
    retryTicker().waitCaughtUp(kFirstRetryWait);
}

bool TarvoInternalAds::waitUntilSettled(std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    // The ticker is waited for first, because a due tick may start a download that the network
    // wait must then cover.
    if (!retryTicker().waitCaughtUp(timeout)) return false;
    // Both waits share one timeout: with 500 ms given and 200 ms spent on the ticker, 300 ms
    // remain for the network. A negative remainder becomes 0.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    return eng::waitUntilNetworkIdle(std::max(left, std::chrono::milliseconds(0)));
}

// The answer holds only for the moment of the call; another thread may take the slot once the lock
// is released.
int TarvoInternalAds::getIdleDownloader() {
    Shared& s = shared();
    std::lock_guard lock(s.mutex);
    return s.slots.idleSlot();
}

// Starts the download even if the picture is already there. The unit goes back to `Downloading`,
// so `isAdLoaded` answers false until the new file has decoded.
void TarvoInternalAds::downloadImage(int id, std::string url) {
    Shared& s = shared();
    std::lock_guard lock(s.mutex);
    startPictureLocked(s, id, url);
}

void TarvoInternalAds::parseAds() {
    Shared& s = shared();
    std::string text;
    {
        std::lock_guard lock(s.mutex);
        text = s.jsonData;
    }
    std::optional<HouseAdsFeed> feed = parseHouseAdsFeed(text);
    // A text that cannot be parsed leaves the earlier titles and units in place.
    if (!feed) return;
    std::lock_guard lock(s.mutex);
    // A field absent from the feed keeps its former value. The texts are taken over even when the
    // unit list is missing.
    if (feed->titleID) s.titleID = std::move(*feed->titleID);
    if (feed->titleEN) s.titleEN = std::move(*feed->titleEN);
    if (feed->descriptionID) s.descriptionID = std::move(*feed->descriptionID);
    if (feed->descriptionEN) s.descriptionEN = std::move(*feed->descriptionEN);
    if (!feed->units) return;
    // The new list replaces the old; only pictures not yet had or asked for are fetched.
    s.adsVector = std::move(*feed->units);
    for (const AdsStruct& unit : s.adsVector) {
        const auto it = s.pictures.find(unit.id);
        // Unit 7 with an unchanged address is skipped while `Downloading` or `Loaded`; it is
        // fetched again after `Failed` or when its address changed.
        const bool had = it != s.pictures.end() && it->second.url == unit.imageUrl &&
                         it->second.state != PictureState::Failed;
        if (!had) startPictureLocked(s, unit.id, unit.imageUrl);
    }
}

void TarvoInternalAds::registerImpression(int id) {
    std::string packageName;
    {
        Shared& s = shared();
        std::lock_guard lock(s.mutex);
        // Copied so that the request is made without holding the lock.
        packageName = s.packageName;
    }
    eng::HttpClient::shared().get(unitEndpoint("ads_view", id, packageName));
}

int TarvoInternalAds::getAdIdxByID(int id) {
    Shared& s = shared();
    std::lock_guard lock(s.mutex);
    // The test comes before the decrement, so `i` runs from size - 1 down to 0 and an empty list
    // is never entered. Searching from the back makes the last duplicate win: ids 5, 7, 5 give
    // index 2 for id 5.
    for (size_t i = s.adsVector.size(); i-- > 0;) {
        if (s.adsVector[i].id == id) return static_cast<int>(i);
    }
    return 0;
}

bool TarvoInternalAds::isAdClickable(int id) {
    // Looked up before locking, because `getAdIdxByID` takes the lock itself.
    const int index = getAdIdxByID(id);
    Shared& s = shared();
    std::lock_guard lock(s.mutex);
    // The list may have been replaced by a shorter one since the look-up, and an empty list has no
    // index 0.
    if (static_cast<size_t>(index) >= s.adsVector.size()) return false;
    return s.adsVector[static_cast<size_t>(index)].clickable;
}

// Only builds the address; nothing is sent, and the id is not checked against the list.
std::string TarvoInternalAds::getAdClickURL(int id) {
    std::string packageName;
    {
        Shared& s = shared();
        std::lock_guard lock(s.mutex);
        packageName = s.packageName;
    }
    return unitEndpoint("ads_click", id, packageName);
}

// Returns the path whether or not the file exists. It must match the path `startPictureLocked`
// downloads to.
std::string TarvoInternalAds::getAdImagePath(int id) {
    return eng::FileUtils::writablePath() + kCacheFolder + pictureFileName(id);
}

// A true answer also sends an impression for the unit, so asking twice about a loaded picture
// sends two.
bool TarvoInternalAds::isAdLoaded(int id) {
    bool loaded = false;
    {
        Shared& s = shared();
        std::lock_guard lock(s.mutex);
        const auto it = s.pictures.find(id);
        loaded = it != s.pictures.end() && it->second.state == PictureState::Loaded;
    }
    // The file may have gone since it was decoded. The disk is looked at only for a picture marked
    // `Loaded`, and outside the lock.
    loaded = loaded && eng::FileUtils::fileSize(getAdImagePath(id)) > 0;
    if (loaded) registerImpression(id);
    return loaded;
}

// The language is read at each call, so a change of language can change the unit the next time.
int TarvoInternalAds::exitUnit() {
    return GlobalVar::language == GlobalVar::kLanguageEnglish ? kExitUnitEnglish : kExitUnitOther;
}

void TarvoInternalAds::openAd(int id) {
    if (!isAdClickable(id)) return;
    const std::string url = getAdClickURL(id);
    // The host is handed web addresses only; anything else is dropped silently.
    if (eng::isHttpOrHttpsUrl(url)) GlobalVar::jniShowUrl(url.c_str());
}

void TarvoInternalAds::setPackageName(std::string name) {
    Shared& s = shared();
    std::lock_guard lock(s.mutex);
    // Click and impression addresses use the new name from the next call on; the feed address was
    // built in `init` and stays as it was.
    s.packageName = std::move(name);
}

void TarvoInternalAds::setPlatformName(std::string name) {
    Shared& s = shared();
    std::lock_guard lock(s.mutex);
    s.platform = std::move(name);
}

// The picture's state is not checked here; `isAdLoaded` is the method that tells whether a decoded
// file is there.
eng::Ptr<eng::Sprite> TarvoInternalAds::getAdSprite(int id) { return eng::Sprite::create(getAdImagePath(id)); }

namespace {
// Takes a pointer to member, so one function serves all four texts. The returned copy is made
// before the lock is released.
std::string copied(std::string Shared::*text) {
    Shared& s = shared();
    std::lock_guard lock(s.mutex);
    return s.*text;
}
}  // namespace

std::string TarvoInternalAds::getAdTitleID() { return copied(&Shared::titleID); }
std::string TarvoInternalAds::getAdDescriptionID() { return copied(&Shared::descriptionID); }
std::string TarvoInternalAds::getAdTitleEN() { return copied(&Shared::titleEN); }
std::string TarvoInternalAds::getAdDescriptionEN() { return copied(&Shared::descriptionEN); }

// A copy, so the caller can walk through it while a new feed replaces the list.
std::vector<TarvoInternalAds::AdsStruct> TarvoInternalAds::units() {
    Shared& s = shared();
    std::lock_guard lock(s.mutex);
    return s.adsVector;
}
