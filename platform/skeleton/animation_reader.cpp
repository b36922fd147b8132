// An animation's timelines in either export layout. The older one writes
// rotations as "angle", colours as "color" and one normalised curve per key
// ("curve": [c1, c2, c3, c4], or "curve": c1 with "c2", "c3", "c4"); the newer
// one writes "value", splits colour into rgba/rgb/alpha, and gives a curve per
// value in absolute time and value. Both end up as absolute control points.
// Timelines of bones, slots and constraints the skeleton lacks, and kinds
// this reader does not know, are left out.

#include <cmath>

#include "platform/base/printable_input.h"
#include "platform/skeleton/json_reader.h"
#include "platform/skeleton/skeleton_data.h"

namespace eng::skeleton_json {
namespace {

// What one value of a key is called and what it is when left out.
struct ValueName {
    const char* key;
    // Null when both layouts use the same name for the value.
    const char* olderKey;  // the older layout's name, when it differs
    // What a key gets when it leaves the value out: 1 for scales and the IK mix, 0 for rotations,
    // translations, shears and softness.
    float missing;
};

// A key's "time" (0 when left out), no earlier than the key before it.
bool keyTime(Reader& r, const Value& key, std::vector<float>& times, const std::string& where) {
    if (!key.IsObject()) return r.fail(where + ": a key is not an object");
    float time = 0;
    if (!r.number(key, "time", time, where)) return false;
    // Equal times pass, so a span between two keys may have zero length. An earlier time fails the
    // read, because CurveKeys promises ascending times.
    if (!times.empty() && time < times.back()) return r.fail(where + ": the keys are out of time order");
    times.push_back(time);
    return true;
}

// What a timeline's key values are.
enum class KeyValues {
    AsWritten,
    Progress,       // 0 to 1 through each span (deform keys)
    ShortestTurns,  // angles of the older layout, which turn the short way between keys
};

// Fills the CurveKeys of one timeline per call. The public methods only say how a key's values are
// read; each() runs the shared sequence of time, values and curve for a key, then the passes that
// need all keys at once. One reader serves a whole animation, so its scratch state is cleared at
// the start of each timeline.
class KeyReader {
public:
    KeyReader(Reader& r, bool newer) : r_(r), newer_(newer) {}
    bool newer() const { return newer_; }

    // Keys of one value per name (or of progress alone).
    bool curveKeys(const Value& keys, const std::vector<ValueName>& names, CurveKeys& out, const std::string& where,
                   KeyValues kind = KeyValues::AsWritten) {
        // Progress keys carry no number of their own, so names is ignored and may be empty; the
        // width is then 1, which gives each key room for one curve.
        const bool progress = kind == KeyValues::Progress;
        return each(keys, progress ? 1 : static_cast<int>(names.size()), out, where, kind, [&](const Value& key) {
            if (progress) {
                // A placeholder that keeps values at width entries per key. The real run from 0 to
                // 1 is supplied by absoluteCurves.
                out.values.push_back(0.0f);
                return true;
            }
            for (const ValueName& n : names) {
                float v = n.missing;
                // The layout's own name is tried first and the other layout's name second. A
                // rotate key in the newer layout is looked up as "value", then as "angle"; in the
                // older layout the order is reversed.
                const char* key1 = newer_ || !n.olderKey ? n.key : n.olderKey;
                const char* key2 = newer_ || !n.olderKey ? n.olderKey : n.key;
                if (!r_.number(key, key1, v, where)) return false;
                // The second name is read only when the first is absent, so a key that carries
                // both takes the one of its own layout. With neither present, v keeps the default.
                if (key2 && !key.HasMember(key1) && !r_.number(key, key2, v, where)) return false;
                out.values.push_back(v);
            }
            return true;
        });
    }

