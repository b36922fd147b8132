#include "platform/skeleton/skeleton_data.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <algorithm>

#include "platform/base/printable_input.h"

namespace eng {
namespace {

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
};

int indexOf(const auto& list, std::string_view name) {
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].name == name) return static_cast<int>(i);
    return -1;
}

bool readHeader(Reader& r, const Value& root, SkeletonData& out) {
    auto it = root.FindMember("skeleton");
    if (it == root.MemberEnd()) return r.fail("the \"skeleton\" header is missing");
    const Value& header = it->value;
    if (!header.IsObject()) return r.fail("the \"skeleton\" header is not an object");
    float x = 0, y = 0, w = 0, h = 0;
    if (!r.number(header, "x", x, "header") || !r.number(header, "y", y, "header") ||
        !r.requiredNumber(header, "width", w, "header") || !r.requiredNumber(header, "height", h, "header") ||
        !r.text(header, "spine", out.version, "header"))
        return false;
    out.bounds = Rect(x, y, w, h);
    return true;
}

bool readBones(Reader& r, const Value& root, SkeletonData& out) {
    auto it = root.FindMember("bones");
    if (it == root.MemberEnd()) return true;
    if (!it->value.IsArray()) return r.fail("\"bones\" is not an array");
    for (const Value& b : it->value.GetArray()) {
        if (!b.IsObject()) return r.fail("a bone is not an object");
        BoneData bone;
        if (!r.requiredText(b, "name", bone.name, "bone")) return false;
        const std::string where = "bone \"" + printableInput(bone.name) + "\"";
        std::string parent;
        if (!r.text(b, "parent", parent, where)) return false;
        if (!parent.empty()) {
            bone.parent = indexOf(out.bones, parent);
            if (bone.parent < 0) return r.fail(where + ": parent \"" + printableInput(parent) + "\" is not an earlier bone");
        }
        if (!r.number(b, "length", bone.length, where) || !r.number(b, "x", bone.x, where) ||
            !r.number(b, "y", bone.y, where) || !r.number(b, "rotation", bone.rotation, where) ||
            !r.number(b, "scaleX", bone.scaleX, where) || !r.number(b, "scaleY", bone.scaleY, where) ||
            !r.number(b, "shearX", bone.shearX, where) || !r.number(b, "shearY", bone.shearY, where))
            return false;
        out.bones.push_back(std::move(bone));
    }
    return true;
}

bool readSlots(Reader& r, const Value& root, SkeletonData& out) {
    auto it = root.FindMember("slots");
    if (it == root.MemberEnd()) return true;
    if (!it->value.IsArray()) return r.fail("\"slots\" is not an array");
    for (const Value& s : it->value.GetArray()) {
        if (!s.IsObject()) return r.fail("a slot is not an object");
        SlotData slot;
        if (!r.requiredText(s, "name", slot.name, "slot")) return false;
        const std::string where = "slot \"" + printableInput(slot.name) + "\"";
        std::string bone, blend;
        if (!r.requiredText(s, "bone", bone, where) || !r.text(s, "attachment", slot.attachment, where) ||
            !r.color(s, "color", slot.color, where) || !r.text(s, "blend", blend, where))
            return false;
        slot.bone = indexOf(out.bones, bone);
        if (slot.bone < 0) return r.fail(where + ": bone \"" + printableInput(bone) + "\" is not a bone");
        slot.additive = blend == "additive";
        out.slots.push_back(std::move(slot));
    }
    return true;
}

