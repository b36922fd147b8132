// The generated asset tree holds every name of the manifest, in formats the
// runtime's readers accept: packs whose frames lie inside their sheet,
// skeletons with their animations and lengths, fonts FreeType opens, and
// sounds that decode to their length.

#include "asset_manifest.h"

#include <gtest/gtest.h>
#include <png.h>
#include <pugixml.hpp>
#include <rapidjson/document.h>
#include <vorbis/vorbisfile.h>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>

namespace {

using namespace assettest;
namespace fs = std::filesystem;

const std::string kTree = TOVIKA_TEST_ASSET_DIR;

struct Size {
    int width = 0, height = 0;
};

// Reads the PNG header alone. A file that is missing or not a PNG leaves the size at 0 by 0, so
// callers test for a width above 0.
Size pngSize(const std::string& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    Size size;
    if (png_image_begin_read_from_file(&image, path.c_str()) != 0) {
        size = {static_cast<int>(image.width), static_cast<int>(image.height)};
    }
    // The pixels are never read, so libpng's read state from the begin call has to be released
    // here.
    png_image_free(&image);
    return size;
}

// "{{x,y},{w,h}}" and "{w,h}" of the property list.
bool parseRect(const std::string& text, int& x, int& y, int& w, int& h) {
    // sscanf returns how many numbers it filled: "{{2,3},{10,20}}" gives 4, with x 2, y 3, w 10
    // and h 20. Whatever follows the last number is not checked.
    return std::sscanf(text.c_str(), "{{%d,%d},{%d,%d}}", &x, &y, &w, &h) == 4;
}
bool parseSize(const std::string& text, int& w, int& h) { return std::sscanf(text.c_str(), "{%d,%d}", &w, &h) == 2; }

// The entries of a property-list dict: key text to value node.
std::map<std::string, pugi::xml_node> dictEntries(const pugi::xml_node& dict) {
    std::map<std::string, pugi::xml_node> entries;
    // A property-list dict is a flat run of siblings, key then value, so the value is the node
    // right after its key. A repeated key keeps the last value.
    for (pugi::xml_node key = dict.child("key"); key; key = key.next_sibling("key"))
        entries[key.text().as_string()] = key.next_sibling();
    return entries;
}

// Loads the manifest and the generator's record once for the whole suite; the tests only read
// them. generated() separates files the generator wrote, whose sizes and lengths must match the
// manifest, from the others, which are held to looser checks.
class AssetTree : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        manifest_ = new Manifest(loadManifest(TOVIKA_TEST_MANIFEST));
        generated_ = new std::set<std::string>(generatedPaths(kTree));
    }
    static void TearDownTestSuite() {
        delete manifest_;
        delete generated_;
    }
    static bool generated(const std::string& path) { return generated_->count(path) > 0; }

    static Manifest* manifest_;
    static std::set<std::string>* generated_;
};
Manifest* AssetTree::manifest_ = nullptr;
std::set<std::string>* AssetTree::generated_ = nullptr;

TEST_F(AssetTree, HoldsEveryNameOfTheManifest) {
    const Manifest& m = *manifest_;
    // The pack count is fixed here, so adding or dropping a pack in the manifest means changing
    // this number too.
    ASSERT_EQ(m.packs.size(), 8u);
    std::vector<std::string> expected;
    for (const Pack& p : m.packs) {
        expected.push_back("tpack/" + p.name + ".plist");
        expected.push_back("tpack/" + p.name + ".png");
        // With this flag, frames named without a folder are also expected as files of their own at
        // the root of the tree: "a.png" is, "b/a.png" is not.
        if (m.rootFramesAsFiles)
            for (const Picture& f : p.frames)
                if (f.name.find('/') == std::string::npos) expected.push_back(f.name);
    }
    for (const Picture& f : m.files) expected.push_back(f.name);
    for (const Skeleton& s : m.skeletons) {
        expected.push_back(s.base + ".json");
        expected.push_back(s.base + ".atlas");
    }
    for (const std::string& f : m.fonts) expected.push_back(f);
    for (const Sound& s : m.sounds) expected.push_back(s.name + ".ogg");

    std::vector<std::string> missing;
    // is_regular_file has to come first, because file_size throws for a path that does not exist.
    // An empty file counts as missing.
    for (const std::string& path : expected)
        if (!fs::is_regular_file(kTree + "/" + path) || fs::file_size(kTree + "/" + path) == 0) missing.push_back(path);
    // The message is evaluated only when the check fails, so front() is never called on an empty
    // list.
    EXPECT_TRUE(missing.empty()) << missing.size() << " missing, first: " << missing.front();
}

