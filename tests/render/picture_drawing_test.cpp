// Pictures on screen: sprite frames upright, trimmed and packed turned, the
// share a progress bar shows, label glyphs and letters, particles with
// additive blending, and skeletons at their setup pose.

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/files/file_utils.h"
#include "platform/label/label.h"
#include "platform/actions/vocabulary.h"
#include "platform/particles/particle_system.h"
#include "platform/render/png_writer.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/sprite/progress_timer.h"
#include "platform/sprite/sprite.h"
#include "platform/texture/texture_cache.h"
#include "render_fixture.h"

namespace {

// Exact colours are expected of the samples, so these four use only channel values of 0 and 255,
// and any two of them differ by a full channel.
constexpr Pixel kRedPx{255, 0, 0}, kBluePx{0, 0, 255}, kGreenPx{0, 255, 0}, kWhitePx{255, 255, 255};

// A 20 x 10 picture in four quadrants: red top left, blue top right, green
// bottom left, white bottom right.
Pixel quadrant(int x, int yFromTop) {
    // Rows count down from the top, as in the texture data: (12, 3) is in the upper five rows and
    // right of column 9, so blue; (12, 7) is white.
    if (yFromTop < 5) return x < 10 ? kRedPx : kBluePx;
    return x < 10 ? kGreenPx : kWhitePx;
}

// Writes one opaque pixel into a row-major buffer of four bytes a pixel. With a width of 32, (4,
// 2) starts at byte (2 * 32 + 4) * 4 = 272. The caller keeps x and y inside the buffer.
void put(std::vector<uint8_t>& rgba, int width, int x, int y, Pixel p) {
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
    rgba[i] = static_cast<uint8_t>(p.r);
    rgba[i + 1] = static_cast<uint8_t>(p.g);
    rgba[i + 2] = static_cast<uint8_t>(p.b);
    rgba[i + 3] = 255;
}

// The picture at (4, 2) of a 32 x 32 texture, upright or turned a quarter clockwise.
eng::Ptr<eng::Texture2D> quadrantTexture(bool turned) {
    // All zero is transparent black, so a frame that samples beside the picture loses its expected
    // colours at the edge instead of repeating them.
    std::vector<uint8_t> rgba(32 * 32 * 4, 0);
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 20; ++x) {
            if (turned) {
                // A quarter turn clockwise makes rows into columns: the top left pixel (0, 0)
                // lands at (13, 2), the top right one (19, 0) at (13, 21), and the bottom left one
                // (0, 9) at (4, 2). The picture then takes 10 x 20 pixels of the texture.
                put(rgba, 32, 4 + (9 - y), 2 + x, quadrant(x, y));
            } else {
                put(rgba, 32, 4 + x, 2 + y, quadrant(x, y));
            }
        }
    }
    return eng::Texture2D::createWithPixels(32, 32, std::move(rgba), turned ? "turned" : "upright");
}

class PictureTest : public RenderTest {
protected:
    // A sprite of the frame scaled 4 times, its lower-left corner at (20, 20).
    eng::Ptr<eng::Sprite> bigSprite(eng::SpriteFrame* frame) {
        // With the anchor at zero the scale grows the sprite up and to the right only, so a 20 x
        // 10 frame covers x 20 to 100 and y 20 to 60. The scene holds the sprite too, so a test
        // may ignore the returned pointer.
        auto sprite = eng::Sprite::createWithSpriteFrame(frame);
        sprite->setAnchorPoint({0, 0});
        sprite->setScale(4.0f);
        sprite->setPosition(20, 20);
        scene->addChild(sprite);
        return sprite;
    }

    // The four quadrants of a picture drawn 80 x 40 at (20, 20).
    void expectQuadrantsAt(int x0, int y0) {
        // Each quadrant is 40 x 20 pixels on screen. The samples stay 10 pixels away from every
        // border, where neighbouring colours cannot blend in, so exact equality holds.
        EXPECT_EQ(at(x0 + 10, y0 + 30), kRedPx) << "top left";
        EXPECT_EQ(at(x0 + 70, y0 + 30), kBluePx) << "top right";
        EXPECT_EQ(at(x0 + 10, y0 + 10), kGreenPx) << "bottom left";
        EXPECT_EQ(at(x0 + 70, y0 + 10), kWhitePx) << "bottom right";
    }
};

