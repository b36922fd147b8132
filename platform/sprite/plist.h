#pragma once
// XML property lists (the Apple DTD) read into plain values through pugixml.
// Dictionaries keep their keys in file order.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

struct PlistEntry;

struct PlistValue {
    enum class Type { String, Integer, Real, Boolean, Dict, Array, Other };
    Type type = Type::Other;
    std::string text;  // String, Integer, Real: the element's text
    bool boolean = false;
    std::vector<PlistEntry> dict;  // in file order
    std::vector<PlistValue> array;

    const PlistValue* find(std::string_view key) const;
    bool isDict() const { return type == Type::Dict; }
    // A String's text; nullopt for other types.
    std::optional<std::string> asString() const;
    // Integer or Real (and numeric strings, which some exporters write).
    std::optional<double> asNumber() const;
    std::optional<bool> asBoolean() const;
};

struct PlistEntry {
    std::string key;
    PlistValue value;
};

struct PlistParse {
    std::optional<PlistValue> root;  // the top-level value inside <plist>
    std::string error;               // why root is empty
};

PlistParse parsePlist(std::string_view xml);

}  // namespace eng
