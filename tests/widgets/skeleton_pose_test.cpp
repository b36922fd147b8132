// Skeleton poses worked out by hand: bone keys in both export layouts with
// linear, stepped and Bézier curves; inheritance modes; IK; weighted and
// deformed meshes; slot keys and draw order; and the tracks of a node.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "platform/skeleton/skeleton_animation.h"
#include "platform/skeleton/skeleton_pose.h"
#include "widget_fixture.h"

using namespace eng;

namespace {

SkeletonData parsed(const std::string& json) {
    std::string error;
    auto data = parseSkeletonJson(json, &error);
    EXPECT_TRUE(data) << error;
    return data ? *data : SkeletonData{};
}

SkeletonPose posed(const SkeletonData& data, const std::string& animation, float time) {
    SkeletonPose pose;
    pose.setToSetup(data);
    if (const AnimationData* a = data.findAnimation(animation)) pose.apply(data, *a, time);
    else ADD_FAILURE() << "no animation " << animation;
    pose.updateWorld(data);
    return pose;
}

// Where a bone's tip (its length along its x axis) lies.
Vec2 tip(const SkeletonData& data, const SkeletonPose& pose, int bone) {
    return pose.bones[static_cast<size_t>(bone)].apply({data.bones[static_cast<size_t>(bone)].length, 0});
}

::testing::AssertionResult near(Vec2 v, float x, float y) {
    if (std::abs(v.x - x) <= 1e-3f && std::abs(v.y - y) <= 1e-3f) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << v.x << ", " << v.y << ") instead of (" << x << ", " << y << ")";
}

// A two-bone arm: the upper arm 100 long from the origin, the forearm 50 long at its end.
std::string arm(const std::string& version, const std::string& animations) {
    return R"({"skeleton":{"spine":")" + version + R"(","width":10,"height":10},
      "bones":[{"name":"root"},{"name":"upper","parent":"root","length":100},
               {"name":"lower","parent":"upper","x":100,"length":50}],
      "animations":{)" + animations + "}}";
}

TEST(SkeletonPose, BoneKeysInBothLayoutsWithLinearSteppedAndBezierCurves) {
    // Every case turns the upper arm from 0 to 90 degrees over a second; at
    // half a second the curve says how far. The Bézier (0, 0) (1, 0) gives
    // x = 3u² - 2u³ = 0.5 at u = 0.5, so y = u³ = 1/8 of the way.
    struct Case {
        const char* what;
        std::string version;
        std::string firstKey;  // the key at time 0, curve included
        float degreesAtHalf;
    };
    const Case cases[] = {
        {"older, linear", "3.8.99", R"({"time":0,"angle":0})", 45},
        {"older, stepped", "3.8.99", R"({"time":0,"angle":0,"curve":"stepped"})", 0},
        {"older, Bézier list", "3.8.99", R"({"time":0,"angle":0,"curve":[0,0,1,0]})", 11.25f},
        {"older, Bézier numbers", "3.8.99", R"({"time":0,"angle":0,"curve":0,"c3":1,"c4":0})", 11.25f},
        {"newer, linear", "4.1.20", R"({"value":0})", 45},
        {"newer, stepped", "4.1.20", R"({"curve":"stepped"})", 0},
        {"newer, Bézier in time and value", "4.1.20", R"({"curve":[0,0,1,0]})", 11.25f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string angle = c.version[0] == '4' ? "value" : "angle";
        const SkeletonData data = parsed(arm(c.version, R"("lift":{"bones":{"upper":{"rotate":[)" + c.firstKey +
                                                            R"(,{"time":1,")" + angle + R"(":90}]}}})"));
        const float r = c.degreesAtHalf * std::numbers::pi_v<float> / 180.0f;
        const SkeletonPose half = posed(data, "lift", 0.5f);
        EXPECT_NEAR(half.bones[1].rotation, c.degreesAtHalf, 1e-3);
        EXPECT_TRUE(near(tip(data, half, 2), 150 * std::cos(r), 150 * std::sin(r)));
        EXPECT_TRUE(near(tip(data, posed(data, "lift", 1.0f), 2), 0, 150));
        EXPECT_TRUE(near(tip(data, posed(data, "lift", 3.0f), 2), 0, 150));  // after the last key it holds
    }

    // From 350 to 10 degrees: the older layout turns the short way (through 0),
    // the newer one as written (through 180).
    for (const std::string version : {"3.8.99", "4.1.20"}) {
        SCOPED_TRACE(version);
        const std::string angle = version[0] == '4' ? "value" : "angle";
        const SkeletonData data = parsed(arm(version, R"("turn":{"bones":{"upper":{"rotate":[{"time":0,")" + angle +
                                                          R"(":350},{"time":1,")" + angle + R"(":10}]}}})"));
        const float expectedX = version[0] == '4' ? -150.0f : 150.0f;
        EXPECT_TRUE(near(tip(data, posed(data, "turn", 0.5f), 2), expectedX, 0));
    }

    // Translate and scale: two values per key, each with its own curve in the
    // newer layout. x eases in as above: 10 / 8; y's control points (0, 20)
    // and (1, 20) give 20 (1 - (1 - u)³) = 17.5 at u = 0.5.
    const SkeletonData newer = parsed(arm("4.1.20", R"("move":{"bones":{"upper":{
        "translate":[{"curve":[0,0,1,0, 0,20,1,20]},{"time":1,"x":10,"y":20}],
        "scale":[{"x":1,"y":1},{"time":1,"x":2,"y":3}]}}})"));
    const SkeletonPose moved = posed(newer, "move", 0.5f);
    EXPECT_NEAR(moved.bones[1].x, 1.25f, 1e-3);
    EXPECT_NEAR(moved.bones[1].y, 17.5f, 1e-3);
    EXPECT_NEAR(moved.bones[1].a, 1.5f, 1e-4);
    EXPECT_NEAR(moved.bones[1].d, 2.0f, 1e-4);
}