TEST_F(PictureTest, APictureGoesToTheGpuWhenItLoadsAndKeepsNoCopyOfItsPixels) {
    const eng::Ptr<eng::Texture2D> picture = quadrantTexture(false);
    // The process id keeps test processes that run at the same time from sharing one file.
    const std::string file = (std::filesystem::temp_directory_path() /
                              ("tovika-upload-" + std::to_string(::getpid()) + ".png")).string();
    ASSERT_TRUE(eng::writePngRgba(file, 32, 32, picture->getPixels()).ok());
    const eng::TextureCache::Result loaded = eng::TextureCache::instance().load(file);
    std::filesystem::remove(file);
    ASSERT_NE(loaded.texture, nullptr) << loaded.error;
    const eng::Texture2D* texture = loaded.texture.get();
    // Loaded outside a frame, the picture is up before anything is drawn. hasPixels stays true
    // with getPixels empty, so it counts the GPU copy as well; with that copy out of reach below,
    // it turns false.
    EXPECT_TRUE(texture->isOnGpu());
    EXPECT_TRUE(texture->getPixels().empty());
    EXPECT_TRUE(texture->hasPixels());
    const auto frame = eng::SpriteFrame::create(loaded.texture, {4, 2, 20, 10}, false, {}, {20, 10}, "quadrants");
    bigSprite(frame);
    draw();
    expectQuadrantsAt(20, 20);

    // Another renderer takes over: the first one's GPU copies are not its own.
    {
        // The block ends the second renderer's life before the fixture's TearDown detaches the
        // first.
        eng::Renderer other;
        ASSERT_TRUE(other.init().ok());
        EXPECT_FALSE(texture->isOnGpu());
        EXPECT_FALSE(texture->hasPixels());
    }
}

// A 1024 x 1024 picture (4 MB), loaded by an action in a frame: it goes up
// a band at a time over two frames, unless it is drawn first.
TEST_F(PictureTest, APictureLoadedInAFrameGoesUpOverFramesAndIsWholeWhenDrawn) {
    constexpr int kSide = 1024;
    std::vector<uint8_t> rgba(static_cast<size_t>(kSide) * kSide * 4, 255);
    // Rows run top first, so the first half of the bytes is the upper 512 rows. Steps of four keep
    // i on the red byte, and clearing the two after it turns white into red with alpha untouched.
    for (size_t i = 0; i < rgba.size() / 2; i += 4) rgba[i + 1] = rgba[i + 2] = 0;  // red top half, white bottom
    const std::string file = (std::filesystem::temp_directory_path() /
                              ("tovika-bands-" + std::to_string(::getpid()) + ".png")).string();
    ASSERT_TRUE(eng::writePngRgba(file, kSide, kSide, rgba).ok());
    enum class Drawn { Later, InTheLoadingFrame };
    for (Drawn drawn : {Drawn::Later, Drawn::InTheLoadingFrame}) {
        SCOPED_TRACE(drawn == Drawn::Later ? "drawn later" : "drawn at once");
        // The cache is emptied so that the second round loads the file again and does not meet the
        // texture the first round has already put up.
        eng::TextureCache::instance().reset();
        eng::Ptr<eng::Texture2D> texture;
        auto loader = eng::Node::create();
        scene->addChild(loader);
        // The load has to happen inside a frame, since one made directly from the test goes up at
        // once. The action captures locals by reference, so it must run before this round ends,
        // which the assertion on texture confirms.
        loader->runAction(eng::act::call([&] {
            texture = eng::TextureCache::instance().load(file).texture;
            if (drawn == Drawn::InTheLoadingFrame) {
                auto sprite = eng::Sprite::createWithSpriteFrame(eng::SpriteFrame::createWholeTexture(texture, "big"));
                sprite->setAnchorPoint({0, 0});
                // The picture becomes 100 x 100 pixels in the lower left corner, red from y 50 up
                // and white below, which places the samples at (50, 75) and (50, 25).
                sprite->setScale(100.0f / kSide);
                scene->addChild(sprite);
            }
        }));
        // The loop stops right after the frame in which the action ran. One more frame would
        // finish the upload and hide the half-done state checked next; the limit of three makes a
        // missing action fail rather than hang.
        auto& d = eng::Director::instance();
        // The frame that loads it puts up a band or, when it draws it, all of it.
        for (int frame = 0; frame < 3 && !texture; ++frame) d.mainLoop();
        ASSERT_NE(texture, nullptr);
        if (drawn == Drawn::Later) {
            EXPECT_FALSE(texture->isOnGpu());
            EXPECT_FALSE(texture->getPixels().empty()) << "kept until all of it is up";
            d.mainLoop();
        } else {
            // The frame is read back without draw(), which would render another one. Only this way
            // do the samples show that the loading frame itself had the whole picture.
            int w = 0, h = 0;
            pixels = renderer.readPixels(&w, &h);
            EXPECT_EQ(at(50, 75), kRedPx);
            EXPECT_EQ(at(50, 25), kWhitePx);
        }
        EXPECT_TRUE(texture->isOnGpu());
        EXPECT_TRUE(texture->getPixels().empty());
        scene->removeAllChildren();
    }
    std::filesystem::remove(file);
}

