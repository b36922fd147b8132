// Skeletons on screen from exports written here: regions packed turned on
// their page come out upright, premultiplied pages blend as premultiplied.

#include "platform/skeleton/skeleton_animation.h"
#include "render_fixture.h"
#include "skeleton_art.h"

namespace {

constexpr Pixel kRedPx{255, 0, 0}, kBluePx{0, 0, 255}, kGreenPx{0, 255, 0}, kWhitePx{255, 255, 255};

// A 20 x 10 picture in four quadrants: red top left, blue top right, green
// bottom left, white bottom right.
Pixel quadrant(int x, int yFromTop) {
    if (yFromTop < 5) return x < 10 ? kRedPx : kBluePx;
    return x < 10 ? kGreenPx : kWhitePx;
}

// A 32 x 32 page with the quadrant picture at (4, 2), turned `degrees` anticlockwise.
std::vector<uint8_t> quadrantPage(int degrees) {
    std::vector<uint8_t> rgba(32 * 32 * 4, 0);
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 20; ++x) {
            int px = x, py = y;  // in the picture's place on the page
            if (degrees == 90) px = y, py = 19 - x;   // the top edge runs down the left side
            if (degrees == 180) px = 19 - x, py = 9 - y;
            if (degrees == 270) px = 9 - y, py = x;   // the top edge runs up the right side
            const size_t i = (static_cast<size_t>(2 + py) * 32 + static_cast<size_t>(4 + px)) * 4;
            const Pixel p = quadrant(x, y);
            rgba[i] = static_cast<uint8_t>(p.r), rgba[i + 1] = static_cast<uint8_t>(p.g);
            rgba[i + 2] = static_cast<uint8_t>(p.b), rgba[i + 3] = 255;
        }
    }
    return rgba;
}

// One bone, one slot showing a 20 x 10 region attachment centred on the bone.
std::string onePictureSkeleton(const std::string& slotColour = "ffffffff", const std::string& animations = "") {
    return R"({"skeleton":{"spine":"3.8.99","x":-10,"y":-5,"width":20,"height":10},
        "bones":[{"name":"root"}],
        "slots":[{"name":"pic","bone":"root","attachment":"pic","color":")" + slotColour + R"("}],
        "skins":{"default":{"pic":{"pic":{"width":20,"height":10}}}},
        "animations":{)" + animations + "}}";
}

std::string pageHeader(const std::string& page, bool pma) {
    return "\n" + page + "\nsize: 32,32\nformat: RGBA8888\nfilter: Linear,Linear\nrepeat: none\n" +
           (pma ? "pma: true\n" : "");
}

class SkeletonDrawing : public RenderTest {
protected:
    // The skeleton at 4 times its size, so the picture covers (20, 30) to (100, 70).
    eng::Ptr<eng::SkeletonAnimation> show(const std::string& name) {
        auto skeleton = eng::SkeletonAnimation::createWithJsonFile("spine/" + name + ".json", "spine/" + name + ".atlas", 4.0f);
        EXPECT_TRUE(skeleton->isLoaded());
        skeleton->setPosition(60, 50);
        scene->addChild(skeleton);
        return skeleton;
    }
    SkeletonArt art;
};

TEST_F(SkeletonDrawing, RegionsPackedTurnedOnTheirPageDrawUpright) {
    struct Case {
        const char* rotate;
        int degrees;
        bool newerLayout;
    };
    const Case cases[] = {
        {"false", 0, false}, {"true", 90, false}, {"90", 90, true}, {"180", 180, true}, {"270", 270, true},
        {"true", 90, true},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("rotate: ") + c.rotate + (c.newerLayout ? ", bounds" : ", xy and size"));
        const std::string name = "turned" + std::to_string(n++);
        art.page(name + ".png", 32, 32, quadrantPage(c.degrees));
        const std::string region = c.newerLayout
                                       ? std::string("pic\n  bounds: 4, 2, 20, 10\n  rotate: ") + c.rotate + "\n"
                                       : std::string("pic\n  rotate: ") + c.rotate +
                                             "\n  xy: 4, 2\n  size: 20, 10\n  orig: 20, 10\n  offset: 0, 0\n  index: -1\n";
        art.skeleton(name, onePictureSkeleton(), pageHeader(name + ".png", false) + region);
        scene->removeAllChildren();
        show(name);
        draw();
        EXPECT_EQ(at(30, 60), kRedPx) << "top left";
        EXPECT_EQ(at(90, 60), kBluePx) << "top right";
        EXPECT_EQ(at(30, 40), kGreenPx) << "bottom left";
        EXPECT_EQ(at(90, 40), kWhitePx) << "bottom right";
    }
}

TEST_F(SkeletonDrawing, PremultipliedPagesBlendAsPremultipliedWithAPremultipliedTint) {
    // Half-covered red saved premultiplied: (128, 0, 0) at alpha 128, over white.
    std::vector<uint8_t> rgba(32 * 32 * 4);
    for (size_t i = 0; i < rgba.size(); i += 4) rgba[i] = 128, rgba[i + 1] = 0, rgba[i + 2] = 0, rgba[i + 3] = 128;
    struct Case {
        const char* what;
        const char* slotColour;
        bool pma;
        Pixel expected;
    };
    const Case cases[] = {
        // 128 + 255 (1 - 0.5) in red, 255 (1 - 0.5) in green and blue.
        {"premultiplied page", "ffffffff", true, {255, 127, 127}},
        // The tint's alpha 0.5 scales all four channels: 64 + 255 (1 - 0.25), 255 (1 - 0.25).
        {"premultiplied page, half-clear slot", "ffffff80", true, {255, 191, 191}},
        // A straight page of the same bytes: 128 * 0.5 + 255 * 0.5.
        {"straight page", "ffffffff", false, {191, 127, 127}},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string name = "soft" + std::to_string(n++);
        art.page(name + ".png", 32, 32, rgba);
        art.skeleton(name, onePictureSkeleton(c.slotColour),
                     pageHeader(name + ".png", c.pma) + "pic\n  bounds: 4, 2, 20, 10\n");
        scene->removeAllChildren();
        colourLayer({255, 255, 255, 255}, {0, 0, 200, 100}, scene.get());
        show(name);
        draw();
        EXPECT_THAT(at(60, 50), NearPixel(c.expected));
        EXPECT_EQ(at(150, 50), kWhitePx) << "beside the picture";
    }
}

