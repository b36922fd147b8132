// Texture lists in the real layout: trimmed and rotated frames, formats 2
// and 3, load and unload, and bad lists or textures.

#include <gtest/gtest.h>

#include <fstream>

#include "platform/base/log.h"
#include "platform/sprite/sprite.h"
#include "platform/sprite/sprite_frame_cache.h"
#include "platform/sprite/texture_pack.h"
#include "sprite_fixture.h"

using namespace eng;
using namespace sprites_test;

namespace {

using PackTest = SpriteTest;

// What one frame of the sample pack has to report, however the list that describes it is written.
struct ExpectedFrame {
    const char* name;
    // Origin in the texture, with the size the picture has when upright, even for a turned frame.
    Rect rect;
    bool rotated;
    Size sourceSize;
    // The pixels really covered. For a turned frame the sides are swapped: a 20 by 10 picture
    // covers 10 by 20.
    Rect regionInTexture;
    // Where the trimmed part lies within the full picture, counted from the bottom, while the
    // lists count from the top.
    Rect drawnInSprite;  // y up
};

// One frame for each case: plain, trimmed and turned. Their regions start at x 0, 16 and 32 and do
// not overlap, so a mixed-up region cannot match by chance.
const ExpectedFrame kSampleFrames[] = {
    {"plain.png", {0, 0, 16, 16}, false, {16, 16}, {0, 0, 16, 16}, {0, 0, 16, 16}},
    // Trimmed at x 2, y 2 from the top of a 20 x 20 picture: 20 - 2 - 12 = 6 from the bottom.
    {"Folder/trimmed.jpg", {16, 0, 10, 12}, false, {20, 20}, {16, 0, 10, 12}, {2, 6, 10, 12}},
    {"rotated.png", {32, 0, 20, 10}, true, {20, 10}, {32, 0, 10, 20}, {0, 0, 20, 10}},
};

TEST_F(PackTest, BothListFormatsGiveTheSameTrimmedAndRotatedFrames) {
    writePng(asset("pack.png"), kSampleWidth, kSampleHeight, samplePackPixels());
    for (const std::string& list : {samplePackFormat2("pack.png"), samplePackFormat3("pack.png")}) {
        // Tells the two lists apart in failure messages by a key that marks format 3.
        SCOPED_TRACE(list.find("textureRect") != std::string::npos ? "format 3" : "format 2");
        auto& cache = SpriteFrameCache::instance();
        // Without this the frames of the first list would still be there, and the second could
        // pass without being read.
        cache.reset();
        writeText(asset("pack.plist"), list);
        ASSERT_TRUE(cache.addSpriteFramesWithFile("pack.plist"));  // texture named by the metadata
        // The names come back sorted by byte value, so the capital F goes first, whatever order
        // the list has.
        EXPECT_EQ(cache.frameNames(), (std::vector<std::string>{"Folder/trimmed.jpg", "plain.png", "rotated.png"}));
        for (const ExpectedFrame& e : kSampleFrames) {
            SCOPED_TRACE(e.name);
            SpriteFrame* f = cache.getSpriteFrameByName(e.name);
            // Stops the test here, as the lines below go through the pointer.
            ASSERT_NE(f, nullptr);
            EXPECT_EQ(f->getRect(), e.rect);
            EXPECT_EQ(f->isRotated(), e.rotated);
            EXPECT_EQ(f->getOriginalSize(), e.sourceSize);
            EXPECT_EQ(f->getRegionInTexture(), e.regionInTexture);
            EXPECT_EQ(f->getTrimmedRectInSprite(), e.drawnInSprite);
            auto sprite = Sprite::createWithSpriteFrameName(e.name);
            // The sprite takes the untrimmed size, while its texture rectangle keeps the trimmed
            // one: for the trimmed picture, 20 by 20 against 10 by 12.
            EXPECT_EQ(sprite->getContentSize(), e.sourceSize);
            EXPECT_EQ(sprite->getTextureRect(), e.rect);
            EXPECT_EQ(sprite->getPictureName(), e.name);
        }
        EXPECT_TRUE(warnings().empty());
    }
}

TEST_F(PackTest, TextureKeepsDecodedPixelsRowsTopDown) {
    writeSamplePack("Sample");
    ASSERT_TRUE(SpriteFrameCache::instance().addSpriteFramesWithFile("tpack/Sample.plist", "tpack/Sample.png"));
    Texture2D* t = SpriteFrameCache::instance().getSpriteFrameByName("rotated.png")->getTexture();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->getPixelsWide(), kSampleWidth);
    EXPECT_EQ(t->getPixelsHigh(), kSampleHeight);
    // Four bytes for each pixel. The assertion guards the direct indexing in the lambda below.
    ASSERT_EQ(t->getPixels().size(), size_t{kSampleWidth * kSampleHeight * 4});
    auto pixel = [t](int x, int y) {
        // Row times width plus column, times four bytes, with row 0 at the top. The casts keep the
        // whole sum in size_t.
        const uint8_t* p = &t->getPixels()[(static_cast<size_t>(y) * kSampleWidth + static_cast<size_t>(x)) * 4];
        return Color4B{p[0], p[1], p[2], p[3]};
    };
    EXPECT_EQ(pixel(0, 0), kPlainColour);
    // The trimmed region covers x 16 to 25 and y 0 to 11, so this pixel lies in its last row.
    EXPECT_EQ(pixel(20, 11), kTrimmedColour);
    // The last pixel of the region that starts at x 32: 32 + 10 - 1 = 41 across and 20 - 1 = 19
    // down. Had the frame been stored upright, row 19 would lie outside it.
    EXPECT_EQ(pixel(41, 19), kRotatedColour);  // the turned frame is 20 high in the texture
    // Just below the turned frame, where the texture is empty and so fully transparent.
    EXPECT_EQ(pixel(41, 21).a, 0);
}