TEST_F(PictureTest, FramesDrawUprightWhetherPackedUprightOrTurned) {
    for (bool turned : {false, true}) {
        SCOPED_TRACE(turned ? "turned" : "upright");
        scene->removeAllChildren();
        // The rectangle is the same in both rounds: its size is that of the upright picture, 20 x
        // 10, even where the texture holds it as 10 x 20. The turned flag alone tells the two
        // apart.
        auto frame = eng::SpriteFrame::create(quadrantTexture(turned), {4, 2, 20, 10}, turned, {0, 0}, {20, 10}, "q");
        bigSprite(frame);
        draw();
        expectQuadrantsAt(20, 20);
        EXPECT_EQ(at(105, 50), (Pixel{0, 0, 0})) << "nothing beyond the picture";
    }
}

TEST_F(PictureTest, SpritesOfOneTextureBatchIntoOneDrawCall) {
    auto texture = quadrantTexture(false);
    auto frame = eng::SpriteFrame::create(texture, {4, 2, 20, 10}, false, {0, 0}, {20, 10}, "q");
    auto other = eng::SpriteFrame::create(quadrantTexture(true), {4, 2, 20, 10}, true, {0, 0}, {20, 10}, "t");
    // The sprites overlap, being 4 points apart and 20 wide, so their order matters and batching
    // must keep it.
    for (int i = 0; i < 50; ++i) {
        auto sprite = eng::Sprite::createWithSpriteFrame(frame);
        sprite->setPosition(static_cast<float>(i * 4), 50);
        scene->addChild(sprite);
    }
    draw();
    EXPECT_EQ(renderer.stats().quads, 50u);
    EXPECT_EQ(renderer.stats().drawCalls, 1u);
    // A sprite of another texture in between splits the run in two more calls.
    auto between = eng::Sprite::createWithSpriteFrame(other);
    scene->addChild(between);
    between->setLocalZOrder(0);  // a fresh arrival: drawn after the fifty
    // Back to the first texture: the runs are fifty quads, one, and one, which makes three calls.
    // The last sprite cannot join the fifty without passing under the one between. The count
    // covers one frame, not both draws together.
    auto last = eng::Sprite::createWithSpriteFrame(frame);
    scene->addChild(last);
    draw();
    EXPECT_EQ(renderer.stats().drawCalls, 3u);
}