TEST(SkeletonPose, EachInheritanceModeTakesItsShareOfTheParent) {
    // A parent 10 from the child's origin, turned or mirrored and scaled 2;
    // the child, unturned, reports its world axes (a, c) and (b, d).
    struct Case {
        const char* parent;
        const char* mode;
        const char* key;  // "transform" in the older layout, "inherit" in the newer
        Vec2 origin, xAxis, yAxis;
    };
    const char* turned = R"("rotation":90,"scaleX":2,"scaleY":2)";
    const char* mirrored = R"("scaleX":-2,"scaleY":2)";
    const Case cases[] = {
        {turned, "normal", "transform", {0, 20}, {0, 2}, {-2, 0}},
        {turned, "onlyTranslation", "transform", {0, 20}, {1, 0}, {0, 1}},
        {turned, "noRotationOrReflection", "inherit", {0, 20}, {2, 0}, {0, 2}},
        {turned, "noScale", "inherit", {0, 20}, {0, 1}, {-1, 0}},
        {turned, "noScaleOrReflection", "transform", {0, 20}, {0, 1}, {-1, 0}},
        {mirrored, "normal", "inherit", {-20, 0}, {-2, 0}, {0, 2}},
        {mirrored, "noRotationOrReflection", "inherit", {-20, 0}, {2, 0}, {0, 2}},
        {mirrored, "noScale", "inherit", {-20, 0}, {-1, 0}, {0, 1}},            // keeps the mirror
        {mirrored, "noScaleOrReflection", "inherit", {-20, 0}, {-1, 0}, {0, -1}},  // a half turn, not a mirror
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + (c.parent == turned ? " under a turned parent" : " under a mirrored parent"));
        const SkeletonData data = parsed(R"({"skeleton":{"width":1,"height":1},"bones":[{"name":"root"},
            {"name":"parent","parent":"root",)" + std::string(c.parent) + R"(},
            {"name":"child","parent":"parent","x":10,")" + c.key + R"(":")" + c.mode + R"("}]})");
        SkeletonPose pose;
        pose.setToSetup(data);
        pose.updateWorld(data);
        const BonePose& child = pose.bones[2];
        EXPECT_TRUE(near((Vec2{child.worldX, child.worldY}), c.origin.x, c.origin.y));
        EXPECT_TRUE(near((Vec2{child.a, child.c}), c.xAxis.x, c.xAxis.y));
        EXPECT_TRUE(near((Vec2{child.b, child.d}), c.yAxis.x, c.yAxis.y));
    }
}

// Upper and lower arm 100 long each; the target bone at (100, 100) unless a key moves it.
std::string ikArm(const std::string& constraint, const std::string& animations = "") {
    return R"({"skeleton":{"width":1,"height":1},
      "bones":[{"name":"root"},{"name":"upper","parent":"root","length":100},
               {"name":"lower","parent":"upper","x":100,"length":100},
               {"name":"target","parent":"root","x":100,"y":100}],
      "ik":[)" + constraint + R"(],"animations":{"none":{})" + animations + "}}";
}