// Two lists claim the same names here, to show that a frame belongs to the list that set it last
// and that unloading goes by this ownership, not by name.
TEST_F(PackTest, UnloadingRemovesOnlyThatListsFramesAndTheLogKeepsTheOrder) {
    writeSamplePack("A");
    // The texture is named without a folder and is found beside the list, so both lists draw on
    // the same picture.
    writeText(asset("tpack/B.plist"), samplePackFormat2("A.png"));  // the same names, a second list
    auto& cache = SpriteFrameCache::instance();
    // A frame that came from no list; it has to outlive both unloads.
    cache.registerFrame("fixture.png", {30, 40});
    ASSERT_TRUE(cache.addSpriteFramesWithFile("tpack/A.plist"));
    SpriteFrame* fromA = cache.getSpriteFrameByName("plain.png");
    ASSERT_TRUE(cache.addSpriteFramesWithFile("tpack/B.plist"));
    SpriteFrame* fromB = cache.getSpriteFrameByName("plain.png");
    // Comparing pointers is enough: the second load has to put a new frame in place, not leave the
    // first one standing.
    EXPECT_NE(fromA, fromB);  // the later list's frame stands

    cache.removeSpriteFramesFromFile("tpack/A.plist");
    // Removing by name alone would lose this frame, although the list that owns it is still
    // loaded.
    EXPECT_EQ(cache.getSpriteFrameByName("plain.png"), fromB);  // B's frame is not A's to remove
    EXPECT_FALSE(cache.isPackLoaded("tpack/A.plist"));
    cache.removeSpriteFramesFromFile("tpack/B.plist");
    EXPECT_EQ(cache.frameNames(), (std::vector<std::string>{"fixture.png"}));
    EXPECT_EQ(cache.getSpriteFrameByName("fixture.png")->getOriginalSize(), (Size{30, 40}));

    using K = SpriteFrameCache::PackEvent::Kind;
    const auto& log = cache.packLog();
    // Frames registered by hand leave no entry, so the two loads and two unloads make four.
    ASSERT_EQ(log.size(), 4u);
    EXPECT_TRUE(log[0].kind == K::Loaded && log[0].plist == "tpack/A.plist" && log[0].frames == 3);
    EXPECT_TRUE(log[1].kind == K::Loaded && log[1].plist == "tpack/B.plist" && log[1].frames == 3);
    // No frames removed: the second list had taken over all three names before the first one was
    // unloaded.
    EXPECT_TRUE(log[2].kind == K::Unloaded && log[2].plist == "tpack/A.plist" && log[2].frames == 0);
    EXPECT_TRUE(log[3].kind == K::Unloaded && log[3].plist == "tpack/B.plist" && log[3].frames == 3);
}

