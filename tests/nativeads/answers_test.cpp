/*
 * Feeds literal strings to the parsers of the ad response and the location answer and to the text
 * cutter, with no network or fixture. One table pairs response bytes with the expected outcome and
 * missing-keys text; the other checks pin how long texts are shortened.
 */
#include <gtest/gtest.h>

#include <string>

#include "ads/native_ad_answers.h"

namespace {

using Outcome = AdResponse::Outcome;

constexpr size_t kCap = 1024;
constexpr size_t kChars = 200;

}  // namespace

TEST(NativeAdAnswers, TheBytesDecideTheOutcomeAndOnlyStringsCount) {
    struct Case {
        std::string bytes;
        Outcome outcome;
        const char* missing;
    };
    const std::string full =
        R"({"items":[{"creative_url":"c","imp_url":"i","click_url":"k","title":"t","displayed_advertiser":"d"}]})";
    // A top-level value that is no object is Unusable, an object without an "items" array is
    // NoItems, and an empty array is EmptyItems. Key names are case-sensitive, so "Items" does not
    // count. A field of the wrong type is reported like an absent one.
    const Case cases[] = {
        {"", Outcome::Unusable, ""},
        {std::string(kCap + 1, ' '), Outcome::Unusable, ""},
        {"\"items\"", Outcome::Unusable, ""},
        {"{\"Items\":[{}]}", Outcome::NoItems, ""},
        {"{\"items\":null}", Outcome::NoItems, ""},
        {"{\"items\":[]}", Outcome::EmptyItems, ""},
        {full, Outcome::Items, ""},
        {R"({"items":[{"creative_url":["c"],"imp_url":{},"click_url":1.5,"title":true,"displayed_advertiser":"d"}]})",
         Outcome::Items, "Native_Key invalid : creative_url. imp_url. click_url. title. "},
        {R"({"items":[{"title":"t"},{"creative_url":"second items are not read"}]})", Outcome::Items,
         "Native_Key invalid : creative_url. imp_url. click_url. displayed_advertiser. "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes.substr(0, 60));
        const AdResponse response = parseAdResponse(c.bytes, kCap, kChars);
        EXPECT_EQ(response.outcome, c.outcome);
        if (c.outcome == Outcome::Items) {
            EXPECT_EQ(response.missingKeysText(), c.missing);
        }
    }
    const AdResponse response = parseAdResponse(full, kCap, kChars);
    EXPECT_EQ(response.fields[kCreativeUrl], "c");
    EXPECT_EQ(response.fields[kDisplayedAdvertiser], "d");
}

TEST(NativeAdAnswers, TextsAreCutByCharactersNeverInsideOne) {
    EXPECT_EQ(cutToCharacters("abc", 2), "ab");
    EXPECT_EQ(cutToCharacters("abc", 3), "abc");
    // The characters take 2, 3 and 4 bytes, so a limit of 3 keeps 9 bytes and drops the x.
    EXPECT_EQ(cutToCharacters("\xc3\xa9\xe2\x82\xac\xf0\x9f\x8d\x85x", 3), "\xc3\xa9\xe2\x82\xac\xf0\x9f\x8d\x85");
    EXPECT_EQ(cutToCharacters("", 0), "");
    // An overlong country is shortened, not refused: 300 letters become 200.
    const LocationAnswer answer = parseLocation("{\"country\":\"" + std::string(300, 'I') + "\"}", kCap, kChars);
    EXPECT_EQ(answer.outcome, LocationAnswer::Outcome::Country);
    EXPECT_EQ(answer.country, std::string(200, 'I'));
    EXPECT_EQ(parseLocation("[\"Indonesia\"]", kCap, kChars).outcome, LocationAnswer::Outcome::NoCountry);
}
