// The feed parser against what a server (or an attacker in between) may send.

#include <gtest/gtest.h>

#include <string>

#include "ads/house_ads_feed.h"

namespace {

// Wraps raw JSON fields as one unit; nothing is escaped or checked, so a test can put broken or
// odd fields in.
std::string unit(const std::string& fields) { return "{" + fields + "}"; }
std::string feedOf(const std::string& units) { return "{\"ads\": [" + units + "]}"; }

// Three units, each with fewer fields than the one before. A missing clickable reads as true, 0 as
// false and 2 as true; a missing name or picture address reads as empty, and an empty name makes
// an icon unit.
TEST(HouseAdsFeed, ReadsTheTextsAndTheUnitsWithTheirDefaults) {
    const auto feed = parseHouseAdsFeed(
        R"({"title_id": "Judul", "title_en": "Title", "desc_id": "Isi", "desc_en": "Text", "ads": [
            {"id_unit": 3, "name_unit": "icon_a", "clickable": 0, "url_image": "https://x.example/3.png"},
            {"id_unit": 5, "name_unit": "exit_id", "clickable": 2},
            {"id_unit": 7}
        ]})");
    ASSERT_TRUE(feed);
    EXPECT_EQ(feed->titleID, "Judul");
    EXPECT_EQ(feed->titleEN, "Title");
    EXPECT_EQ(feed->descriptionID, "Isi");
    EXPECT_EQ(feed->descriptionEN, "Text");
    ASSERT_TRUE(feed->units);
    ASSERT_EQ(feed->units->size(), 3u);
    const HouseAdsUnit& a = (*feed->units)[0];
    EXPECT_EQ(a.id, 3);
    EXPECT_EQ(a.kind, HouseAdsUnit::kIcon);
    EXPECT_EQ(a.name, "icon_a");
    EXPECT_FALSE(a.clickable);
    EXPECT_EQ(a.imageUrl, "https://x.example/3.png");
    const HouseAdsUnit& b = (*feed->units)[1];
    EXPECT_EQ(b.kind, HouseAdsUnit::kExit);
    EXPECT_TRUE(b.clickable);
    EXPECT_TRUE(b.imageUrl.empty());
    const HouseAdsUnit& c = (*feed->units)[2];
    EXPECT_EQ(c.kind, HouseAdsUnit::kIcon);  // no name: an icon unit
    EXPECT_TRUE(c.name.empty());
    EXPECT_TRUE(c.clickable);
}

// The comparison is exact and case-sensitive. exit_tovika_en matches on its first four letters,
// exi is too short, Exit has the wrong case, and a name that matches nothing, such as banner,
// falls back to the icon kind.
TEST(HouseAdsFeed, TheKindComesFromTheFirstFourLettersOfTheName) {
    const struct {
        const char* name;
        int kind;
    } cases[] = {
        {"exit", HouseAdsUnit::kExit}, {"exit_tovika_en", HouseAdsUnit::kExit}, {"exi", HouseAdsUnit::kIcon},
        {"icon_x", HouseAdsUnit::kIcon}, {"", HouseAdsUnit::kIcon},           {"Exit", HouseAdsUnit::kIcon},
        {"banner", HouseAdsUnit::kIcon},
    };
    for (const auto& c : cases) EXPECT_EQ(houseAdsUnitKind(c.name), c.kind) << c.name;
}

// The later copy takes its own place in the order, not the place of the one it replaces: 1, 2, 1
// becomes 2, 1.
TEST(HouseAdsFeed, OneUnitPerIdInFeedOrderTheLaterCopyWinning) {
    const auto feed = parseHouseAdsFeed(feedOf(unit(R"("id_unit": 1, "clickable": 1)") + "," +
                                               unit(R"("id_unit": 2)") + "," +
                                               unit(R"("id_unit": 1, "clickable": 0)")));
    ASSERT_TRUE(feed && feed->units);
    ASSERT_EQ(feed->units->size(), 2u);
    EXPECT_EQ((*feed->units)[0].id, 2);
    EXPECT_EQ((*feed->units)[1].id, 1);
    EXPECT_FALSE((*feed->units)[1].clickable);
}

TEST(HouseAdsFeed, AtMostTheCapOfUnitsAndOfBytes) {
    std::string units;
    for (int id = 0; id < 150; ++id) units += (id ? "," : "") + unit("\"id_unit\": " + std::to_string(id));
    // The limits are bytes first, then units. Of the ids 0 to 149 the first 100 are kept, so the
    // last one is 99; going over the unit cap cuts the list but does not reject the feed.
    const auto feed = parseHouseAdsFeed(feedOf(units), {1 << 20, 100});
    ASSERT_TRUE(feed && feed->units);
    ASSERT_EQ(feed->units->size(), 100u);
    EXPECT_EQ(feed->units->back().id, 99);

    const std::string text = feedOf(unit("\"id_unit\": 1"));
    EXPECT_TRUE(parseHouseAdsFeed(text, {text.size(), 100}));
    // The byte cap is inclusive, and a text one byte longer than the cap gives no feed at all.
    EXPECT_FALSE(parseHouseAdsFeed(text, {text.size() - 1, 100}));
}

