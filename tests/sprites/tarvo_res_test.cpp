// The game's picture and button factory and the button decorations: the
// pressed picture's place for every anchor code, packs by name, plain files
// against frames, and copies on the pressed look.

#include <gtest/gtest.h>

#include "core/global_var.h"
#include "core/tarvo_res.h"
#include "driver/headless_driver.h"
#include "platform/files/file_utils.h"
#include "platform/label/label.h"
#include "platform/menu/menu.h"
#include "platform/particles/particle_explosion.h"
#include "platform/sprite/placeholder_log.h"
#include "platform/sprite/sprite_frame_cache.h"
#include "sprite_fixture.h"

using namespace eng;
using namespace sprites_test;

namespace {

// Runs on top of the shared sprite fixture and adds one known button picture, from which the
// tests' numbers follow. Change its size and the expected positions change with it.
class TarvoResTest : public SpriteTest {
protected:
    // The base set-up goes first, so the frame is added to the state it prepares rather than
    // before it.
    void SetUp() override {
        SpriteTest::SetUp();
        // Unequal sides make a swap of width and height show up: the 0.9 pressed picture is 180 by
        // 90, leaving 20 across and 10 up to share out by anchor.
        SpriteFrameCache::instance().registerFrame("ButtonBack1.png", {200, 100});
    }
    // The cast is unchecked, so this fits only buttons whose pressed look is a Sprite, as the
    // factory's are. The item keeps ownership of the returned pointer.
    static Sprite* pressedOf(MenuItemSprite* item) { return static_cast<Sprite*>(item->getSelectedImage()); }
};

// Checks each code in three ways: the position the factory computes, the position the pressed
// picture really has, and the point of its box that has to stay still.
TEST_F(TarvoResTest, ThePressedPictureKeepsTheAnchorCodesEdgeCornerOrCentre) {
    struct Case {
        int code;
        Vec2 point;  // the pressed picture's lower-left corner in the item
        Vec2 stays;  // the point of the picture, in unit coordinates, that does not move
    };
    // w = 200, h = 100: the 0.9 picture leaves 20 by 10 of room.
    const Case cases[] = {
        {TarvoRes::kAnchorCentre, {10, 5}, {0.5f, 0.5f}},
        {TarvoRes::kAnchorTop, {10, 10}, {0.5f, 1}},
        {TarvoRes::kAnchorTopRight, {20, 10}, {1, 1}},
        {TarvoRes::kAnchorRight, {20, 5}, {1, 0.5f}},
        {TarvoRes::kAnchorBottomRight, {20, 0}, {1, 0}},
        {TarvoRes::kAnchorBottom, {10, 0}, {0.5f, 0}},
        {TarvoRes::kAnchorBottomLeft, {0, 0}, {0, 0}},
        {TarvoRes::kAnchorLeft, {0, 5}, {0, 0.5f}},
        {TarvoRes::kAnchorTopLeft, {0, 10}, {0, 1}},
        {9, {0, 10}, {0, 1}},  // any other code: the top-left corner
        {-1, {0, 10}, {0, 1}},
    };
    for (const Case& c : cases) {
        // Puts the anchor code into any failure message, since the checks below are the same for
        // each row.
        SCOPED_TRACE(c.code);
        auto button = TarvoRes::createButton("ButtonBack1.png", nullptr, c.code, TarvoRes::kPictureName);
        Sprite* pressed = pressedOf(button);
        // The picture passed in is already scaled, so the answer depends on its 0.9 size and not
        // on the full one. For the centre code that is (200 - 180) / 2 = 10 and (100 - 90) / 2 =
        // 5.
        const Vec2 at = TarvoRes::getButtonPosition(pressed, c.code);
        // A tolerance is needed because 0.9f has no exact binary form, so the room left over is
        // not exactly 20 by 10.
        EXPECT_NEAR(at.x, c.point.x, 1e-4);
        EXPECT_NEAR(at.y, c.point.y, 1e-4);
        // Ties the helper to the factory: createButton has to place the pressed picture exactly
        // where getButtonPosition says, or the two have drifted apart.
        EXPECT_EQ(pressed->getPosition(), at);
        const Rect box = pressed->getBoundingBox();  // in the item's space
        // Takes the fixed point of the pressed box and compares it with the same point of the full
        // picture. For the top-right code the box starts at (20, 10) and is 180 by 90, so 20 + 180
        // * 1 = 200 and 10 + 90 * 1 = 100, the full picture's corner.
        EXPECT_NEAR(box.minX() + box.size.width * c.stays.x, 200 * c.stays.x, 1e-3);
        EXPECT_NEAR(box.minY() + box.size.height * c.stays.y, 100 * c.stays.y, 1e-3);
    }
}

TEST_F(TarvoResTest, AButtonIsThePictureWithASmallerGreyPressedCopy) {
    MenuItem* sender = nullptr;
    // The callback writes to a local through a reference, which works because activate() is called
    // while that local is still in scope.
    auto button = TarvoRes::createButton("ButtonBack1.png", [&sender](MenuItem* s) { sender = s; },
                                         TarvoRes::kAnchorCentre, TarvoRes::kPictureName);
    auto* normal = static_cast<Sprite*>(button->getNormalImage());
    Sprite* pressed = pressedOf(button);
    EXPECT_EQ(button->getContentSize(), (Size{200, 100}));
    EXPECT_EQ(normal->getPictureName(), "ButtonBack1.png");
    EXPECT_EQ(pressed->getPictureName(), "ButtonBack1.png");
    EXPECT_EQ(normal->getScale(), 1.0f);
    EXPECT_EQ(normal->getColor(), Color3B::white());
    EXPECT_FLOAT_EQ(pressed->getScaleX(), 0.9f);
    EXPECT_FLOAT_EQ(pressed->getScaleY(), 0.9f);
    // This grey multiplies the colours of whatever hangs on the pressed look; the decoration test
    // works with the same 166.
    EXPECT_EQ(pressed->getColor(), (Color3B{166, 166, 166}));
    // Without a name for a disabled picture the button has none, so callers have to expect null
    // here.
    EXPECT_EQ(button->getDisabledImage(), nullptr);
    button->activate();
    // The callback receives the button itself, so one handler can tell its senders apart.
    EXPECT_EQ(sender, button.get());

    auto withDisabled = TarvoRes::createButton("ButtonBack1.png", "ButtonBack1.png", nullptr, TarvoRes::kAnchorCentre,
                                               TarvoRes::kPictureName);
    ASSERT_NE(withDisabled->getDisabledImage(), nullptr);
    // Even with the same picture name, the two looks have to be separate nodes. A shared one could
    // not be shown and hidden on its own.
    EXPECT_NE(withDisabled->getDisabledImage(), withDisabled->getNormalImage());
}

TEST_F(TarvoResTest, PlainFileOneReadsAPathNotAFrame) {
    // The same name as a frame and as a file, of different sizes.
    SpriteFrameCache::instance().registerFrame("ads/icon.png", {30, 30});
    // The frame is 30 by 30 and the file 64 by 48, so the button's size alone tells which of the
    // two was read.
    writeSolidPng(asset("ads/icon.png"), 64, 48, {5, 5, 5, 255});
    writeSolidPng(writable / "house" / "panel.png", 80, 20, {5, 5, 5, 255});
    EXPECT_EQ(TarvoRes::createButton("ads/icon.png", nullptr, TarvoRes::kAnchorCentre, TarvoRes::kPictureName)
                  ->getContentSize(),
              (Size{30, 30}));
    // Same name as above, but the last argument makes it a file path, so the registered frame is
    // passed over.
    auto fromFile = TarvoRes::createButton("ads/icon.png", nullptr, TarvoRes::kAnchorTopLeft, TarvoRes::kPlainFile);
    EXPECT_EQ(fromFile->getContentSize(), (Size{64, 48}));
    // The pressed copy has to come from the same source as the normal picture. Looked up as a
    // frame, it would be the 30 by 30 one.
    EXPECT_EQ(pressedOf(fromFile)->getPictureSource(), Sprite::Source::File);
    // The top-left corner stays put: x is 0, and y is the height lost by scaling, 48 - 43.2 = 4.8.
    EXPECT_EQ(pressedOf(fromFile)->getPosition(), (Vec2{0, 48 - 48 * 0.9f}));
    // A picture outside the asset tree is given by its full path, which the plain-file kind has to
    // accept as it stands.
    const std::string downloaded = (writable / "house" / "panel.png").string();
    EXPECT_EQ(
        TarvoRes::createButton(downloaded, nullptr, TarvoRes::kAnchorCentre, TarvoRes::kPlainFile)->getContentSize(),
        (Size{80, 20}));
    // A placeholder for any of the buttons above would have left a warning, so this shows that
    // real pictures were found.
    EXPECT_TRUE(placeholderWarnings().empty());
}

TEST_F(TarvoResTest, PacksByNameAndTheOtherPictureModes) {
    writeSamplePack("TovikaSayur-3");
    // Callers give the bare pack name; the folder and the extension are added on the way, as the
    // next check shows.
    TarvoRes::loadTexturePack("TovikaSayur-3");
    auto& cache = SpriteFrameCache::instance();
    EXPECT_TRUE(cache.isPackLoaded("tpack/TovikaSayur-3.plist"));
    // The sprite reports the untrimmed 20 by 20 size, although the texture holds just 10 by 12 of
    // it. Layout code can thus ignore trimming.
    EXPECT_EQ(TarvoRes::createSprite("Folder/trimmed.jpg")->getContentSize(), (Size{20, 20}));
    TarvoRes::unloadTexturePack("TovikaSayur-3");
    EXPECT_FALSE(cache.hasFrame("Folder/trimmed.jpg"));
    // Unloading takes away the pack's own frames; one registered by hand belongs to no pack and
    // stays.
    EXPECT_TRUE(cache.hasFrame("ButtonBack1.png"));

    // A missing pack and a missing picture: the engine's warnings, placeholders, no crash.
    TarvoRes::loadTexturePack("Nothing");
    // A failed load is logged too. It is the last entry, after the load and unload made above.
    EXPECT_EQ(cache.packLog().back().kind, SpriteFrameCache::PackEvent::Kind::Failed);
    auto missing = TarvoRes::createButton("Nothing.png", nullptr, TarvoRes::kAnchorCentre, TarvoRes::kPictureName);
    // A placeholder has no size, so a button built on a missing picture takes up no room.
    EXPECT_EQ(missing->getContentSize(), (Size{0, 0}));
    EXPECT_EQ(placeholderWarnings().size(), 2u);  // normal and pressed pictures

    writeSolidPng(asset("gfx/ButtonBack1.png"), 7, 7, {0, 0, 0, 255});
    writeSolidPng(writable / "SceneRead" / "BGScene.png", 9, 3, {0, 0, 0, 255});
    // The mode is static state, so it steers each factory call from here on, not just the next
    // one.
    TarvoRes::mode = TarvoRes::kModeFiles;
    EXPECT_EQ(TarvoRes::createSprite("ButtonBack1.png")->getPictureName(), "gfx/ButtonBack1.png");
    TarvoRes::loadTexturePack("TovikaSayur-3");  // outside the sprite-frame mode: nothing
    // The pack is still on disk and loaded well earlier in this test, so its absence here means
    // the call was skipped, not that it failed.
    EXPECT_FALSE(cache.isPackLoaded("tpack/TovikaSayur-3.plist"));
    TarvoRes::mode = TarvoRes::kModeReadScene;
    // The given name plays no part in this mode: the 9 by 3 size is that of the BGScene.png
    // written above.
    EXPECT_EQ(TarvoRes::createSprite("anything.png")->getContentSize(), (Size{9, 3}));
}

TEST_F(TarvoResTest, InitSpriteChangesOnlyThePicture) {
    SpriteFrameCache::instance().registerFrame("SceneMenu/IconMore2.png", {44, 22});
    auto parent = Node::create();
    auto sprite = TarvoRes::createSprite("ButtonBack1.png");
    parent->addChild(sprite);
    sprite->setPosition(12, 34);
    sprite->setScale(0.75f);
    // Swaps the picture of a live node in place, so whoever holds the sprite, and the parent it
    // hangs on, need no update.
    TarvoRes::initSprite(sprite, "SceneMenu/IconMore2.png");
    EXPECT_EQ(sprite->getPictureName(), "SceneMenu/IconMore2.png");
    EXPECT_EQ(sprite->getContentSize(), (Size{44, 22}));
    EXPECT_EQ(sprite->getPosition(), (Vec2{12, 34}));
    // An exact comparison works here because 0.75 has an exact binary form.
    EXPECT_EQ(sprite->getScale(), 0.75f);
    EXPECT_EQ(sprite->getParent(), parent.get());

    auto item = TarvoRes::createButton("ButtonBack1.png", nullptr, TarvoRes::kAnchorCentre, TarvoRes::kPictureName);
    // Refills an existing button with a new picture and a new anchor. The button was made without
    // a disabled look, and this call gives it one from the same picture.
    TarvoRes::initButton(item, "SceneMenu/IconMore2.png", nullptr, TarvoRes::kAnchorBottomLeft, TarvoRes::kPictureName);
    EXPECT_EQ(item->getContentSize(), (Size{44, 22}));
    // Shows that the new anchor is in force: with the old centre code the picture would sit at
    // (2.2, 1.1), half the room left by 44 by 22 at 0.9.
    EXPECT_EQ(pressedOf(item)->getPosition(), (Vec2{0, 0}));
    ASSERT_NE(item->getDisabledImage(), nullptr);
    EXPECT_EQ(static_cast<Sprite*>(item->getDisabledImage())->getPictureName(), "SceneMenu/IconMore2.png");
    // Normal, pressed and disabled make three. Had the two earlier pictures stayed, there would be
    // five.
    EXPECT_EQ(item->getChildrenCount(), 3u);  // the old pictures are gone
}

TEST_F(TarvoResTest, DecorationsSitOnBothLooksAndTheCopyTakesThePressedGrey) {
    SpriteFrameCache::instance().registerFrame("SceneMenu/IconMore1.png", {20, 20});
    auto button = TarvoRes::createButton("ButtonBack1.png", nullptr, TarvoRes::kAnchorCentre, TarvoRes::kPictureName);
    // The centre of the 200 by 100 button, so its lower-left corner lies at (400, 250) in the
    // parent. The kept positions below are measured from there.
    button->setPosition(500, 300);

    // Offset form: both at the button's centre plus the offset.
    auto icon = TarvoRes::createSprite("SceneMenu/IconMore1.png");
    // Scale and colour differ from the defaults, so a copy that failed to take them over would be
    // noticed.
    icon->setScale(0.5f);
    icon->setColor({10, 200, 30});
    // The flag is false, so the icon's own position is replaced by the button's centre (100, 50)
    // plus the offset: 100 - 2 = 98 and 50 + 23 = 73.
    GlobalVar::addChildNodeToButton(icon.get(), button.get(), false, -2, 23);
    ASSERT_EQ(button->getNormalImage()->getChildrenCount(), 1u);
    // Has to hold before the next line reads the first child; with an empty list that access would
    // be out of range.
    ASSERT_EQ(button->getSelectedImage()->getChildrenCount(), 1u);
    auto* copy = static_cast<Sprite*>(button->getSelectedImage()->getChildren()[0].get());
    EXPECT_EQ(icon->getParent(), button->getNormalImage());
    EXPECT_EQ(icon->getPosition(), (Vec2{98, 73}));
    EXPECT_EQ(copy->getPosition(), (Vec2{98, 73}));
    EXPECT_EQ(copy->getPictureName(), "SceneMenu/IconMore1.png");
    EXPECT_EQ(copy->getScale(), 0.5f);
    EXPECT_EQ(copy->getColor(), (Color3B{10, 200, 30}));
    // Each channel is multiplied by 166 / 255 and cut to a whole number: 200 gives 130.2, so 130,
    // and 30 gives 19.5, so 19.
    EXPECT_EQ(copy->getDisplayedColor(), (Color3B{6, 130, 19}));  // times the pressed grey
    // The normal look is white, so the icon's colour comes through unchanged.
    EXPECT_EQ(icon->getDisplayedColor(), (Color3B{10, 200, 30}));

    // Kept position: given in the button's parent space.
    auto mark = Node::create();
    auto markCopy = Node::create();
    mark->setPosition(530, 310);
    markCopy->setPosition(470, 290);
    // In this form the caller supplies the node for the pressed look, so nothing is copied. With
    // the flag true the offsets are ignored, and the two 99s would show up in the result if they
    // were not.
    GlobalVar::addChildNodeToButton(mark.get(), markCopy.get(), button.get(), true, 99, 99);
    // The button's lower-left corner is taken off: 530 - 400 = 130 and 310 - 250 = 60.
    EXPECT_EQ(mark->getPosition(), (Vec2{130, 60}));
    // The same plain subtraction, 470 - 400 and 290 - 250. The pressed picture's own 0.9 scale and
    // shift are not compensated for.
    EXPECT_EQ(markCopy->getPosition(), (Vec2{70, 40}));

    // Label form: a copy of the label on the pressed look.
    auto label = Label::createWithTTF("Main", "fonts/none.ttf", 20, {120, 40}, TextHAlignment::Center);
    // A position that has to be overwritten: the flag below is false, so the label goes to the
    // centre.
    label->setPosition(1, 2);
    GlobalVar::addChildNodeToButton(label.get(), button.get(), false, 0, 0);
    // The copy is the child added last, after the icon's copy and the mark's. The checked cast
    // gives null if it is some other kind of node, which the assertion then catches.
    auto* labelCopy = dynamic_cast<Label*>(button->getSelectedImage()->getChildren().back().get());
    ASSERT_NE(labelCopy, nullptr);
    EXPECT_NE(labelCopy, label.get());
    EXPECT_EQ(labelCopy->getString(), "Main");
    EXPECT_EQ(labelCopy->getDimensions(), (Size{120, 40}));
    EXPECT_EQ(labelCopy->getPosition(), (Vec2{100, 50}));
    EXPECT_EQ(label->getParent(), button->getNormalImage());

    // Not a two-state button, or nothing to add: no change, no crash.
    auto plain = MenuItem::create(nullptr);
    GlobalVar::addChildNodeToButton(icon.get(), plain.get(), false, 0, 0);
    // The cast gives the null pointer a type; a bare nullptr would not say which kind of
    // decoration is meant.
    GlobalVar::addChildNodeToButton(static_cast<Sprite*>(nullptr), button.get(), false, 0, 0);
    EXPECT_EQ(plain->getChildrenCount(), 0u);
}

TEST_F(TarvoResTest, ParticlesTakeTheRegionTheirPictureCoversInTheTexture) {
    writeSamplePack("Sample");
    TarvoRes::loadTexturePack("Sample");
    auto particles = ParticleExplosion::create();
    // Remembered so that the calls that must do nothing can be checked by comparing pointers.
    Texture2D* before = particles->getTexture();
    TarvoRes::setParticleTexture(particles, 4, "rotated.png");  // not a kind that takes pictures
    EXPECT_EQ(particles->getTexture(), before);
    TarvoRes::setParticleTexture(particles, 0, "SceneResult/Nothing.png");
    EXPECT_EQ(particles->getTexture(), before);
    // One warning in total: the missing picture gave it, and the kind that takes no picture stayed
    // silent.
    EXPECT_EQ(warnings().size(), 1u);

    TarvoRes::setParticleTexture(particles, 3, "rotated.png");
    SpriteFrame* frame = SpriteFrameCache::instance().getSpriteFrameByName("rotated.png");
    EXPECT_EQ(particles->getTexture(), frame->getTexture());
    // The picture is 20 by 10 upright but packed on its side, so the region is 10 wide and 20
    // high. Particles get that raw region and do not turn it back.
    EXPECT_EQ(particles->getTextureRect(), (Rect{32, 0, 10, 20}));  // as packed: turned

    writeSolidPng(asset("gfx/star.png"), 6, 6, {0, 0, 0, 255});
    TarvoRes::mode = TarvoRes::kModeFiles;
    // In the files mode the name is looked up under gfx/, so the particles get a texture of their
    // own instead of a region in a pack.
    TarvoRes::setParticleTexture(particles, 1, "star.png");
    EXPECT_EQ(particles->getTexture()->getContentSize(), (Size{6, 6}));
}

TEST_F(TarvoResTest, TheGeneratedPacksLoadAsTheSplashLoadsThem) {
    // Leaves the fixture's own assets for the tree the build writes, so the real packs are read
    // from here on.
    FileUtils::setAssetRoot(driver::builtAssetRoot());
    ASSERT_TRUE(FileUtils::fileExists("tpack/SceneSplash.plist")) << "the build writes the asset tree";
    auto& cache = SpriteFrameCache::instance();
    // Also drops the ButtonBack1.png frame from the set-up; without this, the later check for that
    // name would pass whatever the packs held.
    cache.reset();
    TarvoRes::loadTexturePack("SceneSplash");
    for (int i = 0; i <= 6; ++i) TarvoRes::loadTexturePack("TovikaSayur-" + std::to_string(i));
    TarvoRes::unloadTexturePack("SceneSplash");
    // The message part is evaluated only when the check fails, so front() is never called on an
    // empty list.
    EXPECT_TRUE(warnings().empty()) << warnings().front();
    const auto& log = cache.packLog();
    // One splash pack, seven numbered ones from 0 to 6, and one unload: 1 + 7 + 1 = 9.
    ASSERT_EQ(log.size(), 9u);
    // The first eight entries are the loads in call order; the unload is the ninth and is checked
    // by itself.
    for (size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(log[i].kind, SpriteFrameCache::PackEvent::Kind::Loaded) << log[i].plist;
        EXPECT_GT(log[i].frames, 0u) << log[i].plist;
    }
    EXPECT_EQ(log[8].plist, "tpack/SceneSplash.plist");
    EXPECT_FALSE(cache.hasFrame("SceneSplash/LoadingBar.png"));
    // The splash pack is gone by now, so this frame comes from one of the numbered packs.
    EXPECT_TRUE(cache.hasFrame("ButtonBack1.png"));
    auto menuBackground = TarvoRes::createSprite("SceneMenu/BGSceneMenu.jpg");
    EXPECT_FALSE(menuBackground->isPlaceholder());
    EXPECT_GT(menuBackground->getContentSize().width, 0);
}

}  // namespace
