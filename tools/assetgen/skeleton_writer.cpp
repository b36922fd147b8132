/*
 * Builds the two texts of one skeleton in memory: the JSON through a RapidJSON pretty writer and
 * the atlas by joining strings. Both take the region name from skeletonRegionName, which is what
 * ties the attachment in the JSON to its region in the atlas. The writer streams its output, so
 * the order of the calls is the order of the text, and each Start needs its End and each key its
 * value. The atlas describes a page of whole pixels that the region fills from corner to corner.
 */
#include "skeleton_writer.h"

#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include <cmath>
#include <cstdio>

namespace assetgen {
namespace {

using Writer = rapidjson::PrettyWriter<rapidjson::StringBuffer>;

void key(Writer& w, const std::string& k) { w.Key(k.c_str(), static_cast<rapidjson::SizeType>(k.size())); }
void str(Writer& w, const std::string& s) { w.String(s.c_str(), static_cast<rapidjson::SizeType>(s.size())); }

// Three keys: start, middle and end; the end key is the animation's length.
void timeline(Writer& w, const char* name, double seconds, const char* field, double rest, double peak,
              const char* secondField = nullptr) {
    // With seconds 2, rest 1.0 and peak 1.05 the keys are 1.0 at 0, 1.05 at 1 and 1.0 at 2. Equal
    // first and last values let the animation loop without a jump.
    key(w, name);
    w.StartArray();
    const double times[] = {0.0, seconds / 2, seconds};
    const double values[] = {rest, peak, rest};
    for (int i = 0; i < 3; ++i) {
        w.StartObject();
        key(w, "time");
        w.Double(times[i]);
        key(w, field);
        w.Double(values[i]);
        // The second field repeats the first one's value, which keeps a scale uniform in x and y.
        if (secondField) {
            key(w, secondField);
            w.Double(values[i]);
        }
        w.EndObject();
    }
    w.EndArray();
}

}  // namespace

std::string skeletonRegionName(const SkeletonEntry& skeleton) {
    // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, so the whole base is the
    // name; "a/b/Hero" gives "Hero".
    return skeleton.base.substr(skeleton.base.find_last_of('/') + 1);
}

std::string skeletonPagePath(const SkeletonEntry& skeleton) { return skeleton.base + ".png"; }

// Rounded up so that the page is not smaller than the bounds: a width of 100.2 gives 101 pixels,
// while the JSON keeps 100.2.
int skeletonPageWidth(const SkeletonEntry& skeleton) { return static_cast<int>(std::ceil(skeleton.width)); }
int skeletonPageHeight(const SkeletonEntry& skeleton) { return static_cast<int>(std::ceil(skeleton.height)); }

std::string skeletonJson(const SkeletonEntry& s) {
    rapidjson::StringBuffer buffer;
    Writer w(buffer);
    w.SetIndent(' ', 1);
    const std::string region = skeletonRegionName(s);
    w.StartObject();

    key(w, "skeleton");
    w.StartObject();
    key(w, "hash");
    str(w, "placeholder-" + region);
    key(w, "spine");
    str(w, "3.8.99");
    key(w, "x");
    w.Double(s.x);
    key(w, "y");
    w.Double(s.y);
    key(w, "width");
    w.Double(s.width);
    key(w, "height");
    w.Double(s.height);
    key(w, "images");
    str(w, "./");
    key(w, "audio");
    str(w, "");
    w.EndObject();

    key(w, "bones");
    w.StartArray();
    w.StartObject();
    key(w, "name");
    str(w, "root");
    w.EndObject();
    w.StartObject();
    key(w, "name");
    str(w, "body");
    key(w, "parent");
    str(w, "root");
    w.EndObject();
    w.EndArray();

    key(w, "slots");
    w.StartArray();
    w.StartObject();
    key(w, "name");
    str(w, "body");
    key(w, "bone");
    str(w, "body");
    key(w, "attachment");
    str(w, region);
    w.EndObject();
    w.EndArray();

    // The region fills the setup-pose bounds exactly.
    key(w, "skins");
    w.StartArray();
    w.StartObject();
    key(w, "name");
    str(w, "default");
    key(w, "attachments");
    w.StartObject();
    // Attachments nest by slot name, then by attachment name: "body" has to match the slot above
    // and region the attachment which that slot names.
    key(w, "body");
    w.StartObject();
    key(w, region);
    w.StartObject();
    key(w, "x");
    // A region attachment is placed by its centre, while x and y are the corner of the bounds: x
    // -50 with width 100 gives 0.
    w.Double(s.x + s.width / 2);
    key(w, "y");
    w.Double(s.y + s.height / 2);
    key(w, "width");
    w.Double(s.width);
    key(w, "height");
    w.Double(s.height);
    w.EndObject();
    w.EndObject();
    w.EndObject();
    w.EndObject();
    w.EndArray();

    key(w, "animations");
    w.StartObject();
    // An empty list still leaves an "animations" object, just without members.
    for (const auto& [name, seconds] : s.animations) {
        key(w, name);
        w.StartObject();
        key(w, "bones");
        w.StartObject();
        key(w, "body");
        w.StartObject();
        timeline(w, "rotate", seconds, "angle", 0.0, 4.0);
        timeline(w, "scale", seconds, "x", 1.0, 1.05, "y");
        w.EndObject();
        w.EndObject();
        w.EndObject();
    }
    w.EndObject();

    w.EndObject();
    return std::string(buffer.GetString(), buffer.GetSize()) + "\n";
}

std::string skeletonAtlas(const SkeletonEntry& s) {
    const std::string region = skeletonRegionName(s);
    const int w = skeletonPageWidth(s), h = skeletonPageHeight(s);
    char sizes[160];
    std::snprintf(sizes, sizeof sizes, "size: %d,%d\n", w, h);
    // The page is named without its folder, so it is looked up beside the atlas; skeletonPagePath
    // puts the image under the same file name.
    std::string out = "\n" + region + ".png\n" + sizes +
                      "format: RGBA8888\n"
                      "filter: Linear,Linear\n"
                      "repeat: none\n" +
                      region + "\n  rotate: false\n  xy: 0, 0\n";
    // Equal size and orig, with the zero offset below, say that nothing was trimmed from the
    // region. The sizes buffer can be reused because its earlier text is already copied into out.
    std::snprintf(sizes, sizeof sizes, "  size: %d, %d\n  orig: %d, %d\n", w, h, w, h);
    out += sizes;
    out += "  offset: 0, 0\n  index: -1\n";
    return out;
}

}  // namespace assetgen