// slotName → attachmentName → attachment, as both skin layouts hold it.
bool readSkinAttachments(Reader& r, const Value& attachments, SkeletonData& out) {
    if (!attachments.IsObject()) return r.fail("skin attachments are not an object");
    for (const auto& slotMember : attachments.GetObject()) {
        const int slot = indexOf(out.slots, slotMember.name.GetString());
        if (!slotMember.value.IsObject()) return r.fail("skin attachments of a slot are not an object");
        if (slot < 0) continue;  // a slot the skeleton lacks: nothing to draw it in
        for (const auto& a : slotMember.value.GetObject()) {
            const std::string where = "attachment \"" + printableInput(a.name.GetString()) + "\"";
            if (!a.value.IsObject()) return r.fail(where + " is not an object");
            std::string type = "region";
            if (!r.text(a.value, "type", type, where)) return false;
            if (type != "region") continue;  // meshes and the rest are not drawn
            RegionAttachmentData region;
            region.slot = slot;
            region.name = a.name.GetString();
            std::string name = region.name;
            if (!r.text(a.value, "name", name, where)) return false;
            region.path = name;
            if (!r.text(a.value, "path", region.path, where) || !r.number(a.value, "x", region.x, where) ||
                !r.number(a.value, "y", region.y, where) || !r.number(a.value, "rotation", region.rotation, where) ||
                !r.number(a.value, "scaleX", region.scaleX, where) ||
                !r.number(a.value, "scaleY", region.scaleY, where) ||
                !r.number(a.value, "width", region.width, where) ||
                !r.number(a.value, "height", region.height, where) || !r.color(a.value, "color", region.color, where))
                return false;
            out.regions.push_back(std::move(region));
        }
    }
    return true;
}

bool readDefaultSkin(Reader& r, const Value& root, SkeletonData& out) {
    auto it = root.FindMember("skins");
    if (it == root.MemberEnd()) return true;
    const Value& skins = it->value;
    if (skins.IsArray()) {  // newer exports: a list of named skins
        for (const Value& skin : skins.GetArray()) {
            if (!skin.IsObject()) return r.fail("a skin is not an object");
            std::string name;
            if (!r.text(skin, "name", name, "skin")) return false;
            if (name != "default") continue;
            auto a = skin.FindMember("attachments");
            return a == skin.MemberEnd() || readSkinAttachments(r, a->value, out);
        }
        return true;
    }
    if (!skins.IsObject()) return r.fail("\"skins\" is neither a list nor an object");
    auto d = skins.FindMember("default");  // older exports: skin name → attachments
    return d == skins.MemberEnd() || readSkinAttachments(r, d->value, out);
}

bool readAnimations(Reader& r, const Value& root, SkeletonData& out) {
    auto it = root.FindMember("animations");
    if (it == root.MemberEnd()) return true;
    if (!it->value.IsObject()) return r.fail("\"animations\" is not an object");
    for (const auto& a : it->value.GetObject()) {
        AnimationData anim;
        anim.name.assign(a.name.GetString(), a.name.GetStringLength());
        const std::string where = "animation \"" + printableInput(anim.name) + "\"";
        if (!a.value.IsObject()) return r.fail(where + " is not an object");
        if (!r.largestKeyTime(a.value, anim.duration, where)) return false;
        out.animations.push_back(std::move(anim));
    }
    return true;
}

}  // namespace

const AnimationData* SkeletonData::findAnimation(std::string_view name) const {
    for (const AnimationData& a : animations)
        if (a.name == name) return &a;
    return nullptr;
}

const RegionAttachmentData* SkeletonData::findRegion(int slot, std::string_view name) const {
    for (const RegionAttachmentData& r : regions)
        if (r.slot == slot && r.name == name) return &r;
    return nullptr;
}

std::optional<SkeletonData> parseSkeletonJson(std::string_view json, std::string* error) {
    rapidjson::Document doc;
    doc.Parse<rapidjson::kParseIterativeFlag>(json.data(), json.size());
    Reader r;
    SkeletonData out;
    if (doc.HasParseError()) {
        r.fail(std::string("not valid JSON (") + rapidjson::GetParseError_En(doc.GetParseError()) + " at byte " +
               std::to_string(doc.GetErrorOffset()) + ")");
    } else if (!doc.IsObject()) {
        r.fail("the top level is not an object");
    } else if (readHeader(r, doc, out) && readBones(r, doc, out) && readSlots(r, doc, out) &&
               readDefaultSkin(r, doc, out) && readAnimations(r, doc, out)) {
        return out;
    }
    if (error) *error = r.error;
    return std::nullopt;
}

}  // namespace eng