TEST(SkeletonPose, IkConstraintsBendTheArmToItsTarget) {
    // Two bones: 100, 100 and the target √2 · 100 away make a right angle at the elbow.
    const SkeletonData bentUp = parsed(ikArm(R"({"name":"reach","bones":["upper","lower"],"target":"target"})"));
    SkeletonPose up = posed(bentUp, "none", 0);
    EXPECT_TRUE(near((Vec2{up.bones[2].worldX, up.bones[2].worldY}), 100, 0));  // the elbow
    EXPECT_TRUE(near(tip(bentUp, up, 2), 100, 100));

    const SkeletonData bentDown =
        parsed(ikArm(R"({"name":"reach","bones":["upper","lower"],"target":"target","bendPositive":false})"));
    SkeletonPose down = posed(bentDown, "none", 0);
    EXPECT_TRUE(near((Vec2{down.bones[2].worldX, down.bones[2].worldY}), 0, 100));
    EXPECT_TRUE(near(tip(bentDown, down, 2), 100, 100));

    // One bone points at the target; a mix key of 0.5 turns it halfway.
    const SkeletonData aim = parsed(ikArm(R"({"name":"aim","bones":["upper"],"target":"target"})",
                                          R"(,"half":{"ik":{"aim":[{"time":0,"mix":0.5}]}})"));
    EXPECT_NEAR(posed(aim, "none", 0).bones[1].rotation, 45, 1e-3);
    EXPECT_NEAR(posed(aim, "half", 0).bones[1].rotation, 22.5f, 1e-3);
}

// A mesh of three vertices over two bones 100 apart: the first on bone a,
// the second half on each, the third on bone b; and a plain mesh on bone a.
std::string meshes(const std::string& version, const std::string& animations) {
    return R"({"skeleton":{"spine":")" + version + R"(","width":1,"height":1},
      "bones":[{"name":"root"},{"name":"a","parent":"root"},{"name":"b","parent":"root","x":100}],
      "slots":[{"name":"skin","bone":"a","attachment":"skin"},{"name":"flat","bone":"a","attachment":"flat"}],
      "skins":[{"name":"default","attachments":{
        "skin":{"skin":{"type":"mesh","uvs":[0,0,1,0,1,1],"triangles":[0,1,2],
                        "vertices":[1,1,0,0,1, 2,1,50,0,0.5,2,-50,0,0.5, 1,2,0,50,1]}},
        "flat":{"flat":{"type":"mesh","uvs":[0,0,1,0,1,1],"triangles":[0,1,2],"vertices":[0,0,10,0,10,10]}}}}],
      "animations":{)" + animations + "}}";
}

TEST(SkeletonPose, WeightedAndPlainMeshesFollowTheirBonesAndDeformKeys) {
    const std::string moveB = R"("bones":{"b":{"translate":[{"time":0,"x":0,"y":20}]}})";
    struct Case {
        const char* what;
        std::string version;
        std::string deform;
    };
    const Case cases[] = {
        {"older layout", "3.8.99",
         R"("deform":{"default":{"skin":{"skin":[{"time":0,"vertices":[5,5]}]},
                                 "flat":{"flat":[{"time":0,"offset":2,"vertices":[1,2]}]}}})"},
        {"newer layout", "4.1.20",
         R"("attachments":{"default":{"skin":{"skin":{"deform":[{"vertices":[5,5]}]}},
                                      "flat":{"flat":{"deform":[{"offset":2,"vertices":[1,2]}]}}}})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const SkeletonData data = parsed(meshes(c.version, R"("move":{)" + moveB + "}," + R"("bend":{)" + moveB + "," +
                                                               c.deform + "}"));
        ASSERT_EQ(data.attachments.size(), 2u);
        ASSERT_TRUE(data.attachments[0].vertices.weighted());
        std::vector<PosedPiece> pieces;
        const std::vector<const AtlasRegion*> regions(2, nullptr);
        AtlasRegion region;
        region.width = region.height = region.originalWidth = region.originalHeight = 10;
        const std::vector<const AtlasRegion*> withRegions(2, &region);

        skeletonGeometry(data, withRegions, posed(data, "move", 0), 1.0f, pieces);
        ASSERT_EQ(pieces.size(), 2u);
        // (0, 0); half (50, 0) on a and half (100 - 50, 20) on b; (100, 50 + 20).
        EXPECT_TRUE(near(pieces[0].points[0], 0, 0));
        EXPECT_TRUE(near(pieces[0].points[1], 50, 10));
        EXPECT_TRUE(near(pieces[0].points[2], 100, 70));
        EXPECT_TRUE(near(pieces[1].points[1], 10, 0));

        skeletonGeometry(data, withRegions, posed(data, "bend", 0), 2.0f, pieces);
        EXPECT_TRUE(near(pieces[0].points[0], 10, 10)) << "the deform key moves the first influence, at data scale 2";
        EXPECT_TRUE(near(pieces[0].points[1], 100, 20));
        EXPECT_TRUE(near(pieces[1].points[1], 22, 4)) << "offset 2: the second vertex's x and y";
        EXPECT_TRUE(near(pieces[1].points[2], 20, 20));

        skeletonGeometry(data, regions, posed(data, "move", 0), 1.0f, pieces);
        EXPECT_TRUE(pieces.empty()) << "attachments whose region the atlas lacks are left out";
    }
}

