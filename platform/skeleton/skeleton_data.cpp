/*
 * Turns a skeleton's JSON text into a SkeletonData by running one reader per section over the
 * parsed document. The order of the sections matters: slots and IK constraints store bones as
 * indexes, so the bones come first, and the animations need the header's version and the parts
 * read before them. Each reader returns false on a problem, which ends the chain with the message
 * held in the shared Reader. Slots get their setup attachment index last, and the caller receives
 * either a complete skeleton or nothing.
 */
#include "platform/skeleton/skeleton_data.h"

#include <rapidjson/error/en.h>

#include <algorithm>
#include <cstdlib>

#include "platform/base/printable_input.h"
#include "platform/skeleton/json_reader.h"

namespace eng {
namespace {

using namespace skeleton_json;

// A missing header fails the whole read, whereas bones, slots, IK constraints and animations may
// be absent and then count as empty.
bool readHeader(Reader& r, const Value& root, SkeletonData& out) {
    auto it = root.FindMember("skeleton");
    if (it == root.MemberEnd()) return r.fail("the \"skeleton\" header is missing");
    const Value& header = it->value;
    if (!header.IsObject()) return r.fail("the \"skeleton\" header is not an object");
    float x = 0, y = 0, w = 0, h = 0;
    // The chain stops at the first field that fails, so no later field is read after an error.
    if (!r.number(header, "x", x, "header") || !r.number(header, "y", y, "header") ||
        !r.requiredNumber(header, "width", w, "header") || !r.requiredNumber(header, "height", h, "header") ||
        !r.text(header, "spine", out.version, "header"))
        return false;
    out.bounds = Rect(x, y, w, h);
    return true;
}

// Matching is exact, case included. A bone with neither key passes an empty string, which falls
// through to Normal.
Inherit inheritFrom(std::string_view mode) {
    if (mode == "onlyTranslation") return Inherit::OnlyTranslation;
    if (mode == "noRotationOrReflection") return Inherit::NoRotationOrReflection;
    if (mode == "noScale") return Inherit::NoScale;
    if (mode == "noScaleOrReflection") return Inherit::NoScaleOrReflection;
    return Inherit::Normal;  // "normal", and modes this reader does not know
}

// A parent is looked up among the bones already appended, so its index is smaller than its child's
// and the list cannot hold a cycle. One forward pass therefore meets parents before children. With
// "root" then "arm" under it, root keeps parent -1 and arm gets 0; listed the other way round, arm
// fails.
bool readBones(Reader& r, const Value& root, SkeletonData& out) {
    auto it = root.FindMember("bones");
    if (it == root.MemberEnd()) return true;
    if (!it->value.IsArray()) return r.fail("\"bones\" is not an array");
    for (const Value& b : it->value.GetArray()) {
        if (!b.IsObject()) return r.fail("a bone is not an object");
        BoneData bone;
        if (!r.requiredText(b, "name", bone.name, "bone")) return false;
        const std::string where = "bone \"" + printableInput(bone.name) + "\"";
        std::string parent, inherit;
        if (!r.text(b, "parent", parent, where)) return false;
        // An absent or empty parent leaves -1, which marks a root. Nothing here limits a skeleton
        // to one root.
        if (!parent.empty()) {
            bone.parent = indexOf(out.bones, parent);
            if (bone.parent < 0) return r.fail(where + ": parent \"" + printableInput(parent) + "\" is not an earlier bone");
        }
        // The older exports call it "transform", the newer "inherit".
        if (!r.number(b, "length", bone.length, where) || !r.number(b, "x", bone.x, where) ||
            !r.number(b, "y", bone.y, where) || !r.number(b, "rotation", bone.rotation, where) ||
            !r.number(b, "scaleX", bone.scaleX, where) || !r.number(b, "scaleY", bone.scaleY, where) ||
            !r.number(b, "shearX", bone.shearX, where) || !r.number(b, "shearY", bone.shearY, where) ||
            !r.text(b, "transform", inherit, where) || !r.text(b, "inherit", inherit, where))
            return false;
        // Both keys were read into the same string, "inherit" second, so it wins over "transform"
        // when a bone carries both.
        bone.inherit = inheritFrom(inherit);
        out.bones.push_back(std::move(bone));
    }
    return true;
}

// Needs the bones in place. The attachment stays a plain name at this point, because the
// attachments it refers to are read after the slots.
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
        // Additive is the one blend told apart; other values, or none, leave the slot drawing
        // normally.
        slot.additive = blend == "additive";
        out.slots.push_back(std::move(slot));
    }
    return true;
}

