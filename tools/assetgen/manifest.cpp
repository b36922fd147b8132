#include "manifest.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <set>

namespace assetgen {
namespace {

using Value = rapidjson::Value;

constexpr int kMaxPictureSide = 8192;
constexpr double kMaxSoundSeconds = 600;

// A relative path inside the tree: no absolute paths, no climbing out.
bool isSafeRelativePath(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.back() == '/') return false;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        const std::string part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return path.find('\\') == std::string::npos;
}

class Reader {
public:
    explicit Reader(std::string& error) : error_(error) {}

    bool fail(const std::string& where, const std::string& what) {
        if (error_.empty()) error_ = where + ": " + what;
        return false;
    }

    bool text(const Value& object, const char* key, const std::string& where, std::string& out) {
        if (!object.IsObject() || !object.HasMember(key) || !object[key].IsString())
            return fail(where, std::string("\"") + key + "\" must be a text");
        out = object[key].GetString();
        return true;
    }

    bool picture(const Value& v, const std::string& where, PictureEntry& out) {
        if (!text(v, "name", where, out.name)) return false;
        const std::string at = where + " \"" + out.name + "\"";
        if (!isSafeRelativePath(out.name)) return fail(at, "not a relative path inside the tree");
        if (!v.HasMember("size") || !v["size"].IsArray() || v["size"].Size() != 2 || !v["size"][0].IsInt() ||
            !v["size"][1].IsInt())
            return fail(at, "\"size\" must be [width, height]");
        out.width = v["size"][0].GetInt();
        out.height = v["size"][1].GetInt();
        if (out.width < 1 || out.height < 1 || out.width > kMaxPictureSide || out.height > kMaxPictureSide)
            return fail(at, "size out of range");
        if (v.HasMember("alpha")) {
            if (!v["alpha"].IsInt() || v["alpha"].GetInt() < 0 || v["alpha"].GetInt() > 255)
                return fail(at, "\"alpha\" must be 0 to 255");
            out.alpha = v["alpha"].GetInt();
        }
        return true;
    }

    bool array(const Value& root, const char* key, const Value*& out) {
        if (!root.HasMember(key) || !root[key].IsArray()) return fail("manifest", std::string("\"") + key + "\" must be a list");
        out = &root[key];
        return true;
    }

    bool skeleton(const Value& v, SkeletonEntry& out) {
        if (!text(v, "base", "skeleton", out.base)) return false;
        const std::string at = "skeleton \"" + out.base + "\"";
        if (!isSafeRelativePath(out.base)) return fail(at, "not a relative path inside the tree");
        const Value* b = v.HasMember("bounds") ? &v["bounds"] : nullptr;
        if (!b || !b->IsArray() || b->Size() != 4) return fail(at, "\"bounds\" must be [x, y, width, height]");
        for (unsigned i = 0; i < 4; ++i)
            if (!(*b)[i].IsNumber()) return fail(at, "\"bounds\" must hold numbers");
        out.x = (*b)[0].GetDouble();
        out.y = (*b)[1].GetDouble();
        out.width = (*b)[2].GetDouble();
        out.height = (*b)[3].GetDouble();
        if (out.width < 1 || out.height < 1 || out.width > kMaxPictureSide || out.height > kMaxPictureSide)
            return fail(at, "bounds size out of range");
        if (!v.HasMember("animations") || !v["animations"].IsObject() || v["animations"].MemberCount() == 0)
            return fail(at, "\"animations\" must map names to seconds");
        for (const auto& a : v["animations"].GetObject()) {
            if (!a.value.IsNumber() || a.value.GetDouble() <= 0 || a.value.GetDouble() > kMaxSoundSeconds)
                return fail(at, std::string("animation \"") + a.name.GetString() + "\" needs a positive length");
            out.animations.emplace_back(a.name.GetString(), a.value.GetDouble());
        }
        return true;
    }

