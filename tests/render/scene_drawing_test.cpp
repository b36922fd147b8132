// What the renderer puts on screen: layers in draw order with their
// transform, colour and opacity, the fade of a scene change, letterboxing,
// clipping through the stencil, batching and screenshots.

#include <png.h>

#include <array>
#include <cstdio>
#include <filesystem>

#include "platform/scene/canvas.h"
#include "render_fixture.h"

namespace {

constexpr eng::Color4B kRed{255, 0, 0, 255};
constexpr eng::Color4B kBlue{0, 0, 255, 255};
constexpr eng::Color4B kGreen{0, 255, 0, 255};

TEST_F(RenderTest, LayersDrawInZOrderThenArrivalWithTheirPlaceAndOpacity) {
    colourLayer(kRed, {0, 0, 100, 100}, scene, 2);
    colourLayer(kBlue, {50, 0, 100, 100}, scene, 1);  // under red despite arriving later
    auto half = colourLayer({0, 255, 0, 255}, {120, 50, 60, 50}, scene, 3);
    half->setOpacity(128);
    auto hidden = colourLayer(kGreen, {0, 0, 40, 40}, scene, 9);
    hidden->setVisible(false);
    draw();
    EXPECT_EQ(at(10, 10), (Pixel{255, 0, 0}));
    EXPECT_EQ(at(75, 50), (Pixel{255, 0, 0})) << "the higher z draws on top";
    EXPECT_EQ(at(120, 20), (Pixel{0, 0, 255}));
    EXPECT_THAT(at(130, 75), NearPixel(Pixel{0, 128, 127})) << "half opacity over the blue layer";
    EXPECT_THAT(at(170, 75), NearPixel(Pixel{0, 128, 0})) << "half opacity over nothing";
    EXPECT_EQ(at(175, 20), (Pixel{0, 0, 0})) << "nothing drawn there";
}

TEST_F(RenderTest, ChildrenFollowTheParentsTransformAndNegativeZGoesUnderTheParent) {
    auto parent = colourLayer(kBlue, {100, 0, 50, 50}, scene);
    parent->setScale(2.0f);  // a layer scales about its lower-left corner here
    parent->setIgnoreAnchorPointForPosition(false);
    parent->setAnchorPoint({0, 0});
    colourLayer(kRed, {0, 0, 10, 10}, parent, -1);   // hidden under the parent's own colour
    colourLayer(kGreen, {25, 25, 10, 10}, parent, 1);  // at (150, 50) after the parent's scale
    draw();
    EXPECT_EQ(at(105, 5), (Pixel{0, 0, 255}));
    EXPECT_EQ(at(155, 55), (Pixel{0, 255, 0}));
    EXPECT_EQ(at(190, 90), (Pixel{0, 0, 255})) << "the scaled parent reaches 200 x 100";
}

TEST_F(RenderTest, GradientRunsFromStartToEndAlongItsVector) {
    auto gradient = eng::LayerGradient::create(kRed, kBlue);  // default vector: start at the top
    scene->addChild(gradient);
    draw();
    EXPECT_GT(at(100, 98).r, 240);
    EXPECT_GT(at(100, 1).b, 240);
    const Pixel middle = at(100, 50);
    EXPECT_NEAR(middle.r, 128, 6);
    EXPECT_NEAR(middle.b, 128, 6);

    gradient->setVector({1, 0});
    draw();
    EXPECT_GT(at(1, 50).r, 240);
    EXPECT_GT(at(198, 50).b, 240);
}

TEST_F(RenderTest, FadeDarkensTheOutgoingSceneThenRaisesTheIncomingOne) {
    colourLayer({200, 200, 200, 255}, {0, 0, 200, 100}, scene);
    auto next = eng::Scene::create();
    colourLayer({0, 200, 0, 255}, {0, 0, 200, 100}, next);
    auto& d = eng::Director::instance();
    d.replaceScene(next, 1.0f);
    struct Stage {
        int frames;  // frames run so far
        Pixel expected;
    };
    // 60 frames a second over a 1 s fade: a quarter in, half dark; three quarters in, the new scene half up.
    const Stage stages[] = {{15, {100, 100, 100}}, {45, {0, 100, 0}}};
    int ran = 0;
    for (const Stage& stage : stages) {
        for (; ran < stage.frames; ++ran) d.mainLoop();
        draw();
        EXPECT_THAT(at(100, 50), NearPixel(stage.expected)) << "after " << stage.frames << " frames";
    }
    for (; ran < 70; ++ran) d.mainLoop();
    draw();
    EXPECT_EQ(at(100, 50), (Pixel{0, 200, 0}));
}

TEST_F(RenderTest, AnOverlayDrawsOverTheSceneAndItsFadeAndBelongsToNoScene) {
    colourLayer({200, 200, 200, 255}, {0, 0, 200, 100}, scene);
    auto overlay = eng::LayerColor::create({0, 0, 250, 255}, 20, 10);
    overlay->setPosition(10, 80);
    renderer.setOverlay(overlay.get());
    auto& d = eng::Director::instance();
    d.replaceScene(eng::Scene::create(), 1.0f);
    for (int frame = 0; frame < 15; ++frame) d.mainLoop();  // half dark
    draw();
    EXPECT_EQ(at(15, 85), (Pixel{0, 0, 250}));
    EXPECT_THAT(at(100, 50), NearPixel(Pixel{100, 100, 100}));
    EXPECT_EQ(overlay->getParent(), nullptr);
    renderer.setOverlay(nullptr);
    draw();
    EXPECT_THAT(at(15, 85), NearPixel(Pixel{100, 100, 100}));
}

TEST_F(RenderTest, ShowAllLetterboxesTheDesignArea) {
    // A 100 x 100 design in a 200 x 100 frame: 50-pixel black borders left and right.
    useView({kWidth, kHeight}, {100, 100}, eng::ResolutionPolicy::ShowAll);
    colourLayer(kRed, {0, 0, 100, 100}, scene);
    draw();
    EXPECT_EQ(at(20, 50), (Pixel{0, 0, 0}));
    EXPECT_EQ(at(60, 50), (Pixel{255, 0, 0}));
    EXPECT_EQ(at(140, 50), (Pixel{255, 0, 0}));
    EXPECT_EQ(at(180, 50), (Pixel{0, 0, 0}));
}

// A colour layer with a kind of its own for the dumps.
class NamedLayer : public eng::LayerColor {
public:
    NamedLayer() : eng::LayerColor(kRed, {50, 50}) {}
    const char* kind() const override { return "NamedLayer"; }
};

TEST_F(RenderTest, ASubclassDrawsAsItsBaseWhateverItsKind) {
    scene->addChild(eng::make<NamedLayer>());
    draw();
    EXPECT_EQ(at(25, 25), (Pixel{255, 0, 0}));
    EXPECT_EQ(at(75, 25), (Pixel{0, 0, 0}));
}

// A clipping node of the test's own, drawn through the canvas like any node.
class TestClip : public eng::Node {
public:
    void drawSubtree(eng::Canvas& canvas) const override {
        const eng::AffineTransform world = canvas.world();
        canvas.clip([&] { canvas.visit(*stencil, world); }, sense, 1.0f, [&] { canvas.drawNodeAndChildren(*this); });
    }
    eng::Ptr<eng::Node> stencil;
    eng::ClipSense sense = eng::ClipSense::Inside;
};

TEST_F(RenderTest, ClippingShowsContentOnlyInsideOrOutsideTheStencilAndNests) {
    auto outer = eng::make<TestClip>();
    outer->stencil = eng::LayerColor::create({0, 0, 0, 0}, 100, 100);  // fully transparent still masks
    scene->addChild(outer);
    colourLayer(kRed, {0, 0, 200, 100}, outer);
    auto inner = eng::make<TestClip>();
    inner->stencil = eng::LayerColor::create({255, 255, 255, 255}, 50, 50);
    inner->sense = eng::ClipSense::Outside;
    outer->addChild(inner, 1);
    colourLayer(kBlue, {0, 0, 200, 100}, inner);
    colourLayer(kGreen, {150, 0, 50, 100}, scene, 1);  // after the clip: unclipped again
    draw();
    EXPECT_EQ(at(20, 20), (Pixel{255, 0, 0})) << "blue is clipped out of the inner stencil";
    EXPECT_EQ(at(70, 70), (Pixel{0, 0, 255})) << "inside the outer, outside the inner";
    EXPECT_EQ(at(120, 50), (Pixel{0, 0, 0})) << "outside the outer stencil";
    EXPECT_EQ(at(175, 50), (Pixel{0, 255, 0}));
}

TEST_F(RenderTest, QuadsOfOneTextureShareOneDrawCall) {
    for (int i = 0; i < 100; ++i) colourLayer(kRed, {static_cast<float>(i), 0, 1, 1}, scene);
    draw();
    EXPECT_EQ(renderer.stats().quads, 100u);
    EXPECT_EQ(renderer.stats().drawCalls, 1u);
}

TEST_F(RenderTest, ScreenshotIsAnOpaquePngOfTheFrame) {
    colourLayer({10, 20, 30, 255}, {0, 0, 100, 100}, scene);
    colourLayer({200, 100, 50, 128}, {100, 0, 100, 100}, scene);
    const std::string path = (std::filesystem::temp_directory_path() / "render_test_shot.png").string();
    draw();
    const eng::Status written = renderer.screenshot(path);
    ASSERT_TRUE(written.ok()) << written.message();

    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_file(&image, path.c_str()));
    image.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> read(PNG_IMAGE_SIZE(image));
    ASSERT_TRUE(png_image_finish_read(&image, nullptr, read.data(), 0, nullptr));
    ASSERT_EQ(image.width, static_cast<unsigned>(kWidth));
    ASSERT_EQ(image.height, static_cast<unsigned>(kHeight));
    auto pngAt = [&](int x, int y) {
        const size_t i = (static_cast<size_t>(kHeight - 1 - y) * kWidth + static_cast<size_t>(x)) * 4;
        return std::array<int, 4>{read[i], read[i + 1], read[i + 2], read[i + 3]};
    };
    EXPECT_EQ(pngAt(50, 10), (std::array<int, 4>{10, 20, 30, 255})) << "top row first, like the screen";
    EXPECT_EQ(pngAt(150, 90)[3], 255) << "a half-transparent layer still gives an opaque picture";
    std::filesystem::remove(path);