TEST_F(AssetTree, PackListsParseAndEveryFrameLiesInsideItsSheet) {
    for (const Pack& pack : manifest_->packs) {
        SCOPED_TRACE(pack.name);
        const std::string list = "tpack/" + pack.name + ".plist";
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_file((kTree + "/" + list).c_str())) << list << " is not XML";
        const auto top = dictEntries(doc.child("plist").child("dict"));
        // The at() calls below throw on an absent key, so the keys are asserted first.
        ASSERT_TRUE(top.count("frames") && top.count("metadata")) << list;
        const auto frames = dictEntries(top.at("frames"));
        const auto metadata = dictEntries(top.at("metadata"));

        const Size sheet = pngSize(kTree + "/tpack/" + pack.name + ".png");
        ASSERT_GT(sheet.width, 0) << "the sheet of " << pack.name << " is not a PNG";
        for (const Picture& f : pack.frames) {
            SCOPED_TRACE(f.name);
            ASSERT_TRUE(frames.count(f.name));
            const auto frame = dictEntries(frames.at(f.name));
            int x = 0, y = 0, w = 0, h = 0, sw = 0, sh = 0;
            ASSERT_TRUE(frame.count("frame") && parseRect(frame.at("frame").text().as_string(), x, y, w, h));
            ASSERT_TRUE(frame.count("sourceSize") && parseSize(frame.at("sourceSize").text().as_string(), sw, sh));
            // A property-list boolean is an element named true or false, so the value is read from
            // the node's name and not from its text.
            const bool rotated = frame.count("rotated") && std::string(frame.at("rotated").name()) == "true";
            if (rotated) std::swap(w, h);  // a rotated region lies on its side in the sheet
            // Touching the edge is allowed. A 30 by 50 frame that is rotated takes 50 by 30, so at
            // x 60 it reaches 110 and fails in a sheet 100 wide, though unrotated it would end at
            // 90.
            EXPECT_TRUE(x >= 0 && y >= 0 && w > 0 && h > 0 && x + w <= sheet.width && y + h <= sheet.height)
                << "frame {{" << x << "," << y << "},{" << w << "," << h << "}} outside " << sheet.width << "x"
                << sheet.height;
            // The manifest's sizes bind only packs the generator wrote. Any other pack may have
            // its own sizes, as long as it holds the names and its frames fit.
            if (generated(list)) {
                EXPECT_EQ(sw, f.width);
                EXPECT_EQ(sh, f.height);
            }
        }
        if (generated(list)) {
            int mw = 0, mh = 0;
            EXPECT_EQ(metadata.at("format").text().as_int(), 2);
            EXPECT_EQ(std::string(metadata.at("textureFileName").text().as_string()), pack.name + ".png");
            ASSERT_TRUE(parseSize(metadata.at("size").text().as_string(), mw, mh));
            // The size stated in the list has to agree with the PNG itself, which was measured
            // above.
            EXPECT_EQ(mw, sheet.width);
            EXPECT_EQ(mh, sheet.height);
        }
    }
}

// The largest "time" of any key below the animation: its length.
double lastKeyTime(const rapidjson::Value& node) {
    // Searches all nested objects and arrays: keys at 0 and 0.5 in one timeline and at 1.2 in
    // another give 1.2. Without any "time" the result is 0. A "time" that is not a number is
    // searched like any other member.
    double latest = 0;
    if (node.IsObject()) {
        for (const auto& member : node.GetObject()) {
            if (std::string(member.name.GetString()) == "time" && member.value.IsNumber())
                latest = std::max(latest, member.value.GetDouble());
            else
                latest = std::max(latest, lastKeyTime(member.value));
        }
    } else if (node.IsArray()) {
        for (const auto& item : node.GetArray()) latest = std::max(latest, lastKeyTime(item));
    }
    return latest;
}

