// The default skin of an export: region, mesh, linked mesh and clipping
// attachments per slot. Other kinds (bounding boxes, paths, points) are left out.

#include "platform/base/printable_input.h"
#include "platform/skeleton/json_reader.h"
#include "platform/skeleton/skeleton_data.h"

namespace eng::skeleton_json {
namespace {

// Mesh vertex indexes are 16-bit in the drawing.
constexpr size_t kMaxVertices = 65535;

struct PendingLink {
    size_t attachment;
    std::string parent;
    bool followsDeform;
};

// Geometry whose numbers do not fit together is left out, like any feature
// this reader cannot draw; only values of the wrong type refuse the file.
enum class Outcome { Ok, LeftOut, Refused };

// Plain vertices hold x, y per vertex; weighted ones, per vertex, a bone
// count then that many (bone, x, y, weight).
Outcome readVertices(const std::vector<float>& raw, size_t count, size_t boneCount, VertexData& out) {
    if (count > kMaxVertices) return Outcome::LeftOut;
    out.count = static_cast<int>(count);
    if (raw.size() == count * 2) {
        out.values = raw;
        return Outcome::Ok;
    }
    size_t i = 0;
    for (size_t v = 0; v < count; ++v) {
        if (i >= raw.size()) return Outcome::LeftOut;
        const float n = raw[i++];
        if (!(n >= 0) || n > static_cast<float>(boneCount) || raw.size() - i < static_cast<size_t>(n) * 4)
            return Outcome::LeftOut;
        out.bones.push_back(static_cast<int>(n));
        for (int k = 0; k < static_cast<int>(n); ++k) {
            const float bone = raw[i++];
            if (!(bone >= 0) || bone >= static_cast<float>(boneCount)) return Outcome::LeftOut;
            out.bones.push_back(static_cast<int>(bone));
            out.values.insert(out.values.end(), {raw[i], raw[i + 1], raw[i + 2]});
            i += 3;
        }
    }
    return i == raw.size() ? Outcome::Ok : Outcome::LeftOut;
}

Outcome readMesh(Reader& r, const Value& a, size_t boneCount, AttachmentData& out, const std::string& where) {
    std::vector<float> raw, triangles;
    if (!r.numbers(a, "uvs", out.uvs, where) || !r.numbers(a, "vertices", raw, where) ||
        !r.numbers(a, "triangles", triangles, where))
        return Outcome::Refused;
    if (out.uvs.size() % 2 != 0 || triangles.size() % 3 != 0) return Outcome::LeftOut;
    const Outcome vertices = readVertices(raw, out.uvs.size() / 2, boneCount, out.vertices);
    if (vertices != Outcome::Ok) return vertices;
    for (float t : triangles) {
        if (!(t >= 0) || t >= static_cast<float>(out.vertices.count)) return Outcome::LeftOut;
        out.triangles.push_back(static_cast<uint16_t>(t));
    }
    return Outcome::Ok;
}

Outcome readClipping(Reader& r, const Value& a, const SkeletonData& skeleton, AttachmentData& out,
                     const std::string& where) {
    float count = 0;
    std::vector<float> raw;
    std::string end;
    if (!r.requiredNumber(a, "vertexCount", count, where) || !r.numbers(a, "vertices", raw, where) ||
        !r.text(a, "end", end, where))
        return Outcome::Refused;
    if (!(count >= 0) || count > static_cast<float>(kMaxVertices)) return Outcome::LeftOut;
    out.endSlot = end.empty() ? -1 : indexOf(skeleton.slots, end);
    return readVertices(raw, static_cast<size_t>(count), skeleton.bones.size(), out.vertices);
}

bool readAttachment(Reader& r, int slot, const char* name, const Value& a, SkeletonData& out,
                    std::vector<PendingLink>& links) {
    const std::string where = "attachment \"" + printableInput(name) + "\"";
    if (!a.IsObject()) return r.fail(where + " is not an object");
    std::string type = "region";
    if (!r.text(a, "type", type, where)) return false;
    AttachmentData att;
    att.slot = slot;
    att.name = name;
    std::string shownName = att.name;
    if (!r.text(a, "name", shownName, where)) return false;
    att.path = shownName;
    if (!r.text(a, "path", att.path, where) || !r.color(a, "color", att.color, where)) return false;
    if (type == "region") {
        att.kind = AttachmentKind::Region;
        if (!r.number(a, "x", att.x, where) || !r.number(a, "y", att.y, where) ||
            !r.number(a, "rotation", att.rotation, where) || !r.number(a, "scaleX", att.scaleX, where) ||
            !r.number(a, "scaleY", att.scaleY, where) || !r.number(a, "width", att.width, where) ||
            !r.number(a, "height", att.height, where))
            return false;
    } else if (type == "mesh") {
        att.kind = AttachmentKind::Mesh;
        const Outcome read = readMesh(r, a, out.bones.size(), att, where);
        if (read != Outcome::Ok) return read == Outcome::LeftOut;
    } else if (type == "linkedmesh") {
        att.kind = AttachmentKind::Mesh;
        std::string parent, skin;
        bool follows = true;
        if (!r.requiredText(a, "parent", parent, where) || !r.text(a, "skin", skin, where) ||
            !r.flag(a, "deform", follows, where) || !r.flag(a, "timelines", follows, where))
            return false;
        if (!skin.empty() && skin != "default") return true;  // its parent lies in a skin not read
        links.push_back({out.attachments.size(), parent, follows});
    } else if (type == "clipping") {
        att.kind = AttachmentKind::Clipping;
        const Outcome read = readClipping(r, a, out, att, where);
        if (read != Outcome::Ok) return read == Outcome::LeftOut;
    } else {
        return true;  // bounding boxes, paths and points draw nothing
    }
    att.deformSource = static_cast<int>(out.attachments.size());
    out.attachments.push_back(std::move(att));
    return true;
}

// A linked mesh takes its parent's geometry (and, if it says so, its deform keys).
void resolveLinks(const std::vector<PendingLink>& links, SkeletonData& out) {
    for (const PendingLink& link : links) {
        AttachmentData& mesh = out.attachments[link.attachment];
        const int parent = out.findAttachment(mesh.slot, link.parent);
        const AttachmentData* source = parent >= 0 ? &out.attachments[static_cast<size_t>(parent)] : nullptr;
        if (!source || source->kind != AttachmentKind::Mesh) continue;  // left without geometry: draws nothing
        mesh.vertices = source->vertices;
        mesh.uvs = source->uvs;
        mesh.triangles = source->triangles;
        if (link.followsDeform) mesh.deformSource = source->deformSource;
    }
}

// slotName → attachmentName → attachment, as both skin layouts hold it.
bool readSkinAttachments(Reader& r, const Value& attachments, SkeletonData& out) {
    if (!attachments.IsObject()) return r.fail("skin attachments are not an object");
    std::vector<PendingLink> links;
    for (const auto& slotMember : attachments.GetObject()) {
        const int slot = indexOf(out.slots, slotMember.name.GetString());
        if (!slotMember.value.IsObject()) return r.fail("skin attachments of a slot are not an object");
        if (slot < 0) continue;  // a slot the skeleton lacks: nothing to draw it in
        for (const auto& a : slotMember.value.GetObject())
            if (!readAttachment(r, slot, a.name.GetString(), a.value, out, links)) return false;
    }
    resolveLinks(links, out);
    return true;
}

}  // namespace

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

}  // namespace eng::skeleton_json