TEST_F(PictureTest, ATrimmedFrameDrawsAtItsOffsetInsideItsSourceSize) {
    // Source 40 x 20 points; the 20 x 10 picture sits 5 right and 2 up of centre.
    auto frame = eng::SpriteFrame::create(quadrantTexture(false), {4, 2, 20, 10}, false, {5, 2}, {40, 20}, "trim");
    auto sprite = bigSprite(frame);
    // The sprite measures as its untrimmed source, so anchor and layout do not depend on how much
    // was trimmed.
    EXPECT_EQ(sprite->getContentSize(), (eng::Size{40, 20}));
    draw();
    // Trimmed rect in the sprite: x (40 - 20) / 2 + 5 = 15, y (20 - 10) / 2 + 2 = 7; times 4, plus 20.
    expectQuadrantsAt(20 + 60, 20 + 28);
    // The sample is (30 - 20) / 4 = 2.5 points into the sprite both ways, left of 15 and below 7.
    EXPECT_EQ(at(30, 30), (Pixel{0, 0, 0})) << "the trimmed-away margin is empty";
}

TEST_F(PictureTest, TintAndOpacityApplyToTheSprite) {
    auto frame = eng::SpriteFrame::create(quadrantTexture(false), {4, 2, 20, 10}, false, {0, 0}, {20, 10}, "q");
    auto sprite = bigSprite(frame);
    sprite->setColor({255, 0, 0});
    draw();
    // The tint multiplies each channel. This point is in the white quadrant, where only red
    // survives; the next is in the blue one, where red is 0 and nothing is left.
    EXPECT_EQ(at(80, 30), (Pixel{255, 0, 0})) << "white tinted red";
    EXPECT_EQ(at(80, 50), (Pixel{0, 0, 0})) << "blue tinted red is black";
    // The tint goes back to white so that the opacity alone accounts for the black that follows.
    sprite->setColor({255, 255, 255});
    sprite->setOpacity(0);
    draw();
    EXPECT_EQ(at(30, 50), (Pixel{0, 0, 0}));
}

TEST_F(PictureTest, ProgressBarShowsItsShareFromTheLeftEdge) {
    auto frame = eng::SpriteFrame::create(quadrantTexture(false), {4, 2, 20, 10}, false, {0, 0}, {20, 10}, "q");
    auto bar = eng::ProgressTimer::create(eng::Sprite::createWithSpriteFrame(frame));
    bar->setType(eng::ProgressTimer::Type::Bar);
    // Midpoint x 0 with a change rate of 1 along x and 0 along y pins the left edge and keeps the
    // full height. A quarter of 20 points times 4 is 20 pixels, so the bar shows from x 20 to 40.
    bar->setMidpoint({0, 0});
    bar->setBarChangeRate({1, 0});
    bar->setPercentage(25);
    bar->setAnchorPoint({0, 0});
    bar->setScale(4.0f);
    bar->setPosition(20, 20);
    scene->addChild(bar);
    draw();
    EXPECT_EQ(at(25, 50), kRedPx);
    EXPECT_EQ(at(25, 25), kGreenPx);
    EXPECT_EQ(at(50, 50), (Pixel{0, 0, 0})) << "past a quarter nothing shows";
    bar->setPercentage(100);
    draw();
    expectQuadrantsAt(20, 20);
}

TEST_F(PictureTest, ParticlesDrawAroundTheEmitterAndAddUpWhenAdditive) {
    eng::ParticleParams params;
    // At 1000 a second, a step of 1/60 s is due about 16 particles, so the total of 2 is the limit
    // that counts. The long life and equal start and end values keep both from fading or shrinking
    // before the draw.
    params.emissionRate = 1000;
    params.totalParticles = 2;
    params.life = 10;
    params.startSize = params.endSize = 20;
    params.startColor = params.endColor = {0.4f, 0.0f, 0.0f, 1.0f};
    params.blend = eng::ParticleBlend::Additive;
    auto system = eng::ParticleSystem::create(params);
    // Flat white, so the sum is plain to see (the default texture is a soft dot).
    system->setTexture(eng::Texture2D::createWithPixels(2, 2, std::vector<uint8_t>(16, 255), "white"));
    system->setPosition(100, 50);
    scene->addChild(system);
    for (int i = 0; i < 5 && system->getParticleCount() < 2; ++i) system->update(1.0f / 60.0f);
    ASSERT_EQ(system->getParticleCount(), 2);
    draw();
    // Two particles of 0.4 red on one spot, added: about 0.8.
    EXPECT_NEAR(at(100, 50).r, 204, 4);
    EXPECT_EQ(at(150, 50), (Pixel{0, 0, 0}));
}