    const eng::Status refused = renderer.screenshot("/nonexistent-folder/shot.png");
    EXPECT_FALSE(refused.ok());
    EXPECT_NE(refused.message().find("/nonexistent-folder/shot.png"), std::string::npos) << refused.message();
}

}  // namespace

namespace {

TEST_F(RenderTest, TurnsDrawClockwiseAndTurnsAboutXAndYShortenTheAxes) {
    // A 80 x 20 bar centred at (100, 50): red on its right half, blue on its left.
    auto bar = eng::Node::create();
    bar->setContentSize({80, 20});
    bar->setAnchorPoint({0.5f, 0.5f});
    bar->setPosition(100, 50);
    scene->addChild(bar);
    colourLayer(kBlue, {0, 0, 40, 20}, bar);
    colourLayer(kRed, {40, 0, 40, 20}, bar);

    bar->setRotation(90);  // clockwise: the right end goes down
    draw();
    EXPECT_EQ(at(100, 20), (Pixel{255, 0, 0}));
    EXPECT_EQ(at(100, 80), (Pixel{0, 0, 255}));
    EXPECT_EQ(at(130, 50), (Pixel{0, 0, 0}));

    bar->setRotation3D({0, 60, 0});  // about y: half as wide, seen edge-on at 90
    draw();
    EXPECT_EQ(at(118, 50), (Pixel{255, 0, 0}));
    EXPECT_EQ(at(125, 50), (Pixel{0, 0, 0})) << "the bar reaches only 20 points right of its centre";
    bar->setRotation3D({60, 0, 0});  // about x: half as tall
    draw();
    EXPECT_EQ(at(130, 54), (Pixel{255, 0, 0}));
    EXPECT_EQ(at(130, 56), (Pixel{0, 0, 0}));
}

}  // namespace
