/*
 * Turns two JSON files into plain data for the asset tests: the manifest, and the set of paths the
 * generator wrote. Both are read whole through readFile, which gives an empty string for a file it
 * cannot open. Empty text is a parse error, which loadManifest reports as a test failure and
 * generatedPaths answers with an empty set.
 */
#include "asset_manifest.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <fstream>
#include <sstream>

namespace assettest {

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

Manifest loadManifest(const std::string& path) {
    Manifest m;
    rapidjson::Document doc;
    const std::string text = readFile(path);
    doc.Parse(text.c_str(), text.size());
    if (doc.HasParseError() || !doc.IsObject()) {
        ADD_FAILURE() << "cannot read the manifest " << path;
        return m;
    }
    // Pack frames and loose files both pass through here, so a "sizeFor" on either also lands in
    // sizedForLogic.
    const auto picture = [&m](const rapidjson::Value& v) {
        if (v.HasMember("sizeFor")) m.sizedForLogic.insert(v["name"].GetString());
        return Picture{v["name"].GetString(), v["size"][0].GetInt(), v["size"][1].GetInt()};
    };
    m.rootFramesAsFiles = doc.HasMember("rootFramesAsFiles") && doc["rootFramesAsFiles"].GetBool();
    // Only the top level was checked above. The lists and their fields must be present with these
    // types, because RapidJSON asserts on a missing member; "rootFramesAsFiles" and "sizeFor" are
    // the optional ones.
    for (const auto& p : doc["packs"].GetArray()) {
        Pack pack{p["name"].GetString(), {}};
        for (const auto& f : p["frames"].GetArray()) pack.frames.push_back(picture(f));
        m.packs.push_back(pack);
    }
    for (const auto& f : doc["files"].GetArray()) m.files.push_back(picture(f));
    for (const auto& s : doc["skeletons"].GetArray()) {
        if (s.HasMember("sizeFor")) m.sizedForLogic.insert(s["base"].GetString());
        const auto& b = s["bounds"];
        Skeleton sk{s["base"].GetString(), b[0].GetDouble(), b[1].GetDouble(), b[2].GetDouble(), b[3].GetDouble(), {}};
        for (const auto& a : s["animations"].GetObject()) sk.animations.emplace_back(a.name.GetString(), a.value.GetDouble());
        m.skeletons.push_back(sk);
    }
    for (const auto& f : doc["fonts"].GetArray()) m.fonts.push_back(f["path"].GetString());
    for (const auto& s : doc["sounds"].GetArray()) m.sounds.push_back({s["name"].GetString(), s["seconds"].GetDouble()});
    return m;
}

std::set<std::string> generatedPaths(const std::string& treeRoot) {
    std::set<std::string> paths;
    rapidjson::Document doc;
    const std::string text = readFile(treeRoot + "/.assetgen-record.json");
    doc.Parse(text.c_str(), text.size());
    if (doc.HasParseError() || !doc.IsObject() || !doc.HasMember("files")) return paths;
    for (const auto& f : doc["files"].GetObject()) {
        // An entry without an "override" flag counts as generated.
        const bool fromOverride = f.value.HasMember("override") && f.value["override"].GetBool();
        if (!fromOverride) paths.insert(f.name.GetString());
    }
    return paths;
}

}  // namespace assettest
