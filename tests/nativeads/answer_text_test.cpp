// The ad response and the location answer hand on text only: a member whose
// escapes unescape to bytes that are not UTF-8 counts as missing.

#include <gtest/gtest.h>

#include "ads/native_ad_answers.h"

namespace {

constexpr size_t kCap = 4096;
constexpr size_t kTextLimit = 40;

TEST(NativeAdAnswerText, AnEscapedLoneSurrogateIsNoText) {
    // A lone high surrogate is a parse error; a lone low one gets through the parser.
    for (const char* surrogate : {"\\udc00", "\\udfff", "\\udc00\\ud83e\\udd55"}) {
        SCOPED_TRACE(surrogate);
        const std::string country = std::string("{\"country\": \"Indo") + surrogate + "nesia\"}";
        EXPECT_EQ(parseLocation(country, kCap, kTextLimit).outcome, LocationAnswer::Outcome::NoCountry);

        const std::string ad = std::string("{\"items\": [{\"title\": \"Sayur") + surrogate +
                               "\", \"displayed_advertiser\": \"Kancil\"}]}";
        const AdResponse response = parseAdResponse(ad, kCap, kTextLimit);
        EXPECT_EQ(response.outcome, AdResponse::Outcome::Items);
        EXPECT_FALSE(response.fields[kTitle]);
        EXPECT_EQ(response.fields[kDisplayedAdvertiser], "Kancil");
        EXPECT_NE(response.missingKeysText().find("title. "), std::string::npos);
    }
    // A pair of escapes is one character, and fine.
    const LocationAnswer paired = parseLocation("{\"country\": \"\\ud83e\\udd55\"}", kCap, kTextLimit);
    EXPECT_EQ(paired.outcome, LocationAnswer::Outcome::Country);
    EXPECT_EQ(paired.country, "\xf0\x9f\xa5\x95");
}

}  // namespace