// Each malformed feed ends in no feed, or in a feed whose bad parts read as missing.
TEST(HouseAdsFeed, MalformedFeedsEndInTheDefaults) {
    // Nesting this deep would exhaust the stack of a parser that recurses without a limit.
    const std::string deep = std::string(200000, '[') + std::string(200000, ']');
    // Here the deep value sits under a key that the feed does not use, and it must not cost the
    // unit that carries it.
    const std::string deepInUnit = feedOf(unit("\"id_unit\": 4, \"x\": " + std::string(100000, '[') +
                                               std::string(100000, ']')));
    // In units, 0 means an ads array with no usable unit, while -1 means no array. The case with a
    // NUL passes the length 12, since a string built from the bare literal would end at the NUL.
    const struct {
        const char* what;
        std::string bytes;
        bool feed;      // a feed at all
        int units;      // -1: no "ads" array
    } cases[] = {
        {"empty", "", false, -1},
        {"not JSON", "<html>502 Bad Gateway</html>", false, -1},
        {"cut short", R"({"ads": [{"id_unit": 1)", false, -1},
        {"root an array", R"([{"id_unit": 1}])", false, -1},
        {"root a string", R"("ads")", false, -1},
        {"root null", "null", false, -1},
        {"trailing garbage", R"({"ads": []} {"ads": []})", false, -1},
        {"invalid UTF-8", "{\"title_id\": \"\xC3\x28\", \"ads\": []}", false, -1},
        {"overlong UTF-8", "{\"title_id\": \"\xC0\xAF\"}", false, -1},
        {"a NUL inside", std::string("{\"ads\": [\0]}", 12), false, -1},
        {"deep nesting", deep, false, -1},
        {"deep nesting in a unit", deepInUnit, true, 1},
        {"ads an object", R"({"ads": {"id_unit": 1}})", true, -1},
        {"ads a string", R"({"ads": "none"})", true, -1},
        {"units of other types", R"({"ads": [1, "x", null, [], true]})", true, 0},
        {"id a string", R"({"ads": [{"id_unit": "1"}]})", true, 0},
        {"id a fraction", R"({"ads": [{"id_unit": 1.5}]})", true, 0},
        {"id too large", R"({"ads": [{"id_unit": 4294967296}]})", true, 0},
        {"no id", R"({"ads": [{"name_unit": "exit_x", "url_image": "https://x.example/a.png"}]})", true, 0},
        {"fields of other types", R"({"ads": [{"id_unit": 1, "name_unit": 5, "clickable": "0", "url_image": 7}]})", true, 1},
        {"texts of other types", R"({"title_id": 1, "title_en": [], "desc_id": null, "desc_en": {}})", true, -1},
    };
    for (const auto& c : cases) {
        const auto feed = parseHouseAdsFeed(c.bytes);
        ASSERT_EQ(feed.has_value(), c.feed) << c.what;
        if (!feed) continue;
        EXPECT_EQ(feed->units ? static_cast<int>(feed->units->size()) : -1, c.units) << c.what;
        EXPECT_FALSE(feed->titleID || feed->titleEN || feed->descriptionID || feed->descriptionEN) << c.what;
        if (feed->units && !feed->units->empty()) {
            const HouseAdsUnit& u = feed->units->front();
            EXPECT_EQ(u.kind, HouseAdsUnit::kIcon) << c.what;
            // A field of the wrong type reads like a missing one and the unit stays. The text "0"
            // for clickable is therefore not the number 0, and the unit is clickable.
            EXPECT_TRUE(u.name.empty() && u.imageUrl.empty() && u.clickable) << c.what;
        }
    }
}

}  // namespace

namespace {

TEST(HouseAdsFeed, AnEscapedLoneSurrogateIsNoTextSoItCountsAsMissing) {
    // The parser's UTF-8 check lets a lone low surrogate through as an escape.
    const auto feed = parseHouseAdsFeed(
        R"({"title_en": "More\udc00", "title_id": "Judul", "ads": [{"id_unit": 1, "name_unit": "exit\udfff",)"
        R"( "url_image": "https://x.example/\udc00.png"}]})");
    ASSERT_TRUE(feed && feed->units);
    EXPECT_FALSE(feed->titleEN);
    EXPECT_EQ(feed->titleID, "Judul");
    ASSERT_EQ(feed->units->size(), 1u);
    // The whole name is dropped, not just the bad character. Cutting that character alone would
    // leave exit and make this an exit unit; with no name it is an icon unit.
    EXPECT_TRUE((*feed->units)[0].name.empty());
    EXPECT_EQ((*feed->units)[0].kind, HouseAdsUnit::kIcon);
    EXPECT_TRUE((*feed->units)[0].imageUrl.empty());
}

}  // namespace
