#include "ads/house_ads_feed.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <unordered_set>

#include "build_settings.h"
#include "platform/label/utf8.h"

namespace {

using Value = rapidjson::Value;

// A string member, or nothing when it is missing or of another type. An
// escaped lone surrogate ("\udc00") passes the parser's UTF-8 check but
// unescapes to bytes that are no text: such a member counts as missing too.
std::optional<std::string> stringMember(const Value& object, const char* key) {
    const auto it = object.FindMember(key);
    if (it == object.MemberEnd() || !it->value.IsString()) return std::nullopt;
    std::string text(it->value.GetString(), it->value.GetStringLength());
    if (!eng::utf8::isValid(text)) return std::nullopt;
    return text;
}

// An integer member of any size, or nothing.
const Value* integerMember(const Value& object, const char* key) {
    const auto it = object.FindMember(key);
    if (it == object.MemberEnd() || !(it->value.IsInt64() || it->value.IsUint64())) return nullptr;
    return &it->value;
}

std::optional<HouseAdsUnit> unitFrom(const Value& element) {
    if (!element.IsObject()) return std::nullopt;
    // The id names files and addresses: without one the unit cannot be used.
    const auto idIt = element.FindMember("id_unit");
    if (idIt == element.MemberEnd() || !idIt->value.IsInt()) return std::nullopt;
    HouseAdsUnit unit;
    unit.id = idIt->value.GetInt();
    if (auto name = stringMember(element, "name_unit")) {
        unit.name = std::move(*name);
        unit.kind = houseAdsUnitKind(unit.name);
    }
    if (const Value* clickable = integerMember(element, "clickable")) {
        unit.clickable = clickable->IsInt64() ? clickable->GetInt64() != 0 : clickable->GetUint64() != 0;
    }
    if (auto url = stringMember(element, "url_image")) unit.imageUrl = std::move(*url);
    return unit;
}

// Feed order, one entry per id: the last one of each id stays where it stood.
std::vector<HouseAdsUnit> unitsFrom(const Value& ads, size_t maxUnits) {
    std::vector<HouseAdsUnit> all;
    for (const Value& element : ads.GetArray()) {
        if (auto unit = unitFrom(element)) all.push_back(std::move(*unit));
    }
    std::vector<HouseAdsUnit> kept;
    std::unordered_set<int> seen;
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        if (seen.insert(it->id).second) kept.push_back(std::move(*it));
    }
    std::reverse(kept.begin(), kept.end());
    if (kept.size() > maxUnits) kept.resize(maxUnits);
    return kept;
}

}  // namespace

HouseAdsFeedLimits houseAdsFeedLimits() {
    return {static_cast<size_t>(settings::kHouseAdsFeedMaxBytes), static_cast<size_t>(settings::kHouseAdsMaxUnits)};
}

int houseAdsUnitKind(std::string_view name) {
    return name.substr(0, 4) == "exit" ? HouseAdsUnit::kExit : HouseAdsUnit::kIcon;
}

std::optional<HouseAdsFeed> parseHouseAdsFeed(std::string_view bytes, const HouseAdsFeedLimits& limits) {
    if (bytes.empty() || bytes.size() > limits.maxBytes) return std::nullopt;
    rapidjson::Document doc;
    // Iterative: deep nesting takes heap, bounded by the size cap, not stack.
    doc.Parse<rapidjson::kParseIterativeFlag | rapidjson::kParseValidateEncodingFlag>(bytes.data(), bytes.size());
    if (doc.HasParseError() || !doc.IsObject()) return std::nullopt;

    HouseAdsFeed feed;
    feed.titleID = stringMember(doc, "title_id");
    feed.titleEN = stringMember(doc, "title_en");
    feed.descriptionID = stringMember(doc, "desc_id");
    feed.descriptionEN = stringMember(doc, "desc_en");
    const auto ads = doc.FindMember("ads");
    if (ads != doc.MemberEnd() && ads->value.IsArray()) feed.units = unitsFrom(ads->value, limits.maxUnits);
    return feed;
}