bool readIk(Reader& r, const Value& root, SkeletonData& out) {
    auto it = root.FindMember("ik");
    if (it == root.MemberEnd()) return true;
    if (!it->value.IsArray()) return r.fail("\"ik\" is not an array");
    for (const Value& c : it->value.GetArray()) {
        if (!c.IsObject()) return r.fail("an IK constraint is not an object");
        IkConstraintData ik;
        if (!r.requiredText(c, "name", ik.name, "IK constraint")) return false;
        const std::string where = "IK constraint \"" + printableInput(ik.name) + "\"";
        float order = 0;
        std::string target;
        if (!r.number(c, "order", order, where) || !r.requiredText(c, "target", target, where) ||
            !r.number(c, "mix", ik.mix, where) || !r.flag(c, "bendPositive", ik.bendPositive, where))
            return false;
        // The cast drops any fraction, so 2.7 counts as 2. A constraint without an order keeps 0.
        ik.order = static_cast<int>(order);
        ik.target = indexOf(out.bones, target);
        if (ik.target < 0) return r.fail(where + ": target \"" + printableInput(target) + "\" is not a bone");
        auto bones = c.FindMember("bones");
        if (bones == c.MemberEnd() || !bones->value.IsArray()) return r.fail(where + ": \"bones\" is not a list");
        for (const Value& b : bones->value.GetArray()) {
            // An entry that is not a string takes the same -1 as an unknown name, so one check
            // rejects both.
            const int bone = b.IsString() ? indexOf(out.bones, b.GetString()) : -1;
            if (bone < 0) return r.fail(where + ": a constrained bone is not a bone");
            ik.bones.push_back(bone);
        }
        if (ik.bones.empty() || ik.bones.size() > 2) return r.fail(where + ": it constrains one or two bones");
        // A pair must be a direct parent and child, parent first. Bones 3 and 4 pass only if bone
        // 4 has parent 3; a grandchild or a swapped pair fails.
        if (ik.bones.size() == 2 && out.bones[static_cast<size_t>(ik.bones[1])].parent != ik.bones[0])
            return r.fail(where + ": the second bone is not the child of the first");
        out.ik.push_back(std::move(ik));
    }
    // The sort has to be stable so that constraints with equal order keep their file order. Orders
    // 2, 0, 0 come out as the second, the third, then the first.
    std::stable_sort(out.ik.begin(), out.ik.end(), [](const auto& a, const auto& b) { return a.order < b.order; });
    return true;
}

// The layout follows the export's version: 4 and later write keys the newer way.
bool newerLayout(const std::string& version) { return !version.empty() && std::atoi(version.c_str()) >= 4; }

bool readAnimations(Reader& r, const Value& root, SkeletonData& out) {
    auto it = root.FindMember("animations");
    if (it == root.MemberEnd()) return true;
    if (!it->value.IsObject()) return r.fail("\"animations\" is not an object");
    // Only the leading whole number of the version counts: "4.1.20" gives 4 and the newer layout,
    // "3.8.99" gives 3 and the older. An empty version also means the older, so the header must be
    // read before this.
    const bool newer = newerLayout(out.version);
    for (const auto& a : it->value.GetObject()) {
        AnimationData anim;
        // Copied with its explicit length, so a name containing a zero character is not cut short.
        anim.name.assign(a.name.GetString(), a.name.GetStringLength());
        const std::string where = "animation \"" + printableInput(anim.name) + "\"";
        if (!a.value.IsObject()) return r.fail(where + " is not an object");
        if (!r.largestKeyTime(a.value, anim.duration, where)) return false;
        if (!readTimelines(r, a.value, out, newer, anim)) return false;
        out.animations.push_back(std::move(anim));
    }
    return true;
}

}  // namespace

// With repeated names the first in file order wins. The pointer leads into the animations vector,
// so it holds only until that vector is changed or destroyed.
const AnimationData* SkeletonData::findAnimation(std::string_view name) const {
    for (const AnimationData& a : animations)
        if (a.name == name) return &a;
    return nullptr;
}

// The slot is part of the match because different slots may use the same attachment name.
int SkeletonData::findAttachment(int slot, std::string_view name) const {
    for (size_t i = 0; i < attachments.size(); ++i)
        if (attachments[i].slot == slot && attachments[i].name == name) return static_cast<int>(i);
    return -1;
}

std::optional<SkeletonData> parseSkeletonJson(std::string_view json, std::string* error) {
    rapidjson::Document doc;
    // The iterative mode keeps its nesting state off the call stack, so deeply nested input cannot
    // exhaust it. The length is passed because a string_view need not end in a zero.
    doc.Parse<rapidjson::kParseIterativeFlag>(json.data(), json.size());
    Reader r;
    SkeletonData out;
    if (doc.HasParseError()) {
        r.fail(std::string("not valid JSON (") + rapidjson::GetParseError_En(doc.GetParseError()) + " at byte " +
               std::to_string(doc.GetErrorOffset()) + ")");
    } else if (!doc.IsObject()) {
        r.fail("the top level is not an object");
    } else if (readHeader(r, doc, out) && readBones(r, doc, out) && readSlots(r, doc, out) && readIk(r, doc, out) &&
               readDefaultSkin(r, doc, out) && readAnimations(r, doc, out)) {
        // The skin has been read by now, so names can become indexes. A name the slot has no
        // attachment for yields -1, the same as no attachment, and does not fail the read.
        for (size_t i = 0; i < out.slots.size(); ++i)
            if (!out.slots[i].attachment.empty())
                out.slots[i].setupAttachment = out.findAttachment(static_cast<int>(i), out.slots[i].attachment);
        return out;
    }
    if (error) *error = r.error;
    return std::nullopt;
}

}  // namespace eng