// A sprite holds on to its texture by itself, so a pack may be unloaded while its pictures are
// still on screen.
TEST_F(PackTest, SpritesKeepTheirPictureAfterTheirPackIsUnloaded) {
    writeSamplePack("A");
    auto& cache = SpriteFrameCache::instance();
    ASSERT_TRUE(cache.addSpriteFramesWithFile("tpack/A.plist"));
    auto sprite = Sprite::createWithSpriteFrameName("plain.png");
    cache.removeSpriteFramesFromFile("tpack/A.plist");
    ASSERT_NE(sprite->getTexture(), nullptr);
    EXPECT_EQ(sprite->getTexture()->getPixelsWide(), kSampleWidth);
    // A new request for the same name finds nothing and gets a placeholder; just the sprites made
    // earlier keep the picture.
    EXPECT_TRUE(Sprite::createWithSpriteFrameName("plain.png")->isPlaceholder());
}

// One faulty list or texture and what has to come of it. Faults in the file as a whole refuse the
// load, while faults in a single frame cost that frame alone.
struct BadList {
    const char* what;
    std::string plist;  // written as tpack/Bad.plist unless empty
    // What is written as the list's texture, apart from the list itself, so that each side can be
    // broken while the other is in order.
    enum class Texture { Good, Missing, Truncated, NotPng } texture;
    // True even when some frames were skipped, so a caller cannot take it to mean that each frame
    // is there.
    bool loads;
    // The exact set of names left in the cache; empty for a refused list, which must leave nothing
    // half loaded.
    std::vector<std::string> frames;
    // Has to occur in the first warning, so an earlier, unrelated one would fail the case.
    std::string warningHas;
};

// Wraps frame entries into a whole format 2 list. It names no texture, so the loader has to be
// given one.
std::string withFrames(const std::string& framesBody) {
    return "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>frames</key><dict>" + framesBody +
           "</dict><key>metadata</key><dict><key>format</key><integer>2</integer></dict></dict></plist>";
}

// Placed ahead of a broken entry, to show that the loader goes on with the frames it can use.
const std::string kGoodFrame =
    "<key>good.png</key><dict><key>frame</key><string>{{0,0},{16,16}}</string><key>offset</key><string>{0,0}</string>"
    "<key>rotated</key><false/><key>sourceSize</key><string>{16,16}</string></dict>";

