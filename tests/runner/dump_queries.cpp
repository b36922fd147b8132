/*
 * Turns the JSON dumps and PNG shots of a run into lists, strings and node pointers that a test
 * can compare. Node queries walk the tree under "nodes" depth first, a parent before its children;
 * call queries filter the "audio" and "host" logs and keep their order. Returned node pointers
 * refer into the dump, so the document has to outlive them. picturesNotDrawn joins both sides,
 * looking in a shot for the boxes a dump names.
 */
#include "dump_queries.h"

#include <png.h>

#include <algorithm>
#include <cmath>

namespace dump {
namespace {

// An invisible node ends the walk for its whole subtree. A placeholder or a node of opacity 0 is
// left out itself, but its children are still visited.
void collect(const rapidjson::Value& node, std::vector<std::pair<std::string, eng::Rect>>& out) {
    if (!node["visible"].GetBool()) return;
    if (node.HasMember("picture") && !node.HasMember("placeholder") && node["opacity"].GetInt() > 0) {
        const auto b = node["box"].GetArray();
        out.emplace_back(node["picture"].GetString(),
                         eng::Rect(b[0].GetFloat(), b[1].GetFloat(), b[2].GetFloat(), b[3].GetFloat()));
    }
    for (const auto& child : node["children"].GetArray()) collect(child, out);
}

// Returns the first match in depth-first order, or nullptr. Unlike collect it ignores visibility
// and opacity, so a hidden node is found too.
const rapidjson::Value* findShowing(const rapidjson::Value& node, const char* member, const std::string& value) {
    if (node.HasMember(member) && value == node[member].GetString()) return &node;
    for (const auto& child : node["children"].GetArray()) {
        if (const rapidjson::Value* found = findShowing(child, member, value)) return found;
    }
    return nullptr;
}

// Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole name is kept.
std::string shortClass(const std::string& classPath) { return classPath.substr(classPath.rfind('/') + 1); }

}  // namespace

Picture readPng(const std::string& file) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    Picture picture;
    if (!png_image_begin_read_from_file(&image, file.c_str())) return picture;
    // The format has to be set before PNG_IMAGE_SIZE, which works out the buffer size from it: 4
    // bytes a pixel for RGBA.
    image.format = PNG_FORMAT_RGBA;
    picture.rgba.resize(PNG_IMAGE_SIZE(image));
    // A failed decode returns a fresh Picture, so half-read pixels never reach the caller.
    if (!png_image_finish_read(&image, nullptr, picture.rgba.data(), 0, nullptr)) return {};
    picture.width = image.width;
    picture.height = image.height;
    return picture;
}

// Rows are stored top first while y counts from the bottom: at height 768, y 0 is row 767. The
// point must lie inside the picture, which picturesNotDrawn checks beforehand. Alpha is ignored.
bool isBlack(const Picture& p, int x, int yFromBottom) {
    const size_t i = (static_cast<size_t>(static_cast<int>(p.height) - 1 - yFromBottom) * p.width +
                      static_cast<size_t>(x)) * 4;
    return p.rgba[i] == 0 && p.rgba[i + 1] == 0 && p.rgba[i + 2] == 0;
}

std::vector<std::pair<std::string, eng::Rect>> visiblePictures(const rapidjson::Value& node) {
    std::vector<std::pair<std::string, eng::Rect>> out;
    collect(node, out);
    return out;
}

const rapidjson::Value* findPicture(const rapidjson::Value& node, const std::string& picture) {
    return findShowing(node, "picture", picture);
}

const rapidjson::Value* findSkeleton(const rapidjson::Value& node, const std::string& skeletonFile) {
    return findShowing(node, "skeleton", skeletonFile);
}

// Written as the script's tap takes it: the box [10, 20, 30, 40] gives "25.000000 40.000000".
std::string centreOf(const rapidjson::Value& node) {
    const auto box = node["box"].GetArray();
    const double x = box[0].GetDouble() + box[2].GetDouble() / 2, y = box[1].GetDouble() + box[3].GetDouble() / 2;
    return std::to_string(x) + " " + std::to_string(y);
}

namespace {
void collectWebViews(const rapidjson::Value& node, std::vector<const rapidjson::Value*>& found) {
    if (node.HasMember("web") && !node["web"]["removed"].GetBool()) found.push_back(&node["web"]);
    for (const auto& child : node["children"].GetArray()) collectWebViews(child, found);
}
}  // namespace

// The last view met in the walk is taken as the front one. Gives nullptr when "nodes" is not an
// object or no view is left.
const rapidjson::Value* frontWebView(const rapidjson::Document& dump) {
    std::vector<const rapidjson::Value*> found;
    if (dump["nodes"].IsObject()) collectWebViews(dump["nodes"], found);
    return found.empty() ? nullptr : found.back();
}

// A picture that is not found gives an empty string, which adds no line to a script.
std::string tapOn(const rapidjson::Document& dump, const std::string& picture) {
    const rapidjson::Value* node = findPicture(dump["nodes"], picture);
    return node ? "tap " + centreOf(*node) + "\n" : std::string();
}

std::vector<std::string> effects(const rapidjson::Document& dump, double since) {
    std::vector<std::string> out;
    for (const auto& call : dump["audio"].GetArray()) {
        // Strictly later: a sound logged at exactly `since` belongs to the earlier stretch.
        // hostCalls draws the same line.
        if (std::string(call["op"].GetString()) == "playEffect" && call["t"].GetDouble() > since) {
            out.emplace_back(call["name"].GetString());
        }
    }
    return out;
}

std::vector<std::string> hostCalls(const rapidjson::Document& dump, double since) {
    std::vector<std::string> out;
    for (const auto& call : dump["host"].GetArray()) {
        if (call["t"].GetDouble() <= since) continue;
        out.push_back(shortClass(call["class"].GetString()) + "." + call["method"].GetString());
    }
    return out;
}

bool has(const std::vector<std::string>& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

int count(const std::vector<std::string>& list, const std::string& item) {
    return static_cast<int>(std::count(list.begin(), list.end(), item));
}

std::vector<std::string> firstArgs(const rapidjson::Document& dump, const std::string& method) {
    std::vector<std::string> out;
    for (const auto& call : dump["host"].GetArray()) {
        // Emptiness is tested before the first argument is read; calls without a leading string
        // are passed over.
        if (method != call["method"].GetString() || call["args"].Empty() || !call["args"][0].IsString()) continue;
        out.emplace_back(call["args"][0].GetString());
    }
    return out;
}

std::vector<std::string> picturesNotDrawn(const rapidjson::Document& dump, const Picture& shot) {
    std::vector<std::string> missing;
    for (const auto& [name, where] : visiblePictures(dump["nodes"])) {
        // One pixel in the middle stands for the picture, and black there means not drawn.
        // Rounding down with floor turns -0.5 into -1, which the next line skips; a plain cast
        // would give 0.
        const int x = static_cast<int>(std::floor(where.midX())), y = static_cast<int>(std::floor(where.midY()));
        if (x < 0 || y < 0 || x >= static_cast<int>(shot.width) || y >= static_cast<int>(shot.height)) continue;
        if (isBlack(shot, x, y)) missing.push_back(name);
    }
    return missing;
}

}  // namespace dump
