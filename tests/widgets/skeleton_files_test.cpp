/*
 * Writes small skeleton, atlas and page files into the fixture's asset folder, loads them through
 * SkeletonAnimation and checks what the node reports. A good set gives animation names, lengths,
 * bounds and a setup pose; a bad one gives an empty but usable node and a warning that names the
 * file. The files must be in place before the node is made, because creating it loads them. Broken
 * files are often made by spoiling one piece of the shared hero texts, and warnings are counted in
 * the captured log.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "platform/base/log.h"
#include "platform/skeleton/skeleton_animation.h"
#include "skeleton_fixture.h"
#include "widget_fixture.h"

using namespace eng;

namespace {

class SkeletonFilesTest : public WidgetTest {};

// Changes only the first occurrence, in its own copy of the text. A pattern that is not found
// fails the test; otherwise an edit to the fixture could turn a broken-file case into a good file
// unnoticed. ASSERT would not compile here, as the function returns a value.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

TEST_F(SkeletonFilesTest, ReadsAnimationLengthsFromEveryKindOfTimeline) {
    writeAsset("spine/Hero.json", kHeroJson);
    writeAsset("spine/Hero.atlas", kHeroAtlas);
    writeAsset("spine/hero.png", "page");
    auto node = SkeletonAnimation::createWithJsonFile("spine/Hero.json", "spine/Hero.atlas", 0.5f);
    ASSERT_TRUE(node->isLoaded());
    EXPECT_EQ(node->getAnimationNames(), (std::vector<std::string>{"Jump", "Idle", "Wave"}));
    // A length is the latest key time over all of an animation's timelines: Jump has 0.5 from
    // rotate and 1.26 from translate, Idle has 0.75, 1.0 and 2.0, and Wave has 0.3, 0.4 and 0.9.
    // The data scale of 0.5 leaves times alone.
    EXPECT_FLOAT_EQ(node->getAnimationDuration("Jump"), kJumpSeconds);
    EXPECT_FLOAT_EQ(node->getAnimationDuration("Idle"), kIdleSeconds);
    EXPECT_FLOAT_EQ(node->getAnimationDuration("Wave"), kWaveSeconds);
    EXPECT_EQ(node->getAnimationDuration("Missing"), -1.0f);
    EXPECT_EQ(warningsMentioning(""), 0) << "the mesh attachment is ignored quietly";
}

TEST_F(SkeletonFilesTest, BoundsAreTheHeaderTimesTheDataScaleThroughTheNode) {
    writeAsset("spine/Hero.json", kHeroJson);
    writeAsset("spine/Hero.atlas", kHeroAtlas);
    writeAsset("spine/hero.png", "page");
    auto node = SkeletonAnimation::createWithJsonFile("spine/Hero.json", "spine/Hero.atlas", 0.5f);
    node->setPosition(100, 100);
    node->setScale(2.0f);
    EXPECT_EQ(node->getContentSize(), Size());
    // The header box times 0.5 times 2, moved by the position: x is 100 - 50 = 50, y is 100 - 10 =
    // 90 and the size is 100 x 200. The content size is zero and plays no part.
    EXPECT_EQ(node->getBoundingBox(), Rect(50, 90, 100, 200));
    EXPECT_TRUE(node->getBoundingBox().containsPoint({100, 280}));

    node->setScale(0.0f);
    EXPECT_TRUE(node->getBoundingBox().isEmpty());
    EXPECT_FALSE(node->getBoundingBox().containsPoint({100, 100}));
    node->setScale(1.0f);
    node->setRotation(90);  // a quarter turn swaps the box's sides
    EXPECT_NEAR(node->getBoundingBox().size.width, 100, 1e-3);
    EXPECT_NEAR(node->getBoundingBox().size.height, 50, 1e-3);
}

TEST_F(SkeletonFilesTest, PromotionFolderAndNewerAtlasLayout) {
    // A skeleton outside "spine/", with an atlas in the newer layout whose
    // region is trimmed and turned on its page.
    const std::string base = "internal/data/ScenePromo/ButtonPromo";
    writeAsset(base + ".json", kHeroJson);
    writeAsset(base + ".atlas",
               "ButtonPromo.png\n\tsize: 512, 256\n\tfilter: Linear, Linear\n\tpma: true\n"
               "hero\n\tbounds: 10, 20, 80, 180\n\toffsets: 10, 5, 100, 200\n\trotate: 90\n");
    writeAsset("internal/data/ScenePromo/ButtonPromo.png", "page");
    auto node = SkeletonAnimation::createWithJsonFile(base + ".json", base + ".atlas", 1.0f);
    ASSERT_TRUE(node->isLoaded());
    const Atlas& atlas = *node->getAtlas();
    ASSERT_EQ(atlas.pages.size(), 1u);
    // The atlas gives a bare file name, which is taken to lie in the atlas's own folder.
    EXPECT_EQ(atlas.pages[0].file, "internal/data/ScenePromo/ButtonPromo.png");
    EXPECT_EQ(atlas.pages[0].width, 512);
    EXPECT_TRUE(atlas.pages[0].premultipliedAlpha);
    const AtlasRegion* region = atlas.findRegion("hero");
    ASSERT_NE(region, nullptr);
    EXPECT_EQ(region->degrees, 90);
    EXPECT_EQ(region->originalWidth, 100);
    EXPECT_EQ(region->offsetY, 5.0f);

    // The setup pose: the bone at y 20, the attachment centred 80 above it,
    // the trimmed picture put back at its offset inside the 100 x 200 frame.
    const auto quads = node->setupPose();
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].region, region);
    // The full frame is centred on (0, 20 + 80), so it runs from (-50, 0) to (50, 200). Offsets
    // 10, 5 and the trimmed size 80 x 180 then put the corners at (-40, 5) and (40, 185); the turn
    // on the page does not show in these points.
    EXPECT_NEAR(quads[0].points[0].x, -40, 1e-3);
    EXPECT_NEAR(quads[0].points[0].y, 5, 1e-3);
    EXPECT_NEAR(quads[0].points[2].x, 40, 1e-3);
    EXPECT_NEAR(quads[0].points[2].y, 185, 1e-3);
    EXPECT_EQ(quads[0].color.a, 0x80);
}

TEST_F(SkeletonFilesTest, BadFilesGiveAnEmptySkeletonAndAWarning) {
    struct Case {
        const char* name;
        // An empty text means that the file is not written at all, which is how the two
        // missing-file cases are made.
        std::string json;
        std::string atlas;
        bool writePage;
        const char* why;  // in the warning
    };
    // A complete header, so that the cases built on it get past the header checks and fail in the
    // section they are about.
    const std::string header = R"("skeleton": { "x": -50, "y": -10, "width": 100, "height": 200 })";
    const Case cases[] = {
        {"no json file", "", kHeroAtlas, true, "not found"},
        {"no atlas file", kHeroJson, "", true, "not found"},
        {"not JSON", "{ \"skeleton\": ", kHeroAtlas, true, "not valid JSON"},
        {"not an object", "[1, 2]", kHeroAtlas, true, "top level"},
        {"no header", R"({ "animations": {} })", kHeroAtlas, true, "\"skeleton\" header is missing"},
        {"header without width", R"({ "skeleton": { "height": 10 } })", kHeroAtlas, true, "\"width\" is missing"},
        {"width a string", replaced(kHeroJson, "\"width\": 100", "\"width\": \"100\""), kHeroAtlas, true,
         "\"width\" is not a number"},
        {"animations a list", "{" + header + R"(, "animations": [] })", kHeroAtlas, true, "\"animations\" is not"},
        {"key time a string", replaced(kHeroJson, "\"time\": 1.26", "\"time\": \"1.26\""), kHeroAtlas, true,
         "\"time\" is not a number"},
        {"bones an object", "{" + header + R"(, "bones": { "root": {} } })", kHeroAtlas, true, "\"bones\" is not"},
        {"slot on a missing bone", replaced(kHeroJson, "\"bone\": \"body\"", "\"bone\": \"arm\""), kHeroAtlas, true,
         "\"arm\""},
        {"mesh coordinates not numbers", replaced(kHeroJson, "\"uvs\": [0, 0]", "\"uvs\": [\"0\", 0]"), kHeroAtlas, true,
         "\"uvs\""},
        {"bone inheritance not a word", replaced(kHeroJson, "\"y\": 20 }", "\"y\": 20, \"transform\": 3 }"), kHeroAtlas,
         true, "\"transform\" is not a string"},
        {"IK target not a bone", replaced(kHeroJson, "\"slots\":", "\"ik\": [ { \"name\": \"aim\", \"bones\": [\"body\"], \"target\": \"hand\" } ], \"slots\":"),
         kHeroAtlas, true, "\"hand\" is not a bone"},
        {"atlas page missing", kHeroJson, kHeroAtlas, false, "hero.png"},
        {"atlas value unreadable", kHeroJson, replaced(kHeroAtlas, "xy: 2, 2", "xy: two, 2"), true, "\"xy\""},
        {"atlas without pages", kHeroJson, "\n\n", true, "no page"},
        {"atlas key before any page", kHeroJson, "size: 2, 2\n" + kHeroAtlas, true, "line 1: a key comes before any page"},
        {"atlas original size beyond an int", kHeroJson,
         "hero.png\nsize: 256, 256\nhero\n  bounds: 2, 2, 100, 200\n  offsets: 0, 0, 1e20, 200\n", true, "\"offsets\""},
        {"atlas region turned by other than quarters", kHeroJson, replaced(kHeroAtlas, "rotate: false", "rotate: 45"), true,
         "\"rotate\""},
        {"atlas offset not finite", kHeroJson, replaced(kHeroAtlas, "offset: 0, 0", "offset: inf, 0"), true, "\"offset\""},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new name for each case keeps its files and warnings apart from earlier ones. Counting
        // upwards matters: "spine/Bad1" is also the start of "spine/Bad10", and its warnings are
        // counted before that file exists.
        const std::string base = "spine/Bad" + std::to_string(++n);
        if (!c.json.empty()) writeAsset(base + ".json", c.json);
        if (!c.atlas.empty()) writeAsset(base + ".atlas", c.atlas);
        // The cases share this one page file, so it is written or removed every time and no case
        // inherits what the one before left.
        if (c.writePage) writeAsset("spine/hero.png", "page");
        else std::filesystem::remove(assetRoot + "/spine/hero.png");

        auto node = SkeletonAnimation::createWithJsonFile(base + ".json", base + ".atlas", 0.5f);
        // A failed load still gives a node; callers learn of the failure from isLoaded() and the
        // warning, and may go on using the node.
        ASSERT_NE(node, nullptr);
        EXPECT_FALSE(node->isLoaded());
        EXPECT_EQ(warningsMentioning(base, c.why), 1);
        EXPECT_TRUE(node->getAnimationNames().empty());
        EXPECT_TRUE(node->getBoundingBox().isEmpty());
        EXPECT_EQ(node->getJsonFile(), base + ".json");
        EXPECT_EQ(node->setAnimation(0, "Jump", true), nullptr);
        scene->addChild(node);
        frames(2);  // an empty skeleton updates harmlessly
        node->removeFromParent();
    }
}

TEST_F(SkeletonFilesTest, WarningsQuoteABoundedEscapedPieceOfTheFile) {
    // JSON strings may not hold a raw control byte, so it is written as an escape and becomes one
    // byte when parsed. Used as a slot's bone, the name matches nothing, which makes the loader
    // quote it.
    const std::string hostile = "\\u001b[2J" + std::string(300, 'a');  // JSON's escape for the escape byte
    writeAsset("spine/Hostile.json", replaced(kHeroJson, "\"bone\": \"body\"", "\"bone\": \"" + hostile + "\""));
    writeAsset("spine/Hostile.atlas", kHeroAtlas);
    writeAsset("spine/hero.png", "page");
    auto node = SkeletonAnimation::createWithJsonFile("spine/Hostile.json", "spine/Hostile.atlas");
    EXPECT_FALSE(node->isLoaded());
    // 200 bytes of the name: the escape byte, "[2J" and 196 letters.
    EXPECT_EQ(warningsMentioning("spine/Hostile.json", "bone \"\\x1b[2J" + std::string(196, 'a') + "...\""), 1);
    // Printed to a terminal, the raw byte could start a control sequence, so no line of the log
    // may hold it, not just the warning above.
    for (const LogLine& line : capturedLog()) EXPECT_EQ(line.text.find('\x1b'), std::string::npos);
}

TEST_F(SkeletonFilesTest, APageThatIsNotAPictureIsAWarningNamingItOnce) {
    writeAsset("spine/Hero.json", kHeroJson);
    writeAsset("spine/Hero.atlas", kHeroAtlas);
    writeAsset("spine/hero.png", "not a picture");
    auto node = SkeletonAnimation::createWithJsonFile("spine/Hero.json", "spine/Hero.atlas");
    // Loading succeeds although the page cannot be decoded; the trouble shows only when its
    // texture is asked for.
    ASSERT_TRUE(node->isLoaded());
    // The failure is remembered: three requests give null three times but only one warning, not
    // one for each frame.
    for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(node->pageTexture(0), nullptr);  // as each drawn frame asks
    EXPECT_EQ(warningsMentioning("spine/hero.png", "cannot be drawn"), 1);
}

TEST_F(SkeletonFilesTest, ReloadIntoAMissingFileLeavesAnEmptySkeleton) {
    writeAsset("spine/Hero.json", kHeroJson);
    writeAsset("spine/Hero.atlas", kHeroAtlas);
    writeAsset("spine/hero.png", "page");
    auto node = SkeletonAnimation::createWithJsonFile("spine/Hero.json", "spine/Hero.atlas");
    scene->addChild(node);
    node->setAnimation(0, "Idle", true);
    // A failed reload does not fall back on the old skeleton: its data and its playing track both
    // go, so no track is left that refers to animations the node no longer has.
    EXPECT_FALSE(node->initWithJsonFile("spine/Gone.json", "spine/Gone.atlas", 1.0f));
    EXPECT_FALSE(node->isLoaded());
    EXPECT_EQ(node->getCurrent(0), nullptr);
    EXPECT_EQ(warningsMentioning("spine/Gone.json"), 1);
    EXPECT_TRUE(node->initWithJsonFile("spine/Hero.json", "spine/Hero.atlas", 1.0f));
    EXPECT_NE(node->setAnimation(0, "Idle", true), nullptr);
}

}  // namespace
