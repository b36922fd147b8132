// Sprites from frames, files and other sprites; changing the picture keeps
// every other property; missing or bad pictures give placeholders.

#include <gtest/gtest.h>

#include "platform/files/file_utils.h"
#include "platform/sprite/placeholder_log.h"
#include "platform/sprite/sprite.h"
#include "platform/sprite/sprite_frame_cache.h"
#include "sprite_fixture.h"

using namespace eng;
using namespace sprites_test;

namespace {

using SpriteNodeTest = SpriteTest;

TEST_F(SpriteNodeTest, FromAFrameAFileOrAnotherSprite) {
    // The list and its texture must exist before the cache is asked to load them.
    writeSamplePack("Sample");
    ASSERT_TRUE(SpriteFrameCache::instance().addSpriteFramesWithFile("tpack/Sample.plist"));
    writeSolidPng(asset("internal/AdColor.png"), 12, 7, {1, 2, 3, 255});
    writeSolidPng(writable / "house" / "ad.png", 5, 9, {1, 2, 3, 255});

    auto fromFrame = Sprite::createWithSpriteFrameName("Folder/trimmed.jpg");
    auto fromAsset = Sprite::create("internal/AdColor.png");
    // A picture outside the asset root is named by its full path, and that path is then its
    // picture name.
    auto fromWritable = Sprite::create((writable / "house" / "ad.png").string());
    auto fromOther = Sprite::createWithSpriteFrame(fromFrame->getSpriteFrame());

    struct Case {
        Sprite* sprite;
        std::string picture;
        Sprite::Source source;
        Size size;
    };
    const Case cases[] = {
        {fromFrame, "Folder/trimmed.jpg", Sprite::Source::Frame, {20, 20}},
        {fromAsset, "internal/AdColor.png", Sprite::Source::File, {12, 7}},
        {fromWritable, (writable / "house" / "ad.png").string(), Sprite::Source::File, {5, 9}},
        {fromOther, "Folder/trimmed.jpg", Sprite::Source::Frame, {20, 20}},
    };
    // The frame sprites measure 20 x 20, the source size, although the trimmed region in the
    // texture is only 10 x 12. Trimming must not change a sprite's layout.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        EXPECT_STREQ(c.sprite->kind(), "Sprite");
        EXPECT_FALSE(c.sprite->isPlaceholder());
        EXPECT_EQ(c.sprite->getPictureName(), c.picture);
        EXPECT_EQ(c.sprite->getPictureSource(), c.source);
        EXPECT_EQ(c.sprite->getContentSize(), c.size);
        EXPECT_EQ(c.sprite->getAnchorPoint(), (Vec2{0.5f, 0.5f}));
        ASSERT_NE(c.sprite->getTexture(), nullptr);
    }
    // The same texture object is expected, not just an equal one: a sprite made from a frame
    // shares the frame's picture.
    EXPECT_EQ(fromOther->getTexture(), fromFrame->getTexture());
    EXPECT_EQ(fromOther->getTextureRect(), fromFrame->getTextureRect());
    // A sprite made from a file shows the whole picture, so its rectangle starts at the origin and
    // has the file's size.
    EXPECT_EQ(fromAsset->getTextureRect(), (Rect{0, 0, 12, 7}));
    EXPECT_TRUE(placeholderWarnings().empty());
}

// Everything a screen may have set on a sprite before it changes the picture.
struct Look {
    // Size, texture and picture name are left out, since those are meant to change. The parent and
    // the number of children are in, so a sprite that was detached or lost its child would show
    // up.
    Vec2 position, anchor;
    float scaleX, scaleY, rotation;
    uint8_t opacity;
    Color3B color;
    bool visible;
    int tag, z, user;
    std::string name;
    Node* parent;
    size_t children;
    bool operator==(const Look&) const = default;
};

// Fills `Look` by position, so the order here must follow the order of its members. Neighbours of
// the same type could be swapped without a compiler error.
Look lookOf(const Sprite& s) {
    return {s.getPosition(), s.getAnchorPoint(), s.getScaleX(), s.getScaleY(), s.getRotation(), s.getOpacity(),
            s.getColor(), s.isVisible(), s.getTag(), s.getLocalZOrder(), s.getUserObject(), s.getName(),
            s.getParent(), s.getChildrenCount()};
}

