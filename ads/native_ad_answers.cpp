/*
 * Turns downloaded bytes into plain result structs with rapidjson. Both parsers share one capped
 * parse step and reach members through helpers that answer with null or nullopt, so input of an
 * unexpected shape ends in an outcome value and not in a rapidjson assertion. Nothing is kept
 * between calls, and the returned strings are copies that outlive the document.
 */
#include "ads/native_ad_answers.h"

#include <rapidjson/document.h>

#include "platform/label/utf8.h"

namespace {

// The iterative parser keeps its stack on the heap, so deeply nested input cannot use up the
// calling thread's stack.
constexpr unsigned kParseFlags = rapidjson::kParseIterativeFlag | rapidjson::kParseValidateEncodingFlag;

// False when the bytes are too many or not JSON in UTF-8.
bool parse(rapidjson::Document& document, std::string_view bytes, size_t maxBytes) {
    if (bytes.size() > maxBytes) return false;
    document.Parse<kParseFlags>(bytes.data(), bytes.size());
    return !document.HasParseError();
}

const rapidjson::Value* member(const rapidjson::Value& object, const char* name) {
    // FindMember() requires an object. parseLocation() passes its root unchecked and the first
    // item may be a number, so the test belongs here.
    if (!object.IsObject()) return nullptr;
    const auto it = object.FindMember(name);
    return it == object.MemberEnd() ? nullptr : &it->value;
}

// An escaped lone surrogate ("\udc00") passes the parser's UTF-8 check but
// unescapes to bytes that are no text: such a member counts as missing too.
std::optional<std::string> stringMember(const rapidjson::Value& object, const char* name) {
    const rapidjson::Value* value = member(object, name);
    if (!value || !value->IsString()) return std::nullopt;
    std::string text(value->GetString(), value->GetStringLength());
    if (!eng::utf8::isValid(text)) return std::nullopt;
    return text;
}

}  // namespace

std::string cutToCharacters(std::string_view text, size_t maxCharacters) {
    size_t characters = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        // UTF-8 continuation bytes look like 10xxxxxx and are not counted. With a limit of 2,
        // "aéb" (4 bytes) is cut at index 3, where "b" would be the third character, so "é" keeps
        // both its bytes.
        const bool startsCharacter = (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
        if (startsCharacter && characters++ == maxCharacters) return std::string(text.substr(0, i));
    }
    return std::string(text);
}

std::string AdResponse::missingKeysText() const {
    std::string missing;
    for (size_t i = 0; i < fields.size(); ++i) {
        if (!fields[i]) missing += std::string(kAdItemKeys[i]) + ". ";
    }
    return missing.empty() ? missing : "Native_Key invalid : " + missing;
}

AdResponse parseAdResponse(std::string_view bytes, size_t maxBytes, size_t maxTextCharacters) {
    AdResponse response;
    rapidjson::Document document;
    if (!parse(document, bytes, maxBytes) || !document.IsObject()) return response;
    const rapidjson::Value* items = member(document, "items");
    if (!items || !items->IsArray()) {
        response.outcome = AdResponse::Outcome::NoItems;
        return response;
    }
    if (items->Empty()) {
        response.outcome = AdResponse::Outcome::EmptyItems;
        return response;
    }
    response.outcome = AdResponse::Outcome::Items;
    const rapidjson::Value& first = (*items)[0];
    // A first item that is no object leaves every field empty, yet the outcome stays Items.
    for (size_t i = 0; i < kAdItemKeys.size(); ++i) response.fields[i] = stringMember(first, kAdItemKeys[i]);
    // Only the display texts are cut; a shortened address would no longer be the same address.
    for (size_t shown : {kTitle, kDisplayedAdvertiser}) {
        if (response.fields[shown]) response.fields[shown] = cutToCharacters(*response.fields[shown], maxTextCharacters);
    }
    return response;
}

LocationAnswer parseLocation(std::string_view bytes, size_t maxBytes, size_t maxTextCharacters) {
    LocationAnswer answer;
    rapidjson::Document document;
    if (!parse(document, bytes, maxBytes)) return answer;
    if (auto country = stringMember(document, "country")) {
        answer.outcome = LocationAnswer::Outcome::Country;
        answer.country = cutToCharacters(*country, maxTextCharacters);
    } else {
        answer.outcome = LocationAnswer::Outcome::NoCountry;
    }
    return answer;
}
