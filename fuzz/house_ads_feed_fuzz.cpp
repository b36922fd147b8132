// The platform server's house-ads feed, as any server could answer.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <unordered_set>

#include "ads/house_ads_feed.h"
#include "fuzz/utf8_check.h"

namespace {

// An absent text passes; only one that is present must be valid UTF-8, so a feed may leave out any
// of the four texts.
bool text(const std::optional<std::string>& s) { return !s || fuzz::validUtf8(*s); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    // The remainder keeps the limit between 0 and 7: a first byte of 10 gives 2, and 8 gives 0, so
    // a limit of no units is tried too.
    const size_t maxUnits = data[0] % 8;  // the first byte picks the unit limit
    const std::string_view body(reinterpret_cast<const char*>(data + 1), size - 1);
    const auto feed = parseHouseAdsFeed(body, {fuzz::kBodyCap, maxUnits});
    // Refusing a body is a valid outcome, so only an accepted feed is checked further.
    if (!feed) return 0;
    if (!text(feed->titleID) || !text(feed->titleEN) || !text(feed->descriptionID) || !text(feed->descriptionEN))
        __builtin_trap();
    if (feed->units) {
        if (feed->units->size() > maxUnits) __builtin_trap();
        std::unordered_set<int> ids;
        for (const HouseAdsUnit& unit : *feed->units) {
            if (!ids.insert(unit.id).second) __builtin_trap();  // one unit per id
            if (!fuzz::validUtf8(unit.name) || !fuzz::validUtf8(unit.imageUrl)) __builtin_trap();
            if (unit.kind != houseAdsUnitKind(unit.name)) __builtin_trap();
        }
    }
    return 0;
}