    // Colour keys: "color" as hex, or (alpha alone) a "value".
    bool colourKeys(const Value& keys, int width, CurveKeys& out, const std::string& where) {
        return each(keys, width, out, where, KeyValues::AsWritten, [&](const Value& key) {
            // Only alpha timelines have width 1, and their keys hold a plain number instead of a
            // hex colour; a key without one is fully opaque.
            if (width == 1) {
                float alpha = 1;
                if (!r_.number(key, "value", alpha, where)) return false;
                out.values.push_back(alpha);
                return true;
            }
            Color4B c;
            if (!r_.color(key, "color", c, where)) return false;
            // Bytes become shares of 1, so 51 gives 0.2. The insert below takes the first width
            // channels: all four for rgba, and red, green and blue without alpha for rgb.
            const float channels[4] = {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
            out.values.insert(out.values.end(), channels, channels + width);
            return true;
        });
    }

private:
    // The order inside the loop matters: keyTime appends the time first, and curve() uses the
    // number of times to find the block of the key it is reading. A failure at any key ends the
    // read and leaves out partly filled, so callers must drop the timeline.
    template <typename ReadValues>
    bool each(const Value& keys, int width, CurveKeys& out, const std::string& where, KeyValues kind,
              ReadValues readValues) {
        if (!keys.IsArray()) return r_.fail(where + " is not a list of keys");
        out.width = width;
        // The flags run parallel to the keys of this timeline; entries left from the one before
        // would shift them.
        normalised_.clear();
        for (const Value& key : keys.GetArray())
            if (!keyTime(r_, key, out.times, where) || !readValues(key) || !curve(key, out, where)) return false;
        // Angles must be settled before the curves are made absolute, since control points are
        // computed from the difference between neighbouring values.
        if (kind == KeyValues::ShortestTurns) shortestTurns(out);
        absoluteCurves(out, kind == KeyValues::Progress);
        return true;
    }

    // Each key's angle moved by whole turns to lie within half a turn of the one before.
    static void shortestTurns(CurveKeys& k) {
        // Each step is measured from the already adjusted neighbour, so corrections carry along
        // the list. Keys 170, -170 give a step of -340, which rounds to -1 turn, and the second
        // key becomes 190: a turn of 20 degrees instead of 340. Neighbouring entries are
        // neighbouring keys only because rotations have width 1.
        for (size_t i = 1; i < k.values.size(); ++i) {
            const float step = k.values[i] - k.values[i - 1];
            k.values[i] -= 360.0f * std::round(step / 360.0f);
        }
    }

    // Appends one entry to curves and to normalised_ and one block to bezier for the key just
    // read, whatever form the curve takes, so that all of them stay indexed by key.
    bool curve(const Value& key, CurveKeys& out, const std::string& where) {
        const auto w = static_cast<size_t>(out.width);
        // Linear and stepped keys get a block of zeros too. That keeps the control points of value
        // j of key i at (i * width + j) * 4 without a separate index.
        out.bezier.resize(out.times.size() * w * 4, 0.0f);
        normalised_.push_back(false);
        auto it = key.FindMember("curve");
        if (it == key.MemberEnd()) {
            out.curves.push_back(CurveKind::Linear);
            return true;
        }
        const Value& c = it->value;
        // Taken after the resize, which may move the storage.
        float* into = &out.bezier[(out.times.size() - 1) * w * 4];
        if (c.IsString()) {
            const std::string kind = c.GetString();
            // Any string other than "stepped" is read as linear.
            out.curves.push_back(kind == "stepped" ? CurveKind::Stepped : CurveKind::Linear);
            return true;
        }
        out.curves.push_back(CurveKind::Bezier);
        if (c.IsNumber()) {  // the older layout's "curve": c1 with c2, c3, c4 beside it
            into[0] = static_cast<float>(c.GetDouble());
            // The defaults for c2, c3 and c4 when they are left out. The number form is always in
            // shares of the span, whichever layout the reader was made for.
            into[1] = 0, into[2] = 1, into[3] = 1;
            normalised_.back() = true;
            return r_.number(key, "c2", into[1], where) && r_.number(key, "c3", into[2], where) &&
                   r_.number(key, "c4", into[3], where);
        }
        if (!c.IsArray()) return r_.fail(where + ": a key's \"curve\" is unreadable");
        // The newer layout gives four numbers per value, so a translate key needs 8. The older one
        // gives four for the whole key; they wait in the first four places of the block until
        // absoluteCurves spreads them over every value. Numbers beyond the wanted count are
        // ignored.
        const size_t wanted = newer_ ? w * 4 : 4;
        if (c.Size() < wanted) return r_.fail(where + ": a key's \"curve\" is too short");
        for (size_t i = 0; i < wanted; ++i) {
            if (!c[static_cast<rapidjson::SizeType>(i)].IsNumber()) return r_.fail(where + ": a key's \"curve\" is unreadable");
            into[i] = static_cast<float>(c[static_cast<rapidjson::SizeType>(i)].GetDouble());
        }
        normalised_.back() = !newer_;
        return true;
    }

    // Older curves give both axes as shares of the span to the next key: one
    // curve for every value. They become control points in time and value.
    void absoluteCurves(CurveKeys& k, bool progress) {
        const auto w = static_cast<size_t>(k.width);
        // The last key has no span to scale by, so its curve stays as written. Writing i + 1 <
        // size instead of i < size - 1 also keeps an empty list from wrapping around.
        for (size_t i = 0; i + 1 < k.size(); ++i) {
            // Curves of the newer layout are already absolute; scaling them again would move their
            // control points.
            if (k.curves[i] != CurveKind::Bezier || !normalised_[i]) continue;
            float* c = &k.bezier[i * w * 4];
            // Copied out first, because the pass for value 0 writes over the very places the
            // shares were read from.
            const float share[4] = {c[0], c[1], c[2], c[3]};
            const float t0 = k.times[i], span = k.times[i + 1] - t0;
            for (size_t j = 0; j < w; ++j) {
                // Progress keys store 0 for every value, so the difference between neighbours
                // would be 0 and flatten the curve; the fixed run from 0 to 1 is used instead.
                const float v0 = progress ? 0.0f : k.values[i * w + j];
                const float dv = progress ? 1.0f : k.values[(i + 1) * w + j] - v0;
                float* cj = &k.bezier[(i * w + j) * 4];
                // With keys at times 1 and 3, values 10 and 20 and shares 0.25, 0.1, 0.75, 0.9,
                // the control points become (1.5, 11) and (2.5, 19). Shares of value outside 0 to
                // 1 are kept, so a curve may overshoot its keys.
                cj[0] = t0 + share[0] * span;
                cj[1] = v0 + share[1] * dv;
                cj[2] = t0 + share[2] * span;
                cj[3] = v0 + share[3] * dv;
            }
        }
    }

    Reader& r_;
    bool newer_;
    // Per key of the current timeline: whether its control points are still shares of the span.
    std::vector<bool> normalised_;
};

// Walks bone, then timeline type, then keys. Names that match no bone or no table row are passed
// over, while a known timeline with unreadable keys fails the whole read.
bool boneTimelines(Reader& r, KeyReader& keys, const Value& bones, const SkeletonData& skeleton, AnimationData& out) {
    if (!bones.IsObject()) return r.fail("animation \"" + printableInput(out.name) + "\": \"bones\" is not an object");
    struct Kind {
        const char* name;
        TimelineKind kind;
        std::vector<ValueName> values;
    };
    // One row per timeline type. The number of value names sets the width of its keys, and their
    // order is the order of the values within a key: x before y.
    static const Kind kKinds[] = {
        {"rotate", TimelineKind::Rotate, {{"value", "angle", 0}}},
        {"translate", TimelineKind::Translate, {{"x", nullptr, 0}, {"y", nullptr, 0}}},
        {"translatex", TimelineKind::TranslateX, {{"value", nullptr, 0}}},
        {"translatey", TimelineKind::TranslateY, {{"value", nullptr, 0}}},
        {"scale", TimelineKind::Scale, {{"x", nullptr, 1}, {"y", nullptr, 1}}},
        {"scalex", TimelineKind::ScaleX, {{"value", nullptr, 1}}},
        {"scaley", TimelineKind::ScaleY, {{"value", nullptr, 1}}},
        {"shear", TimelineKind::Shear, {{"x", nullptr, 0}, {"y", nullptr, 0}}},
        {"shearx", TimelineKind::ShearX, {{"value", nullptr, 0}}},
        {"sheary", TimelineKind::ShearY, {{"value", nullptr, 0}}},
    };
    for (const auto& bone : bones.GetObject()) {
        const int index = indexOf(skeleton.bones, bone.name.GetString());
        if (index < 0 || !bone.value.IsObject()) continue;
        for (const auto& t : bone.value.GetObject()) {
            const std::string type = t.name.GetString();
            for (const Kind& k : kKinds) {
                if (type != k.name) continue;
                Timeline timeline;
                timeline.kind = k.kind;
                timeline.target = index;
                const std::string where = "bone \"" + printableInput(bone.name.GetString()) + "\" " + type;
                // Only rotations of the older layout are shortened. In the newer one, keys 0 and
                // 720 stay two full turns; in the older one the second becomes 0.
                const KeyValues values =
                    k.kind == TimelineKind::Rotate && !keys.newer() ? KeyValues::ShortestTurns : KeyValues::AsWritten;
                if (!keys.curveKeys(t.value, k.values, timeline.keys, where, values)) return false;
                // A timeline without keys is dropped, so those that are stored have at least one
                // key.
                if (timeline.keys.size() > 0) out.timelines.push_back(std::move(timeline));
            }
        }
    }
    return true;
}

// Fills the key times and the parallel list shown. The values, curves and control points of
// out.keys stay empty, as nothing is blended between attachments.
bool attachmentKeys(Reader& r, const Value& keys, const SkeletonData& skeleton, int slot, Timeline& out,
                    const std::string& where) {
    if (!keys.IsArray()) return r.fail(where + " is not a list of keys");
    out.kind = TimelineKind::Attachment;
    out.target = slot;
    for (const Value& key : keys.GetArray()) {
        if (!keyTime(r, key, out.keys.times, where)) return false;
        auto name = key.FindMember("name");
        int shown = -1;  // a null or missing name shows nothing
        if (name != key.MemberEnd() && !name->value.IsNull()) {
            if (!name->value.IsString()) return r.fail(where + ": a key's \"name\" is not a string");
            shown = skeleton.findAttachment(slot, name->value.GetString());
        }
        out.shown.push_back(shown);
    }
    return true;
}

bool slotTimelines(Reader& r, KeyReader& keys, const Value& slots, const SkeletonData& skeleton, AnimationData& out) {
    if (!slots.IsObject()) return r.fail("animation \"" + printableInput(out.name) + "\": \"slots\" is not an object");
    for (const auto& slot : slots.GetObject()) {
        const int index = indexOf(skeleton.slots, slot.name.GetString());
        if (index < 0 || !slot.value.IsObject()) continue;
        for (const auto& t : slot.value.GetObject()) {
            const std::string type = t.name.GetString();
            const std::string where = "slot \"" + printableInput(slot.name.GetString()) + "\" " + type;
            Timeline timeline;
            timeline.target = index;
            if (type == "attachment") {
                if (!attachmentKeys(r, t.value, skeleton, index, timeline, where)) return false;
            } else if (type == "color" || type == "rgba" || type == "rgb" || type == "alpha") {
                // "color" is the older name of "rgba"; both give four channels. The width then
                // selects the timeline kind and tells colourKeys how to read a key.
                const int width = type == "rgb" ? 3 : type == "alpha" ? 1 : 4;
                timeline.kind = width == 4 ? TimelineKind::Rgba : width == 3 ? TimelineKind::Rgb : TimelineKind::Alpha;
                if (!keys.colourKeys(t.value, width, timeline.keys, where)) return false;
            } else {
                continue;  // dark colours and sequences are not drawn
            }
            if (timeline.keys.size() > 0) out.timelines.push_back(std::move(timeline));
        }
    }
    return true;
}

bool ikTimelines(Reader& r, KeyReader& keys, const Value& ik, const SkeletonData& skeleton, AnimationData& out) {
    if (!ik.IsObject()) return r.fail("animation \"" + printableInput(out.name) + "\": \"ik\" is not an object");
    for (const auto& c : ik.GetObject()) {
        const int index = indexOf(skeleton.ik, c.name.GetString());
        if (index < 0) continue;
        const std::string where = "IK constraint \"" + printableInput(c.name.GetString()) + "\" keys";
        Timeline timeline;
        timeline.kind = TimelineKind::Ik;
        timeline.target = index;
        // Each key holds two values, mix then softness, and both follow the curve.
        if (!keys.curveKeys(c.value, {{"mix", nullptr, 1}, {"softness", nullptr, 0}}, timeline.keys, where)) return false;
        // A second pass over the same list. It must follow curveKeys, which has failed by now
        // unless the value is an array of objects. Bend directions are stored one per key beside
        // the values, since a yes or no cannot be blended.
        for (const Value& key : c.value.GetArray()) {
            bool bend = true;
            if (!r.flag(key, "bendPositive", bend, where)) return false;
            timeline.bendPositive.push_back(bend);
        }
        if (timeline.keys.size() > 0) out.timelines.push_back(std::move(timeline));
    }
    return true;
}

// Reads the list twice: curveKeys takes times and curves, then the loop takes the vertex offsets.
// The curve says how far to move from one key's offsets to the next, so a single curve serves all
// vertices of the mesh.
bool deformKeys(Reader& r, KeyReader& keys, const Value& list, const AttachmentData& mesh, int attachment,
                AnimationData& out, const std::string& where) {
    Timeline timeline;
    timeline.kind = TimelineKind::Deform;
    timeline.target = mesh.slot;
    timeline.attachment = attachment;
    if (!keys.curveKeys(list, {}, timeline.keys, where, KeyValues::Progress)) return false;
    const size_t length = mesh.vertices.deformLength();
    for (const Value& key : list.GetArray()) {
        // Every key gets the full length, so two keys can be blended entry by entry. Numbers the
        // key does not list stay 0.
        std::vector<float> offsets(length, 0.0f), given;
        float start = 0;
        if (!r.number(key, "offset", start, where) || !r.numbers(key, "vertices", given, where)) return false;
        // With a length of 8, an offset of 2 and three numbers fill entries 2 to 4; an offset of 6
        // with three numbers would end at 9, so the whole timeline is dropped. Returning true lets
        // the rest of the animation load.
        if (!(start >= 0) || static_cast<size_t>(start) + given.size() > length) return true;  // not this mesh's: left out
        std::copy(given.begin(), given.end(), offsets.begin() + static_cast<std::ptrdiff_t>(start));
        timeline.offsets.push_back(std::move(offsets));
    }
    if (timeline.keys.size() > 0) out.timelines.push_back(std::move(timeline));
    return true;
}

// skin → slot → attachment → keys (older: "deform"), or → {"deform": keys} (newer: "attachments").
bool deformTimelines(Reader& r, KeyReader& keys, const Value& skins, bool nested, const SkeletonData& skeleton,
                     AnimationData& out) {
    if (!skins.IsObject()) return r.fail("animation \"" + printableInput(out.name) + "\": deform keys are not an object");
    // Only the default skin's deform keys are read.
    auto skin = skins.FindMember("default");
    if (skin == skins.MemberEnd() || !skin->value.IsObject()) return true;
    for (const auto& slot : skin->value.GetObject()) {
        const int slotIndex = indexOf(skeleton.slots, slot.name.GetString());
        if (slotIndex < 0 || !slot.value.IsObject()) continue;
        for (const auto& a : slot.value.GetObject()) {
            const int attachment = skeleton.findAttachment(slotIndex, a.name.GetString());
            if (attachment < 0) continue;
            const AttachmentData& mesh = skeleton.attachments[static_cast<size_t>(attachment)];
            // Regions are skipped before their keys are looked at, so even malformed keys on one
            // do not fail the read.
            if (mesh.kind == AttachmentKind::Region) continue;
            const std::string where = "deform of \"" + printableInput(a.name.GetString()) + "\"";
            const Value* list = &a.value;
            if (nested) {
                if (!a.value.IsObject()) return r.fail(where + " is not an object");
                auto d = a.value.FindMember("deform");
                // In the nested form an attachment may carry other timelines and no deform keys.
                if (d == a.value.MemberEnd()) continue;
                list = &d->value;
            }
            if (!deformKeys(r, keys, *list, mesh, attachment, out, where)) return false;
        }
    }
    return true;
}

// Each key lists the slots that move and how far from their setup place;
// the others keep their setup order in the places left.
bool drawOrderTimeline(Reader& r, const Value& list, const SkeletonData& skeleton, AnimationData& out) {
    const std::string where = "animation \"" + printableInput(out.name) + "\" draw order";
    if (!list.IsArray()) return r.fail(where + " is not a list of keys");
    Timeline timeline;
    timeline.kind = TimelineKind::DrawOrder;
    const int count = static_cast<int>(skeleton.slots.size());
    for (const Value& key : list.GetArray()) {
        if (!keyTime(r, key, timeline.keys.times, where)) return false;
        // Left empty when the key has no list of offsets, which stands for the setup order.
        std::vector<int> order;
        auto offsets = key.FindMember("offsets");
        if (offsets != key.MemberEnd() && offsets->value.IsArray()) {
            // order maps a place to a slot, with -1 for a place still free; moved marks slots that
            // already have a place.
            order.assign(static_cast<size_t>(count), -1);
            std::vector<bool> moved(static_cast<size_t>(count), false);
            for (const Value& o : offsets->value.GetArray()) {
                std::string slotName;
                float by = 0;
                if (!o.IsObject() || !r.requiredText(o, "slot", slotName, where) || !r.number(o, "offset", by, where))
                    return r.fail(where + ": an offset is unreadable");
                const int slot = indexOf(skeleton.slots, slotName);
                const float place = static_cast<float>(slot) + by;
                // The slot is tested first because the later tests index by it. A place outside
                // the list, a place taken twice or a slot listed twice drops the whole timeline,
                // not just this key.
                if (slot < 0 || !(place >= 0) || place >= static_cast<float>(count) ||
                    order[static_cast<size_t>(place)] >= 0 || moved[static_cast<size_t>(slot)])
                    return true;  // an order that does not fit the slots is left out
                order[static_cast<size_t>(place)] = slot;
                moved[static_cast<size_t>(slot)] = true;
            }
            // With four slots and slot 0 moved by 2, place 2 is taken and slots 1, 2 and 3 fill
            // the gaps in turn, giving 1, 2, 0, 3. Each moved slot holds exactly one place, so
            // there are as many gaps as slots left and next cannot run past the end.
            size_t next = 0;
            for (int s = 0; s < count; ++s) {
                if (moved[static_cast<size_t>(s)]) continue;
                while (order[next] >= 0) ++next;
                order[next] = s;
            }
        }
        timeline.orders.push_back(std::move(order));
    }
    if (timeline.keys.size() > 0) out.timelines.push_back(std::move(timeline));
    return true;
}

}  // namespace

// Expects animation to be an object and out.name to be set already, since error messages quote it.
// Timelines are appended in the order the file lists them, and out.duration is not touched. Parts
// with other names are passed over; after a failure out keeps whatever was read before it.
bool readTimelines(Reader& r, const Value& animation, const SkeletonData& skeleton, bool newerLayout,
                   AnimationData& out) {
    KeyReader keys(r, newerLayout);
    for (const auto& part : animation.GetObject()) {
        const std::string name = part.name.GetString();
        bool ok = true;
        // The part's name decides how deform keys are nested, while newerLayout decides how values
        // and curves are read.
        if (name == "bones") ok = boneTimelines(r, keys, part.value, skeleton, out);
        else if (name == "slots") ok = slotTimelines(r, keys, part.value, skeleton, out);
        else if (name == "ik") ok = ikTimelines(r, keys, part.value, skeleton, out);
        else if (name == "deform") ok = deformTimelines(r, keys, part.value, false, skeleton, out);
        else if (name == "attachments") ok = deformTimelines(r, keys, part.value, true, skeleton, out);
        else if (name == "drawOrder" || name == "draworder") ok = drawOrderTimeline(r, part.value, skeleton, out);
        if (!ok) return false;
    }
    return true;
}

}  // namespace eng::skeleton_json
