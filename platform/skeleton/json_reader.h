#pragma once
// The reading of a skeletal-animation export's JSON values: numbers, texts,
// colours and flags with defaults, and a first error kept with where it was.
// Shared by the readers of the skeleton, its skin and its animations.

#include <rapidjson/document.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/geometry.h"

namespace eng::skeleton_json {

using Value = rapidjson::Value;

// Real exports nest a few levels; anything deeper is not looked into.
constexpr int kMaxTimelineDepth = 32;

class Reader {
public:
    std::string error;

    bool fail(const std::string& message) {
        if (error.empty()) error = message;
        return false;
    }

    // A missing key keeps the default; a present one must be a number.
    bool number(const Value& object, const char* key, float& out, const std::string& where) {
        auto it = object.FindMember(key);
        if (it == object.MemberEnd()) return true;
        if (!it->value.IsNumber()) return fail(where + ": \"" + key + "\" is not a number");
        out = static_cast<float>(it->value.GetDouble());
        return true;
    }

    bool requiredNumber(const Value& object, const char* key, float& out, const std::string& where) {
        if (!object.HasMember(key)) return fail(where + ": \"" + key + "\" is missing");
        return number(object, key, out, where);
    }

    bool text(const Value& object, const char* key, std::string& out, const std::string& where) {
        auto it = object.FindMember(key);
        if (it == object.MemberEnd()) return true;
        if (!it->value.IsString()) return fail(where + ": \"" + key + "\" is not a string");
        out.assign(it->value.GetString(), it->value.GetStringLength());
        return true;
    }

    bool requiredText(const Value& object, const char* key, std::string& out, const std::string& where) {
        if (!object.HasMember(key)) return fail(where + ": \"" + key + "\" is missing");
        return text(object, key, out, where);
    }

    // "RRGGBBAA" (or "RRGGBB") in hexadecimal.
    bool color(const Value& object, const char* key, Color4B& out, const std::string& where) {
        std::string hex;
        if (!text(object, key, hex, where)) return false;
        if (hex.empty()) return true;
        if (hex.size() != 8 && hex.size() != 6) return fail(where + ": \"" + key + "\" is not a colour");
        uint8_t channels[4] = {255, 255, 255, 255};
        for (size_t i = 0; i < hex.size() / 2; ++i) {
            unsigned v = 0;
            for (size_t k = 0; k < 2; ++k) {
                const char c = hex[i * 2 + k];
                unsigned digit = 0;
                if (c >= '0' && c <= '9') digit = static_cast<unsigned>(c - '0');
                else if (c >= 'a' && c <= 'f') digit = static_cast<unsigned>(c - 'a' + 10);
                else if (c >= 'A' && c <= 'F') digit = static_cast<unsigned>(c - 'A' + 10);
                else return fail(where + ": \"" + key + "\" is not a colour");
                v = v * 16 + digit;
            }
            channels[i] = static_cast<uint8_t>(v);
        }
        out = {channels[0], channels[1], channels[2], channels[3]};
        return true;
    }

    // The largest "time" of the keys in every array below v, whatever the timeline kind.
    bool largestKeyTime(const Value& v, float& largest, const std::string& where, int depth = 0) {
        if (depth > kMaxTimelineDepth) return true;
        if (v.IsArray()) {
            for (const Value& element : v.GetArray()) {
                if (element.IsObject()) {
                    auto it = element.FindMember("time");
                    if (it != element.MemberEnd()) {
                        if (!it->value.IsNumber()) return fail(where + ": a key \"time\" is not a number");
                        largest = std::max(largest, static_cast<float>(it->value.GetDouble()));
                    }
                }
                if (!largestKeyTime(element, largest, where, depth + 1)) return false;
            }
        } else if (v.IsObject()) {
            for (const auto& member : v.GetObject())
                if (!largestKeyTime(member.value, largest, where, depth + 1)) return false;
        }
        return true;
    }

    bool flag(const Value& object, const char* key, bool& out, const std::string& where) {
        auto it = object.FindMember(key);
        if (it == object.MemberEnd()) return true;
        if (!it->value.IsBool()) return fail(where + ": \"" + key + "\" is not true or false");
        out = it->value.GetBool();
        return true;
    }

    // A list of numbers; a missing key leaves out empty.
    bool numbers(const Value& object, const char* key, std::vector<float>& out, const std::string& where) {
        out.clear();
        auto it = object.FindMember(key);
        if (it == object.MemberEnd()) return true;
        if (!it->value.IsArray()) return fail(where + ": \"" + key + "\" is not a list");
        out.reserve(it->value.Size());
        for (const Value& v : it->value.GetArray()) {
            if (!v.IsNumber()) return fail(where + ": \"" + key + "\" holds something other than numbers");
            out.push_back(static_cast<float>(v.GetDouble()));
        }
        return true;
    }
};

template <typename List>
int indexOf(const List& list, std::string_view name) {
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].name == name) return static_cast<int>(i);
    return -1;
}

}  // namespace eng::skeleton_json

namespace eng {
struct SkeletonData;
struct AnimationData;
}  // namespace eng

namespace eng::skeleton_json {

// The default skin's attachments (both skin layouts).
bool readDefaultSkin(Reader& r, const Value& root, SkeletonData& out);
// One animation's timelines over the bones, slots, attachments and
// constraints already read. newerLayout: the 4.x way of writing keys.
bool readTimelines(Reader& r, const Value& animation, const SkeletonData& skeleton, bool newerLayout,
                   AnimationData& out);

}  // namespace eng::skeleton_json