TEST_F(AssetTree, SkeletonsHaveTheirAnimationsWithTheirLengthsAndAnAtlasPage) {
    for (const Skeleton& s : manifest_->skeletons) {
        const std::string json = s.base + ".json";
        if (!generated(json)) continue;  // a real skeleton: its own lengths
        SCOPED_TRACE(s.base);
        rapidjson::Document doc;
        const std::string text = readFile(kTree + "/" + json);
        doc.Parse(text.c_str(), text.size());
        ASSERT_FALSE(doc.HasParseError());
        const auto& header = doc["skeleton"];
        EXPECT_DOUBLE_EQ(header["x"].GetDouble(), s.x);
        EXPECT_DOUBLE_EQ(header["y"].GetDouble(), s.y);
        EXPECT_DOUBLE_EQ(header["width"].GetDouble(), s.width);
        EXPECT_DOUBLE_EQ(header["height"].GetDouble(), s.height);
        ASSERT_TRUE(doc.HasMember("animations"));
        // The equal count, together with finding each manifest name below, shows that the file has
        // no animations beyond those listed.
        EXPECT_EQ(doc["animations"].MemberCount(), s.animations.size());
        for (const auto& [name, seconds] : s.animations) {
            ASSERT_TRUE(doc["animations"].HasMember(name.c_str())) << name;
            EXPECT_NEAR(lastKeyTime(doc["animations"][name.c_str()]), seconds, 1e-9) << name;
        }

        // The atlas names its page first; the page lies beside it.
        const std::string atlas = readFile(kTree + "/" + s.base + ".atlas");
        // Blank lines at the top are skipped; npos means the atlas is empty, unreadable or nothing
        // but line breaks.
        const size_t start = atlas.find_first_not_of("\r\n");
        ASSERT_NE(start, std::string::npos);
        // For a line break, "hero.png" and another line break, start is 1 and the end is 9, so 8
        // characters are taken. Without a closing line break the length is huge, and substr cuts
        // it at the end of the text.
        const std::string page = atlas.substr(start, atlas.find_first_of("\r\n", start) - start);
        const std::string folder = fs::path(s.base).parent_path().string();
        const Size pageSize = pngSize(kTree + "/" + folder + "/" + page);
        EXPECT_GT(pageSize.width, 0) << "page " << page;
    }
}

TEST_F(AssetTree, FontsOpenWithFreeType) {
    FT_Library library = nullptr;
    ASSERT_EQ(FT_Init_FreeType(&library), 0);
    for (const std::string& font : manifest_->fonts) {
        // Starts as null, so a font that fails to open is recorded by the EXPECT, skips the glyph
        // check and lets the loop go on to the next font. Glyph index 0 means the font has no such
        // character.
        FT_Face face = nullptr;
        EXPECT_EQ(FT_New_Face(library, (kTree + "/" + font).c_str(), 0, &face), 0) << font;
        if (face) {
            // Letters, digits and the punctuation the labels show.
            for (char c : std::string("AZaz09.,!-"))
                EXPECT_NE(FT_Get_Char_Index(face, static_cast<FT_ULong>(c)), 0u) << font << " lacks '" << c << "'";
            FT_Done_Face(face);
        }
    }
    // Goes last, after each opened face has been released.
    FT_Done_FreeType(library);
}

TEST_F(AssetTree, SoundsDecodeToTheirLengths) {
    for (const Sound& sound : manifest_->sounds) {
        const std::string path = sound.name + ".ogg";
        SCOPED_TRACE(path);
        OggVorbis_File file;
        // An ASSERT, because file holds nothing usable after a failed open and the calls below
        // depend on it.
        ASSERT_EQ(ov_fopen((kTree + "/" + path).c_str(), &file), 0) << "not Ogg Vorbis";
        const vorbis_info* info = ov_info(&file, -1);
        long decoded = 0;
        float** pcm = nullptr;
        int section = 0;
        // Each read returns the number of samples per channel, at most 4096 here; 0 ends the loop,
        // and a negative value is an error that stops the test.
        for (long n; (n = ov_read_float(&file, &pcm, 4096, &section)) != 0;) {
            ASSERT_GT(n, 0) << "decoding failed";
            decoded += n;
        }
        if (generated(path)) {
            // Seconds times rate gives the samples per channel: 1.5 s at 44100 is 66150. Rounding
            // handles lengths that fall between samples, so 0.3333 s gives 14699 from 14698.53.
            EXPECT_EQ(decoded, std::lround(sound.seconds * static_cast<double>(info->rate)));
        }
        // This holds for every sound, generated or not: the samples decoded must equal the total
        // the stream itself reports.
        EXPECT_EQ(decoded, ov_pcm_total(&file, -1));
        // Closes the file as well. info belongs to this stream, so it must not be used after this
        // point.
        ov_clear(&file);
    }
}

}  // namespace
