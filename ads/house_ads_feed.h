#pragma once
// The house-ads feed from the platform server: four root texts and the list
// of ad units. Parsing takes the raw bytes and trusts none of them: the size
// is capped, the text must be valid UTF-8, nesting costs no stack, and a value
// of the wrong type counts as missing.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One house-ad unit.
struct HouseAdsUnit {
    static constexpr int kIcon = 0;
    static constexpr int kExit = 1;

    int id = 0;            // names the unit's picture file and its server endpoints
    int kind = kIcon;      // from the first four characters of the name
    std::string name;
    std::string imageUrl;  // as the feed gives it
    bool clickable = true;
};

struct HouseAdsFeed {
    // Each is set only when the root holds it as a string.
    std::optional<std::string> titleID, titleEN, descriptionID, descriptionEN;
    // Set only when the root holds "ads" as an array: the units in feed
    // order, one per id (a later duplicate replaces an earlier one), those
    // without an id left out, at most maxUnits.
    std::optional<std::vector<HouseAdsUnit>> units;
};

struct HouseAdsFeedLimits {
    size_t maxBytes;
    size_t maxUnits;
};
HouseAdsFeedLimits houseAdsFeedLimits();  // from the build settings

// Nothing when the bytes are not a JSON object within the limits.
std::optional<HouseAdsFeed> parseHouseAdsFeed(std::string_view bytes,
                                              const HouseAdsFeedLimits& limits = houseAdsFeedLimits());

// 1 for a name beginning "exit", 0 for every other name.
int houseAdsUnitKind(std::string_view name);
