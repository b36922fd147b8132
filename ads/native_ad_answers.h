#pragma once
// Reading the native-ad network's ad response and the geolocation answer:
// bytes in, what the client takes out. Parsed iteratively with UTF-8
// validated, every member's type checked before it is read (a member of the
// wrong type counts as missing), and anything above the size cap refused
// unread. Pure functions, safe from any thread; each takes bytes so that it
// can be fuzzed.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The members of the first item, in the order they are taken and reported.
inline constexpr std::array<const char*, 5> kAdItemKeys{"creative_url", "imp_url", "click_url", "title",
                                                        "displayed_advertiser"};
enum AdItemKey { kCreativeUrl, kImpUrl, kClickUrl, kTitle, kDisplayedAdvertiser };

struct AdResponse {
    enum class Outcome {
        Unusable,    // too big, not JSON, not UTF-8, or its root is no object
        NoItems,     // no "items" array
        EmptyItems,  // "items" is an empty array
        Items,       // the first item was read (it may still lack keys)
    };
    Outcome outcome = Outcome::Unusable;
    // The first item's string members by AdItemKey; none where missing. The
    // title and the advertiser's name are cut to the text limit.
    std::array<std::optional<std::string>, kAdItemKeys.size()> fields;

    // "Native_Key invalid : " followed by each missing key and ". "; empty when none is missing.
    std::string missingKeysText() const;
};

AdResponse parseAdResponse(std::string_view bytes, size_t maxBytes, size_t maxTextCharacters);

struct LocationAnswer {
    enum class Outcome {
        Unusable,   // too big, or not JSON in UTF-8
        NoCountry,  // JSON without a "country" string
        Country,
    };
    Outcome outcome = Outcome::Unusable;
    std::string country;  // cut to the text limit
};

LocationAnswer parseLocation(std::string_view bytes, size_t maxBytes, size_t maxTextCharacters);

// The first maxCharacters characters of valid UTF-8 text.
std::string cutToCharacters(std::string_view text, size_t maxCharacters);