    bool sound(const Value& v, SoundEntry& out) {
        if (!text(v, "name", "sound", out.name)) return false;
        const std::string at = "sound \"" + out.name + "\"";
        if (!isSafeRelativePath(out.name)) return fail(at, "not a relative path inside the tree");
        if (!v.HasMember("seconds") || !v["seconds"].IsNumber() || v["seconds"].GetDouble() < 0.01 ||
            v["seconds"].GetDouble() > kMaxSoundSeconds)
            return fail(at, "\"seconds\" must be 0.01 to 600");
        out.seconds = v["seconds"].GetDouble();
        std::string kind = "tone";
        if (v.HasMember("kind") && !text(v, "kind", at, kind)) return false;
        if (kind == "tone") out.kind = SoundKind::Tone;
        else if (kind == "click") out.kind = SoundKind::Click;
        else if (kind == "music") out.kind = SoundKind::Music;
        else return fail(at, "\"kind\" must be tone, click or music");
        return true;
    }

private:
    std::string& error_;
};

}  // namespace

std::optional<Manifest> parseManifest(const std::string& json, std::string& error) {
    error.clear();
    rapidjson::Document doc;
    doc.Parse(json.c_str(), json.size());
    if (doc.HasParseError()) {
        error = "manifest: " + std::string(rapidjson::GetParseError_En(doc.GetParseError())) + " at offset " +
                std::to_string(doc.GetErrorOffset());
        return std::nullopt;
    }
    if (!doc.IsObject()) {
        error = "manifest: the top level must be an object";
        return std::nullopt;
    }
    Reader r(error);
    Manifest m;
    if (!r.text(doc, "labelFont", "manifest", m.labelFont)) return std::nullopt;
    if (doc.HasMember("rootFramesAsFiles")) {
        if (!doc["rootFramesAsFiles"].IsBool()) {
            r.fail("manifest", "\"rootFramesAsFiles\" must be true or false");
            return std::nullopt;
        }
        m.rootFramesAsFiles = doc["rootFramesAsFiles"].GetBool();
    }

    const Value* list = nullptr;
    std::set<std::string> frameNames;
    if (!r.array(doc, "packs", list)) return std::nullopt;
    for (const auto& p : list->GetArray()) {
        PackEntry pack;
        if (!r.text(p, "name", "pack", pack.name)) return std::nullopt;
        const std::string at = "pack \"" + pack.name + "\"";
        if (!isSafeRelativePath(pack.name) || pack.name.find('/') != std::string::npos) {
            r.fail(at, "a pack name is a plain file name");
            return std::nullopt;
        }
        if (!p.HasMember("frames") || !p["frames"].IsArray()) {
            r.fail(at, "\"frames\" must be a list");
            return std::nullopt;
        }
        for (const auto& f : p["frames"].GetArray()) {
            PictureEntry frame;
            if (!r.picture(f, at + " frame", frame)) return std::nullopt;
            if (!frameNames.insert(frame.name).second) {
                r.fail(at, "frame \"" + frame.name + "\" is listed twice");
                return std::nullopt;
            }
            pack.frames.push_back(frame);
        }
        m.packs.push_back(std::move(pack));
    }

    if (!r.array(doc, "files", list)) return std::nullopt;
    for (const auto& f : list->GetArray()) {
        PictureEntry file;
        if (!r.picture(f, "file", file)) return std::nullopt;
        m.files.push_back(file);
    }

    if (!r.array(doc, "skeletons", list)) return std::nullopt;
    for (const auto& s : list->GetArray()) {
        SkeletonEntry skeleton;
        if (!r.skeleton(s, skeleton)) return std::nullopt;
        m.skeletons.push_back(std::move(skeleton));
    }

    if (!r.array(doc, "fonts", list)) return std::nullopt;
    for (const auto& f : list->GetArray()) {
        FontEntry font;
        if (!r.text(f, "path", "font", font.path) || !r.text(f, "source", "font \"" + font.path + "\"", font.source))
            return std::nullopt;
        if (!isSafeRelativePath(font.path) || !isSafeRelativePath(font.source)) {
            r.fail("font \"" + font.path + "\"", "not a relative path");
            return std::nullopt;
        }
        m.fonts.push_back(font);
    }

    if (!r.array(doc, "sounds", list)) return std::nullopt;
    for (const auto& s : list->GetArray()) {
        SoundEntry sound;
        if (!r.sound(s, sound)) return std::nullopt;
        m.sounds.push_back(sound);
    }
    return m;
}

}  // namespace assetgen
