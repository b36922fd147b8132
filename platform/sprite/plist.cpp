/*
 * Turns property list XML into a tree of PlistValue in two passes: pugixml parses the bytes, then
 * a recursive walk from the first element inside <plist> copies the tree, so the result does not
 * depend on the XML document. Numbers stay text during the walk and are converted only when a
 * caller asks through the accessors. A structural error in the walk stops it and leaves the result
 * without a root, with the reason in the error string.
 */
#include "platform/sprite/plist.h"

#include <pugixml.hpp>

#include <charconv>
#include <cstring>

#include "platform/base/printable_input.h"

namespace eng {
namespace {

// Deeper nesting than any texture list: refused rather than recursed into.
constexpr int kMaxDepth = 32;

// The whole text must be one number once surrounding blanks are trimmed: " 12 " gives 12, while
// "12px" and "" give nullopt. It can still return an infinity or NaN, since from_chars reads those
// words, so callers that need a finite value must check.
std::optional<double> parseNumber(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t' || text.front() == '\n')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\n')) text.remove_suffix(1);
    // std::from_chars does not accept a leading plus sign.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// Fills `out` from one element and recurses for the values of a dict or array. On false, `error`
// is set and `out` may be half filled, so the caller must drop it.
bool convert(const pugi::xml_node& node, int depth, PlistValue& out, std::string& error) {
    if (depth > kMaxDepth) {
        error = "nesting deeper than " + std::to_string(kMaxDepth);
        return false;
    }
    const char* name = node.name();
    if (std::strcmp(name, "string") == 0) {
        out.type = PlistValue::Type::String;
        out.text = node.text().get();
    } else if (std::strcmp(name, "integer") == 0 || std::strcmp(name, "real") == 0) {
        out.type = name[0] == 'i' ? PlistValue::Type::Integer : PlistValue::Type::Real;
        out.text = node.text().get();
    } else if (std::strcmp(name, "true") == 0 || std::strcmp(name, "false") == 0) {
        out.type = PlistValue::Type::Boolean;
        out.boolean = name[0] == 't';
    } else if (std::strcmp(name, "dict") == 0) {
        out.type = PlistValue::Type::Dict;
        std::string key;
        bool haveKey = false;
        // Keys and values are siblings, so the loop alternates between the two: a key waits in
        // `key` until the next element becomes its value. Two keys in a row, a value without a key
        // and a key at the end are errors.
        for (const pugi::xml_node& child : node.children()) {
            if (child.type() != pugi::node_element) continue;
            if (std::strcmp(child.name(), "key") == 0) {
                if (haveKey) {
                    error = "key '" + printableInput(key) + "' has no value";
                    return false;
                }
                key = child.text().get();
                haveKey = true;
                continue;
            }
            if (!haveKey) {
                error = "a <" + printableInput(child.name()) + "> in a dictionary has no key";
                return false;
            }
            PlistValue value;
            if (!convert(child, depth + 1, value, error)) return false;
            out.dict.push_back({std::move(key), std::move(value)});
            // A moved-from string has an unspecified value, so it is cleared before reuse.
            key.clear();
            haveKey = false;
        }
        if (haveKey) {
            error = "key '" + printableInput(key) + "' has no value";
            return false;
        }
    } else if (std::strcmp(name, "array") == 0) {
        out.type = PlistValue::Type::Array;
        for (const pugi::xml_node& child : node.children()) {
            if (child.type() != pugi::node_element) continue;
            PlistValue value;
            if (!convert(child, depth + 1, value, error)) return false;
            out.array.push_back(std::move(value));
        }
    } else {
        out.type = PlistValue::Type::Other;  // date, data: kept but unread
        out.text = node.text().get();
    }
    return true;
}

}  // namespace

// Linear search; with duplicate keys the first in file order wins. On a value that is not a
// dictionary the list is empty and the result is null.
const PlistValue* PlistValue::find(std::string_view key) const {
    for (const PlistEntry& entry : dict)
        if (entry.key == key) return &entry.value;
    return nullptr;
}

std::optional<std::string> PlistValue::asString() const {
    if (type != Type::String) return std::nullopt;
    return text;
}

std::optional<double> PlistValue::asNumber() const {
    if (type != Type::Integer && type != Type::Real && type != Type::String) return std::nullopt;
    return parseNumber(text);
}

std::optional<bool> PlistValue::asBoolean() const {
    if (type == Type::Boolean) return boolean;
    // An integer counts as a flag, so 0 is false and 1 is true. Reals and strings do not, and give
    // nullopt.
    if (type == Type::Integer) {
        if (const auto n = asNumber()) return *n != 0;
    }
    return std::nullopt;
}

PlistParse parsePlist(std::string_view xml) {
    PlistParse out;
    pugi::xml_document document;
    const pugi::xml_parse_result parsed =
        document.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!parsed) {
        out.error = std::string("malformed XML at byte ") + std::to_string(parsed.offset) + ": " + parsed.description();
        return out;
    }
    const pugi::xml_node plist = document.child("plist");
    if (!plist) {
        out.error = "no <plist> element";
        return out;
    }
    pugi::xml_node top;
    for (const pugi::xml_node& child : plist.children()) {
        if (child.type() == pugi::node_element) {
            top = child;
            break;
        }
    }
    if (!top) {
        out.error = "empty <plist>";
        return out;
    }
    // Converted into a local first, so a failure halfway leaves root empty.
    PlistValue value;
    if (!convert(top, 0, value, out.error)) return out;
    out.root = std::move(value);
    return out;
}

}  // namespace eng