TEST_F(PictureTest, LabelGlyphsDrawInTheTextColourAndLettersInTheirOwn) {
    // The font path is relative, so the asset root must be set before the label is created.
    eng::FileUtils::setAssetRoot(TOVIKA_BUILT_ASSETS);
    auto label = eng::Label::createWithTTF("II", "fonts/arialbd.ttf", 60);
    ASSERT_TRUE(label->hasFont());
    label->setTextColor({0, 255, 0, 255});
    label->setAnchorPoint({0, 0});
    label->setPosition(10, 10);
    scene->addChild(label);
    draw();
    auto countColour = [&](auto matches) {
        int n = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) n += matches(at(x, y)) ? 1 : 0;
        return n;
    };
    // Only nearly pure green counts, which leaves out the softened edge pixels of the glyphs.
    const int green = countColour([](Pixel p) { return p.g > 200 && p.r < 50; });
    EXPECT_GT(green, 200) << "two bold strokes of 60 points";

    eng::LabelLetter* second = label->getLetter(1);
    ASSERT_NE(second, nullptr);
    second->setColor({255, 0, 0});
    draw();
    const int red = countColour([](Pixel p) { return p.r > 200 && p.g < 50; });
    const int greenNow = countColour([](Pixel p) { return p.g > 200 && p.r < 50; });
    // The two letters are alike, so about half of the green should turn red. A quarter and three
    // quarters as limits leave room for edge pixels.
    EXPECT_GT(red, green / 4) << "the letter draws in its own colour";
    EXPECT_LT(greenNow, green * 3 / 4) << "the label stops drawing the letter itself";

    label->setOpacity(0);
    draw();
    EXPECT_EQ(countColour([](Pixel p) { return p.r > 20 || p.g > 20; }), 0) << "the label's opacity reaches every glyph";
}

TEST_F(PictureTest, SkeletonDrawsItsSetupPoseInsideItsBounds) {
    eng::FileUtils::setAssetRoot(TOVIKA_BUILT_ASSETS);
    auto skeleton = eng::SkeletonAnimation::createWithJsonFile("spine/Tomat.json", "spine/Tomat.atlas", 0.2f);
    ASSERT_TRUE(skeleton->isLoaded());
    skeleton->setPosition(100, 10);
    scene->addChild(skeleton);
    draw();
    const eng::Rect box = skeleton->getBoundingBox();
    ASSERT_FALSE(box.isEmpty());
    EXPECT_NE(at(static_cast<int>(box.midX()), static_cast<int>(box.midY())), (Pixel{0, 0, 0}));
    // This sample needs the box to end left of x 197, because at() reports a failure outside the
    // 200 pixel frame.
    EXPECT_EQ(at(static_cast<int>(box.maxX()) + 3, static_cast<int>(box.midY())), (Pixel{0, 0, 0}));
}

}  // namespace