TEST_F(SkeletonDrawing, MeshesDrawTheirTrianglesWithThePartOfThePictureTheirCoordinatesName) {
    // A four-vertex mesh over the whole 20 x 10 rectangle showing only the
    // picture's left half (u up to 0.5, v down): red above, green below.
    const std::string mesh = R"({"skeleton":{"spine":"3.8.99","x":-10,"y":-5,"width":20,"height":10},
        "bones":[{"name":"root"}],
        "slots":[{"name":"pic","bone":"root","attachment":"pic"}],
        "skins":{"default":{"pic":{"pic":{"type":"mesh","width":20,"height":10,
            "uvs":[0,1, 0.5,1, 0.5,0, 0,0],"vertices":[-10,-5, 10,-5, 10,5, -10,5],"triangles":[0,1,2, 0,2,3]}}}},
        "animations":{}})";
    int n = 0;
    for (int degrees : {0, 90}) {
        SCOPED_TRACE(degrees);
        const std::string name = "mesh" + std::to_string(n++);
        art.page(name + ".png", 32, 32, quadrantPage(degrees));
        art.skeleton(name, mesh, pageHeader(name + ".png", false) + "pic\n  bounds: 4, 2, 20, 10\n  rotate: " +
                                     std::to_string(degrees) + "\n");
        scene->removeAllChildren();
        show(name);
        draw();
        EXPECT_EQ(at(30, 60), kRedPx);
        EXPECT_EQ(at(90, 60), kRedPx);
        EXPECT_EQ(at(30, 40), kGreenPx);
        EXPECT_EQ(at(90, 40), kGreenPx);
        EXPECT_EQ(at(150, 50), (Pixel{0, 0, 0}));
    }
}

TEST_F(SkeletonDrawing, AClippingPolygonKeepsTheSlotsUpToItsEndInsideIt) {
    // An L: the whole lower half and the upper left quarter of the picture.
    const std::string clipped = R"({"skeleton":{"spine":"3.8.99","x":-10,"y":-5,"width":20,"height":10},
        "bones":[{"name":"root"}],
        "slots":[{"name":"clip","bone":"root","attachment":"clip"},{"name":"pic","bone":"root","attachment":"pic"},
                 {"name":"after","bone":"root","attachment":"pic"}],
        "skins":{"default":{"clip":{"clip":{"type":"clipping","end":"pic","vertexCount":6,
                                            "vertices":[-10,-5, 10,-5, 10,0, 0,0, 0,5, -10,5]}},
                            "pic":{"pic":{"width":20,"height":10}},
                            "after":{"pic":{"x":30,"width":20,"height":10}}}},
        "animations":{}})";
    art.page("clipped.png", 32, 32, quadrantPage(0));
    art.skeleton("clipped", clipped, pageHeader("clipped.png", false) + "pic\n  bounds: 4, 2, 20, 10\n");
    show("clipped");
    draw();
    EXPECT_EQ(at(30, 60), kRedPx) << "inside, top left";
    EXPECT_EQ(at(90, 60), (Pixel{0, 0, 0})) << "outside the L, top right";
    EXPECT_EQ(at(30, 40), kGreenPx) << "inside, bottom left";
    EXPECT_EQ(at(90, 40), kWhitePx) << "inside, bottom right";
    EXPECT_EQ(at(190, 60), kBluePx) << "a slot after the clip's end is not clipped";
}

TEST_F(SkeletonDrawing, TheDrawingFollowsThePoseOfTheTracks) {
    // The picture slides 10 to the right over a second: 5 (20 pixels at scale 4) at half a second.
    const std::string json = onePictureSkeleton(
        "ffffffff", R"("slide":{"bones":{"root":{"translate":[{"time":0,"x":0,"y":0},{"time":1,"x":10,"y":0}]}}})");
    art.page("slide.png", 32, 32, quadrantPage(0));
    art.skeleton("slide", json, pageHeader("slide.png", false) + "pic\n  bounds: 4, 2, 20, 10\n");
    auto skeleton = show("slide");
    skeleton->setAnimation(0, "slide", false);
    skeleton->update(0.5f);
    draw();
    EXPECT_EQ(at(30, 60), (Pixel{0, 0, 0})) << "where the picture stood";
    EXPECT_EQ(at(50, 60), kRedPx);
    EXPECT_EQ(at(110, 60), kBluePx);
    EXPECT_EQ(at(110, 40), kWhitePx);
    EXPECT_EQ(skeleton->getBoundingBox(), eng::Rect(20, 30, 80, 40)) << "hit tests keep the header bounds";
    const eng::Rect posed = skeleton->getPosedBounds();
    EXPECT_NEAR(posed.minX(), 40, 1e-3);
    EXPECT_NEAR(posed.size.width, 80, 1e-3);
}

}  // namespace
