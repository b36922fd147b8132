// The loading bar's shown share, and the clipping node's stencil rectangle
// (which never changes what a touch hits).

#include <gtest/gtest.h>

#include "platform/menu/menu.h"
#include "platform/menu/menu_item.h"
#include "platform/scene/clipping_node.h"
#include "platform/sprite/progress_timer.h"
#include "platform/sprite/sprite_frame_cache.h"
#include "sprite_fixture.h"

using namespace eng;

namespace {

using ProgressClippingTest = SpriteTest;

TEST_F(ProgressClippingTest, ABarFromTheLeftShowsThePercentageAtFullHeight) {
    SpriteFrameCache::instance().registerFrame("SceneSplash/LoadingBar.png", {400, 30});
    auto bar = ProgressTimer::create(Sprite::createWithSpriteFrameName("SceneSplash/LoadingBar.png"));
    bar->setType(ProgressTimer::Type::Bar);
    // The midpoint names the edge the bar grows from, here the left. The change rate lets the
    // width follow the percentage and leaves the height alone.
    bar->setMidpoint({0, 0});
    bar->setBarChangeRate({1, 0});
    EXPECT_EQ(bar->getContentSize(), (Size{400, 30}));
    struct Case {
        float set, stored;
        Rect shown;
    };
    const Case cases[] = {
        {0, 0, {0, 0, 0, 30}},
        {14.285714f * 3, 14.285714f * 3, {0, 0, 400 * 0.42857142f, 30}},
        {100, 100, {0, 0, 400, 30}},
        {-5, 0, {0, 0, 0, 30}},
        {150, 100, {0, 0, 400, 30}},
    };
    // Three steps of 14.285714 make 42.857142 per cent, about 171.43 of the 400 units. Values
    // outside 0 to 100 are clamped when stored, so the getter returns the clamped value and not
    // the one that was set.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        bar->setPercentage(c.set);
        EXPECT_FLOAT_EQ(bar->getPercentage(), c.stored);
        const Rect r = bar->getShownRect();
        EXPECT_FLOAT_EQ(r.origin.x, c.shown.origin.x);
        EXPECT_FLOAT_EQ(r.origin.y, c.shown.origin.y);
        EXPECT_NEAR(r.size.width, c.shown.size.width, 1e-3);
        EXPECT_FLOAT_EQ(r.size.height, c.shown.size.height);
    }
    // Other settings of the same rule: from the right, and from the middle outwards.
    bar->setPercentage(25);
    // A quarter of 400 is 100 units shown and 300 hidden. Midpoint 1 puts the whole hidden part on
    // the left, so the rectangle starts at 300; midpoint 0.5 puts half of it there, so it starts
    // at 150.
    bar->setMidpoint({1, 0});
    EXPECT_EQ(bar->getShownRect(), (Rect{300, 0, 100, 30}));
    bar->setMidpoint({0.5f, 0.5f});
    EXPECT_EQ(bar->getShownRect(), (Rect{150, 0, 100, 30}));
}

TEST_F(ProgressClippingTest, TheStencilRectangleIsDrawnWithTheClippingNodesTransform) {
    auto container = Layer::create();
    scene->addChild(container);
    auto stencil = LayerColor::create({0, 0, 0, 0}, 632, 441);
    stencil->setPosition(196, 171);
    auto clip = ClippingNode::create(stencil);
    container->addChild(clip);
    EXPECT_EQ(clip->getAlphaThreshold(), 1.0f);  // a transparent stencil still masks its whole rectangle
    EXPECT_FALSE(clip->isInverted());
    // The stencil was never added to the container. Its own position counts as lying inside the
    // clipping node, which still sits at the origin here.
    EXPECT_EQ(clip->getStencilRectIn(container), (Rect{196, 171, 632, 441}));

    clip->setPosition(600, 0);  // a list waiting off to the right
    // The node's offset adds to the stencil's: 600 + 196 = 796.
    EXPECT_EQ(clip->getStencilRectIn(container), (Rect{796, 171, 632, 441}));
    container->setPosition(-100, 0);
    // Moving the container doesn't change a rectangle measured in the container's own space.
    EXPECT_EQ(clip->getStencilRectIn(container), (Rect{796, 171, 632, 441}));
    // With no target node the container's offset counts as well: 796 - 100 = 696.
    EXPECT_EQ(clip->getStencilRectIn(nullptr), (Rect{696, 171, 632, 441}));
}

TEST_F(ProgressClippingTest, ClippingChangesNoHitTest) {
    auto stencil = LayerColor::create({0, 0, 0, 1}, 100, 100);
    auto clip = ClippingNode::create(stencil);
    scene->addChild(clip);
    auto menu = Menu::create();
    clip->addChild(menu);
    // The item's callback raises this, so it shows whether the touch got through although the
    // stencil covers only 100 x 100.
    int hits = 0;
    auto item = MenuItem::create([&hits](MenuItem*) { ++hits; });
    item->setContentSize({50, 50});
    item->setPosition(500, 500);  // far outside the stencil
    menu->addChild(item);
    // Both phases use touch id 0 and the same point, which makes them one tap. The count is read
    // after a frame has run.
    EventDispatcher::instance().queueTouch(EventDispatcher::TouchPhase::Began, 0, {500, 500});
    EventDispatcher::instance().queueTouch(EventDispatcher::TouchPhase::Ended, 0, {500, 500});
    frames(1);
    EXPECT_EQ(hits, 1);
}

TEST_F(ProgressClippingTest, AStencilOutsideTheTreeRunsWithTheClippingNode) {
    auto stencil = Node::create();
    auto clip = ClippingNode::create(stencil);
    // Making the clipping node doesn't start the stencil. It starts when the clipping node enters
    // the running scene and stops when that node leaves.
    EXPECT_FALSE(stencil->isRunning());
    scene->addChild(clip);
    EXPECT_TRUE(stencil->isRunning());
    clip->removeFromParent();
    EXPECT_FALSE(stencil->isRunning());
    // One drawn elsewhere in the tree keeps its own running state.
    auto inTree = Node::create();
    scene->addChild(inTree);
    auto spotlight = ClippingNode::create(inTree);
    scene->addChild(spotlight);
    spotlight->removeFromParent();
    // This stencil has a parent in the scene, so removing the clipping node must not stop it.
    // Otherwise a node still on screen would freeze.
    EXPECT_TRUE(inTree->isRunning());
}

}  // namespace