namespace {

TEST_F(PictureTest, ASkeletonWithoutItsRegionsDrawsItsBoundsAsALabelledBox) {
    // The export's attachment names a region the atlas does not have.
    const std::filesystem::path root = std::filesystem::temp_directory_path() / "render-test-skeleton";
    std::filesystem::create_directories(root / "spine");
    // Overwriting lets the copy succeed when the folder is still there from an earlier run.
    std::filesystem::copy_file(std::string(TOVIKA_BUILT_ASSETS) + "/spine/Tomat.png", root / "spine/Tomat.png",
                               std::filesystem::copy_options::overwrite_existing);
    std::ifstream json(std::string(TOVIKA_BUILT_ASSETS) + "/spine/Tomat.json");
    std::stringstream text;
    text << json.rdbuf();
    std::ofstream(root / "spine/Box.json") << text.str();
    std::ofstream(root / "spine/Box.atlas") << "\nTomat.png\nsize: 380,380\nformat: RGBA8888\nfilter: Linear,Linear\n"
                                               "repeat: none\nSomethingElse\n  rotate: false\n  xy: 0, 0\n"
                                               "  size: 10, 10\n  orig: 10, 10\n  offset: 0, 0\n  index: -1\n";
    eng::FileUtils::setAssetRoot(root.string());
    auto skeleton = eng::SkeletonAnimation::createWithJsonFile("spine/Box.json", "spine/Box.atlas", 0.2f);
    ASSERT_TRUE(skeleton->isLoaded());
    // Loading succeeds although nothing can be posed, and this empty pose is the state in which
    // the box is drawn.
    ASSERT_TRUE(skeleton->setupPose().empty());
    skeleton->setPosition(100, 10);
    scene->addChild(skeleton);
    draw();
    const eng::Rect box = skeleton->getBoundingBox();  // 76 x 76 from (62, 10)
    EXPECT_EQ(at(static_cast<int>(box.minX()) + 1, static_cast<int>(box.midY())), (Pixel{255, 0, 255})) << "edge";
    int ink = 0;
    // The margin of 3 pixels keeps the border out of the count.
    for (int y = static_cast<int>(box.minY()) + 3; y < static_cast<int>(box.maxY()) - 3; ++y) {
        for (int x = static_cast<int>(box.minX()) + 3; x < static_cast<int>(box.maxX()) - 3; ++x) {
            const Pixel p = at(x, y);
            // Green tells the two apart: magenta has none, white has it in full.
            ink += (p.g > 150) ? 1 : 0;  // white name over the faint magenta fill
        }
    }
    EXPECT_GT(ink, 20) << "the box carries the skeleton's name";
    std::filesystem::remove_all(root);
}

}  // namespace

#include "platform/scene/clipping_node.h"

namespace {

// A 20 x 10 stencil picture: opaque left half, fully transparent right half.
eng::Ptr<eng::Sprite> halfTransparentStencil() {
    std::vector<uint8_t> rgba(20 * 10 * 4, 255);
    for (int y = 0; y < 10; ++y) {
        // Only the alpha byte changes and the colour stays white, so a difference between the
        // halves can come from alpha alone.
        for (int x = 10; x < 20; ++x) rgba[(static_cast<size_t>(y) * 20 + static_cast<size_t>(x)) * 4 + 3] = 0;
    }
    auto texture = eng::Texture2D::createWithPixels(20, 10, std::move(rgba), "stencil");
    auto sprite = eng::Sprite::createWithSpriteFrame(eng::SpriteFrame::createWholeTexture(texture, "stencil"));
    sprite->setAnchorPoint({0, 0});
    sprite->setScale(5.0f);  // 100 x 50 at the clipping node's origin
    return sprite;
}

TEST_F(PictureTest, ClippingNodesMaskBySenseAndAlphaThreshold) {
    struct Case {
        bool inverted;
        float threshold;
        Pixel opaquePart, transparentPart, outside;
    };
    const Pixel red = kRedPx, none{0, 0, 0};
    // The samples are (25, 25) in the opaque half, (75, 25) in the transparent half and (150, 75)
    // beyond the 100 x 50 stencil. At 0.5 an alpha of 0 is dropped and 255 kept; at 1 both count.
    const Case cases[] = {
        {false, 1.0f, red, red, none},    // the whole stencil rectangle counts
        {false, 0.5f, red, none, none},   // only the opaque half
        {true, 1.0f, none, none, red},    // everything but the rectangle
        {true, 0.5f, none, red, red},     // everything but the opaque half
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.inverted ? "inverted" : "plain") + " threshold " + std::to_string(c.threshold));
        scene->removeAllChildren();
        auto clip = eng::ClippingNode::create(halfTransparentStencil());
        clip->setInverted(c.inverted);
        clip->setAlphaThreshold(c.threshold);
        scene->addChild(clip);
        // The red layer fills the whole frame, so black at a sample means that it was clipped
        // there.
        colourLayer({255, 0, 0, 255}, {0, 0, 200, 100}, clip);
        draw();
        EXPECT_EQ(at(25, 25), c.opaquePart);
        EXPECT_EQ(at(75, 25), c.transparentPart);
        EXPECT_EQ(at(150, 75), c.outside);
    }
}

}  // namespace