TEST(SkeletonPose, SlotKeysSwitchAttachmentsColoursAndTheDrawOrder) {
    for (const std::string version : {"3.8.99", "4.1.20"}) {
        SCOPED_TRACE(version);
        const bool newer = version[0] == '4';
        const std::string colour = newer ? R"("rgba":[{"color":"ff000080"},{"time":1,"color":"0000ffff"}])"
                                         : R"("color":[{"time":0,"color":"ff000080"},{"time":1,"color":"0000ffff"}])";
        const SkeletonData data = parsed(R"({"skeleton":{"spine":")" + version + R"(","width":1,"height":1},
          "bones":[{"name":"root"}],
          "slots":[{"name":"back","bone":"root","attachment":"one"},{"name":"front","bone":"root"}],
          "skins":[{"name":"default","attachments":{"back":{"one":{"width":1,"height":1},"two":{"width":2,"height":2}}}}],
          "animations":{"show":{"slots":{"back":{"attachment":[{"time":0.5,"name":"two"},{"time":1,"name":null}],)" +
                                         colour + R"(}},
                                "drawOrder":[{"time":0.5,"offsets":[{"slot":"back","offset":1}]},{"time":1}]}}})");
        EXPECT_EQ(posed(data, "show", 0.25f).slots[0].attachment, data.findAttachment(0, "one"));
        EXPECT_EQ(posed(data, "show", 0.5f).slots[0].attachment, data.findAttachment(0, "two"));
        EXPECT_EQ(posed(data, "show", 1.0f).slots[0].attachment, -1);
        const SlotPose half = posed(data, "show", 0.5f).slots[0];
        EXPECT_NEAR(half.r, 0.5f, 1e-3);
        EXPECT_NEAR(half.b, 0.5f, 1e-3);
        EXPECT_NEAR(half.a, (128 / 255.0f + 1) / 2, 1e-3);
        EXPECT_EQ(posed(data, "show", 0.25f).drawOrder, (std::vector<int>{0, 1}));
        EXPECT_EQ(posed(data, "show", 0.75f).drawOrder, (std::vector<int>{1, 0}));
        EXPECT_EQ(posed(data, "show", 1.0f).drawOrder, (std::vector<int>{0, 1}));
    }
}

class SkeletonNodePose : public WidgetTest {};

TEST_F(SkeletonNodePose, TheNodeDrawsItsTracksPoseAndAQueuedEntryTakesOverWhereTheTracksSay) {
    writeAsset("spine/Arm.json", arm("3.8.99", R"("up":{"bones":{"upper":{"rotate":[{"time":0,"angle":0},{"time":1,"angle":90}]}}},
        "down":{"bones":{"upper":{"rotate":[{"time":0,"angle":0},{"time":1,"angle":-90}]}}})"));
    writeAsset("spine/Arm.atlas", "arm.png\nsize: 4,4\n");
    writeAsset("spine/arm.png", "page");
    auto node = SkeletonAnimation::createWithJsonFile("spine/Arm.json", "spine/Arm.atlas");
    scene->addChild(node);
    EXPECT_NEAR(node->currentBones().bones[1].rotation, 0, 1e-4) << "no track: the setup pose";
    node->setAnimation(0, "up", false);
    node->addAnimation(0, "down", false);
    frames(30);  // half a second at 60 frames a second
    EXPECT_NEAR(node->currentBones().bones[1].rotation, 90 * node->getCurrent(0)->getTrackTime(), 1e-3);
    frames(45);  // "up" ended a quarter second ago: "down" is that far in, without mixing
    ASSERT_EQ(node->getCurrent(0)->getAnimationName(), "down");
    EXPECT_NEAR(node->currentBones().bones[1].rotation, -90 * node->getCurrent(0)->getTrackTime(), 1e-3);
    node->setTimeScale(0);
    const float held = node->currentBones().bones[1].rotation;
    frames(10);
    EXPECT_EQ(node->currentBones().bones[1].rotation, held) << "a paused node holds its pose";
    node->clearTracks();
    EXPECT_EQ(node->currentBones().bones[1].rotation, 0) << "no track: the setup pose again";
}

}  // namespace