TEST_F(SpriteNodeTest, ChangingThePictureKeepsEveryOtherProperty) {
    SpriteFrameCache::instance().registerFrame("Balon1.png", {40, 60});
    SpriteFrameCache::instance().registerFrame("Balon2.png", {70, 30});
    writeSolidPng(asset("gfx/file.png"), 11, 13, {0, 0, 0, 255});

    auto sprite = Sprite::createWithSpriteFrameName("Balon1.png");
    scene->addChild(sprite, 4, "balloon");
    sprite->setPosition(300, 200);
    // The values set here differ from the usual defaults, so a picture change that reset one of
    // them would break the comparison.
    sprite->setAnchorPoint({0.2f, 0.7f});
    sprite->setScale(1.5f, 0.5f);
    sprite->setRotation(33);
    sprite->setOpacity(120);
    sprite->setColor({10, 20, 30});
    sprite->setVisible(false);
    sprite->setTag(77);
    sprite->setUserObject(5);
    sprite->addChild(Node::create());
    // Taken after the last setter and compared after each change.
    const Look before = lookOf(*sprite);

    struct Change {
        const char* what;
        std::function<bool(Sprite&)> apply;
        Size size;
        bool placeholder;
    };
    // The changes run one after another on the same sprite. The last therefore starts from the
    // placeholder left by the missing frame and shows that a sprite can recover from it.
    const Change changes[] = {
        {"to another frame", [](Sprite& s) { return s.setSpriteFrame("Balon2.png"); }, {70, 30}, false},
        {"to a file", [](Sprite& s) { return s.setTexture("gfx/file.png"); }, {11, 13}, false},
        {"to a missing frame", [](Sprite& s) { return s.setSpriteFrame("Nothing.png"); }, {0, 0}, true},
        {"back to a frame object",
         [](Sprite& s) { return s.setSpriteFrame(SpriteFrameCache::instance().getSpriteFrameByName("Balon1.png")); },
         {40, 60}, false},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        // The setter returns false for the missing frame, and the sprite still switches to an
        // empty placeholder instead of keeping its old picture.
        EXPECT_EQ(c.apply(*sprite), !c.placeholder);
        EXPECT_EQ(lookOf(*sprite), before);
        EXPECT_EQ(sprite->getContentSize(), c.size);
        EXPECT_EQ(sprite->isPlaceholder(), c.placeholder);
    }
    EXPECT_EQ(sprite->getPictureName(), "Balon1.png");
}

TEST_F(SpriteNodeTest, UnavailablePicturesGiveEmptyPlaceholdersAndNamedWarnings) {
    // This file exists but doesn't hold a PNG, which is a different case from a missing one.
    writeText(asset("broken.png"), "not a picture");
    writeSolidPng(asset("whole.png"), 16, 16, {0, 0, 0, 255});
    {
        // The first half of a real PNG: it begins correctly and then breaks off. The file has to
        // be written first, because the result is dereferenced without a check.
        const auto bytes = *FileUtils::readBytes("whole.png");
        writeText(writable / "cut.png", std::string(bytes.begin(), bytes.begin() + static_cast<long>(bytes.size() / 2)));
    }
    // Must outlive `names`, which keeps a pointer into this string.
    const std::string cut = (writable / "cut.png").string();
    // Same order as `names`. The loop below uses one index for the sprites, the names, the
    // recorded placeholders and the log lines.
    const Ptr<Sprite> sprites[] = {
        Sprite::createWithSpriteFrameName("SceneMenu/Nothing.png"),
        Sprite::create("internal/missing.png"),
        Sprite::create("broken.png"),
        Sprite::create(cut),
        Sprite::createWithSpriteFrame(nullptr),
    };
    const char* names[] = {"SceneMenu/Nothing.png", "internal/missing.png", "broken.png", cut.c_str(), ""};
    const auto list = placeholderWarnings();
    ASSERT_EQ(list.size(), std::size(sprites));
    const auto lines = warnings();
    // Exactly one warning per sprite and no others. ASSERT also protects the indexing in the loop.
    ASSERT_EQ(lines.size(), std::size(sprites));
    for (size_t i = 0; i < std::size(sprites); ++i) {
        SCOPED_TRACE(names[i]);
        ASSERT_TRUE(sprites[i]);
        EXPECT_TRUE(sprites[i]->isPlaceholder());
        EXPECT_EQ(sprites[i]->getContentSize(), (Size{0, 0}));
        EXPECT_EQ(sprites[i]->getTexture(), nullptr);
        // The placeholder keeps the name it was asked for, so the missing picture can still be
        // identified from the sprite.
        EXPECT_EQ(sprites[i]->getPictureName(), names[i]);
        EXPECT_EQ(list[i].picture, names[i]);
        EXPECT_NE(lines[i].find(std::string("'") + names[i] + "'"), std::string::npos) << lines[i];
    }
    // A copy of a placeholder is a placeholder, without a second warning.
    auto copy = Sprite::createWithSamePicture(*sprites[0]);
    EXPECT_TRUE(copy->isPlaceholder());
    EXPECT_EQ(copy->getPictureName(), "SceneMenu/Nothing.png");
    // The count is still that of the five sprites, so copying added nothing to the list.
    EXPECT_EQ(placeholderWarnings().size(), std::size(sprites));
}

TEST_F(SpriteNodeTest, OpacityAndColourStayOnTheSpriteUnlessCascadingIsOn) {
    SpriteFrameCache::instance().registerFrame("a.png", {10, 10});
    auto parent = Sprite::createWithSpriteFrameName("a.png");
    auto child = Sprite::createWithSpriteFrameName("a.png");
    parent->addChild(child);
    parent->setOpacity(100);
    parent->setColor({166, 166, 166});
    EXPECT_EQ(parent->getDisplayedOpacity(), 100);
    // Without cascading the parent's opacity of 100 and its grey tint stop at the parent, and the
    // child still displays 255 and white.
    EXPECT_EQ(child->getDisplayedOpacity(), 255);
    EXPECT_EQ(child->getDisplayedColor(), Color3B::white());
    // Takes effect for a child that was added earlier and a colour that was set earlier. White
    // tinted by 166 gives 166 in each channel.
    parent->setCascadeColorEnabled(true);
    EXPECT_EQ(child->getDisplayedColor(), (Color3B{166, 166, 166}));
    // Colour and opacity cascade separately, so turning on the first leaves the child fully
    // opaque.
    EXPECT_EQ(child->getDisplayedOpacity(), 255);
}

}  // namespace