TEST_F(PackTest, BadListsAndTexturesAreWarningsNeverCrashes) {
    const std::string good = samplePackFormat2("Bad.png");
    // The first nine rows and the one with format 1e20 are refused outright; the others keep
    // good.png and lose one frame. The far frame starts at x 60 and is 16 wide, so it would need a
    // texture of 76 pixels. The value 1e20 does not fit an int and has to be reported as text, not
    // converted.
    const BadList cases[] = {
        {"malformed XML", good.substr(0, good.size() / 2), BadList::Texture::Good, false, {}, "malformed XML"},
        {"not a property list", "<html><body/></html>", BadList::Texture::Good, false, {}, "no <plist>"},
        {"root is an array", "<plist><array/></plist>", BadList::Texture::Good, false, {}, "not a dictionary"},
        {"no frames", "<plist><dict><key>metadata</key><dict/></dict></plist>", BadList::Texture::Good, false, {},
         "no frames dictionary"},
        {"key without value", "<plist><dict><key>frames</key></dict></plist>", BadList::Texture::Good, false, {},
         "has no value"},
        {"missing list", "", BadList::Texture::Good, false, {}, "file not found"},
        {"missing texture", good, BadList::Texture::Missing, false, {}, "file not found"},
        {"truncated texture", good, BadList::Texture::Truncated, false, {}, "Bad.png"},
        {"text named .png", good, BadList::Texture::NotPng, false, {}, "bad signature"},
        {"malformed rect skips one frame",
         withFrames(kGoodFrame + "<key>bad.png</key><dict><key>frame</key><string>{{0,0},{16}}</string></dict>"),
         BadList::Texture::Good, true, {"good.png"}, "'bad.png': frame missing or malformed"},
        {"region outside the texture",
         withFrames(kGoodFrame + "<key>far.png</key><dict><key>frame</key><string>{{60,0},{16,16}}</string>"
                                 "<key>sourceSize</key><string>{16,16}</string></dict>"),
         BadList::Texture::Good, true, {"good.png"}, "'far.png': region lies outside the texture"},
        {"rotated flag of the wrong type",
         withFrames(kGoodFrame + "<key>odd.png</key><dict><key>frame</key><string>{{0,0},{4,4}}</string>"
                                 "<key>rotated</key><string>yes</string></dict>"),
         BadList::Texture::Good, true, {"good.png"}, "'odd.png': rotated is not a flag"},
        {"format beyond an int",
         "<plist><dict><key>frames</key><dict>" + kGoodFrame +
             "</dict><key>metadata</key><dict><key>format</key><real>1e20</real></dict></dict></plist>",
         BadList::Texture::Good, false, {}, "unknown list format '1e20'"},
        {"frame name long and with control bytes",
         withFrames(kGoodFrame + "<key>\x1b[2J" + std::string(300, 'b') + "</key><dict/>"), BadList::Texture::Good, true,
         {"good.png"}, "'\\x1b[2J" + std::string(196, 'b') + "...': "},
    };
    for (const BadList& c : cases) {
        SCOPED_TRACE(c.what);
        // The cache, the log and the folder are all emptied for each case. A frame, warning or
        // file left by the case before could otherwise make this one pass or fail wrongly.
        SpriteFrameCache::instance().reset();
        clearCapturedLog();
        std::filesystem::remove_all(asset("tpack"));
        // An empty text means that no list is written at all, which is how the missing-list row
        // works.
        if (!c.plist.empty()) writeText(asset("tpack/Bad.plist"), c.plist);
        const std::vector<uint8_t> pixels = samplePackPixels();
        switch (c.texture) {
            case BadList::Texture::Good: writePng(asset("tpack/Bad.png"), kSampleWidth, kSampleHeight, pixels); break;
            // Nothing to do: the folder was emptied above, so no older picture can stand in.
            case BadList::Texture::Missing: break;
            case BadList::Texture::Truncated: {
                // A whole picture is written first and its first half is then stored under the
                // name the list uses, so the signature is right and the data breaks off.
                writePng(asset("tpack/whole.png"), kSampleWidth, kSampleHeight, pixels);
                std::ifstream in(asset("tpack/whole.png"), std::ios::binary);
                // The extra parentheses keep this from being read as the declaration of a
                // function.
                std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
                writeText(asset("tpack/Bad.png"), bytes.substr(0, bytes.size() / 2));
                break;
            }
            case BadList::Texture::NotPng: writeText(asset("tpack/Bad.png"), "just some text, not a picture"); break;
        }
        // The texture is passed by name because the lists built by withFrames do not mention one.
        EXPECT_EQ(SpriteFrameCache::instance().addSpriteFramesWithFile("tpack/Bad.plist", "tpack/Bad.png"), c.loads);
        EXPECT_EQ(SpriteFrameCache::instance().frameNames(), c.frames);
        const auto lines = warnings();
        // Has to stop the case when nothing was logged, since front() on an empty list is
        // undefined.
        ASSERT_FALSE(lines.empty());
        // For the long name the first 200 bytes are kept: one escape byte, the three characters
        // [2J and 196 times b. The control byte is then written out as \x1b, so a name from a file
        // cannot steer the terminal.
        EXPECT_NE(lines.front().find(c.warningHas), std::string::npos) << lines.front();
        // The list is named even when the texture is at fault, so the log line leads to the pack.
        EXPECT_NE(lines.front().find("tpack/Bad.plist"), std::string::npos) << lines.front();
    }
}

// Plain string parsing with no cache or files, so it runs without the fixture. A refused string
// gives an empty result rather than zeros, which would look like a valid value.
TEST(PlistGeometry, BracedStringsOfTheExpectedShapeOnly) {
    EXPECT_EQ(parsePlistPoint("{-3,2}"), (Vec2{-3, 2}));
    // Spaces around the numbers and a leading plus sign are accepted.
    EXPECT_EQ(parsePlistPoint("{ 1.5 , +2 }"), (Vec2{1.5f, 2}));
    EXPECT_EQ(parsePlistSize("{20,10}"), (Size{20, 10}));
    EXPECT_EQ(parsePlistRect("{{1,2},{3,4}}"), (Rect{1, 2, 3, 4}));
    // A well-formed rectangle is refused as a point, and so are missing, extra or non-numeric
    // parts. The word nan needs its own row, as the usual number parsers accept it.
    for (const char* bad : {"", "1,2", "{1,2", "{1,2}}", "{1}", "{1,2,3}", "{a,b}", "{{1,2},{3,4}}", "{nan,1}"})
        EXPECT_FALSE(parsePlistPoint(bad)) << bad;
    // The reverse: a lone point is no rectangle, and a pair too many, a missing brace or an extra
    // pair of braces are each refused.
    for (const char* bad : {"{1,2}", "{{1,2},{3}}", "{{1,2},{3,4},{5,6}}", "{{1,2},{3,4}", "{{{1,2},{3,4}}}"})
        EXPECT_FALSE(parsePlistRect(bad)) << bad;
}

}  // namespace
