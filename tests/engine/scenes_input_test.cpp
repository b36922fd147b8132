/*
 * Checks how touches and keys reach listeners, how the director changes scenes, and how nodes keep
 * their geometry, order and ownership. Input is only queued by a test and is delivered when a
 * frame runs, so the order is queue, step, then compare the recorded names. Scene changes are
 * counted in frames of 1/60 s, which makes a fade of 0.25 s last 15. The node tests at the end
 * need no running scene and use no fixture.
 */
#include <gtest/gtest.h>

#include <thread>
#include <type_traits>
#include <vector>

#include "engine_fixture.h"
#include "platform/actions/composite_actions.h"
#include "platform/actions/instant_actions.h"
#include "platform/actions/interval_actions.h"
#include "platform/input/event_dispatcher.h"

using namespace eng;

namespace {

class Input : public EngineTest {
protected:
    // A node of the given z with a listener that records its name and claims per `claims`.
    Node* listening(Node* parent, int z, const std::string& name, bool claims, TouchListener::Swallow swallow,
                    std::vector<std::string>& order) {
        auto node = Node::create();
        node->setName(name);
        parent->addChild(node, z);
        auto l = TouchListener::create();
        l->setSwallowTouches(swallow);
        // The caller's vector is captured by reference and must outlive the listener; name and
        // claim are copied because the lambda is called long after this function has returned.
        l->onTouchBegan = [&order, name, claims](Touch*, Event*) {
            order.push_back(name);
            return claims;
        };
        l->onTouchEnded = [&order, name](Touch*, Event*) { order.push_back(name + " ended"); };
        EventDispatcher::instance().addListenerWithSceneGraphPriority(l, node);
        // The parent keeps the node alive; this raw pointer is good only until the node is
        // removed.
        return node;
    }
    static void touch(EventDispatcher::TouchPhase phase, Vec2 p, int pointer = 0) {
        EventDispatcher::instance().queueTouch(phase, pointer, p);
    }
};

TEST_F(Input, ListenersAreAskedFrontToBackAndASwallowedClaimStops) {
    std::vector<std::string> order;
    // Front to back is the reverse of drawing: z 2, then z 1 with the later arrival first, then
    // the parent itself, then its child of z -1. The first node does not claim, so it is asked but
    // gets no end. The second claims and swallows, so nobody behind it is asked.
    Node* parent = listening(scene, 0, "parent", false, TouchListener::Swallow::Yes, order);
    listening(parent, -1, "below", false, TouchListener::Swallow::Yes, order);
    listening(parent, 2, "top", false, TouchListener::Swallow::No, order);
    listening(parent, 1, "middle", true, TouchListener::Swallow::No, order);
    listening(parent, 1, "middle later", true, TouchListener::Swallow::Yes, order);
    touch(EventDispatcher::TouchPhase::Began, {1, 1});
    touch(EventDispatcher::TouchPhase::Ended, {1, 1});
    frames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"top", "middle later", "middle later ended"}));

    order.clear();
    parent->getChildByName("middle later")->setLocalZOrder(-5);  // now drawn first, asked last
    touch(EventDispatcher::TouchPhase::Began, {1, 1});
    touch(EventDispatcher::TouchPhase::Ended, {1, 1});
    frames(1);
    // The claim of "middle" does not swallow, so the question travels on to the back, where
    // "middle later" claims too. Both claimers get the end of the touch, the others do not.
    EXPECT_EQ(order, (std::vector<std::string>{"top", "middle", "parent", "below", "middle later", "middle ended",
                                               "middle later ended"}));
}

TEST_F(Input, OnePointerAtATimeAndCancelArrivesAsEnded) {
    std::vector<std::string> order;
    listening(scene, 0, "a", true, TouchListener::Swallow::Yes, order);
    touch(EventDispatcher::TouchPhase::Began, {1, 1}, 0);
    // Pointer 0 is still down, so the whole touch of pointer 1 is ignored, its end included.
    // Without that rule the list would hold "a" twice.
    touch(EventDispatcher::TouchPhase::Began, {2, 2}, 1);
    touch(EventDispatcher::TouchPhase::Ended, {2, 2}, 1);
    touch(EventDispatcher::TouchPhase::Cancelled, {1, 1}, 0);
    frames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "a ended"}));
}

TEST_F(Input, NoInputReachesEitherSceneDuringAFade) {
    std::vector<std::string> order;
    listening(scene, 0, "old", true, TouchListener::Swallow::Yes, order);
    auto next = Scene::create();
    listening(next, 0, "new", true, TouchListener::Swallow::Yes, order);
    auto& d = Director::instance();
    d.replaceScene(next, 0.25f);
    touch(EventDispatcher::TouchPhase::Began, {1, 1});  // held through the fade: never delivered
    frames(15);
    EXPECT_EQ(d.getRunningScene(), next.get());
    // The end of a touch whose beginning was dropped is dropped too, although the fade is over by
    // now. Only a touch that begins afterwards reaches the new scene.
    touch(EventDispatcher::TouchPhase::Ended, {1, 1});
    frames(1);
    EXPECT_TRUE(order.empty());
    touch(EventDispatcher::TouchPhase::Began, {1, 1});
    touch(EventDispatcher::TouchPhase::Ended, {1, 1});
    frames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"new", "new ended"}));
}

TEST_F(Input, AListenerGoesWithItsNodeEvenInTheMiddleOfItsTouch) {
    std::vector<std::string> order;
    Node* node = listening(scene, 0, "gone", true, TouchListener::Swallow::Yes, order);
    // This owner keeps the listener alive past its node, so its state can still be read. The raw
    // node pointer must not be used after the removal below.
    const Ptr<EventListener> listener = node->getEventListeners().at(0);
    touch(EventDispatcher::TouchPhase::Began, {1, 1});
    frames(1);
    ASSERT_EQ(order, std::vector<std::string>{"gone"});
    node->removeFromParent();  // its last owner: the node and its listeners go
    EXPECT_FALSE(listener->isRegistered());
    touch(EventDispatcher::TouchPhase::Ended, {1, 1});
    frames(1);
    EXPECT_EQ(order, std::vector<std::string>{"gone"}) << "the claimed touch ends without it";

    auto kept = Node::create();
    auto moved = TouchListener::create();
    EventDispatcher::instance().addListenerWithSceneGraphPriority(moved, kept);
    // A listener that already has a node stays with it: this second call changes nothing, and the
    // scene's list stays empty.
    EventDispatcher::instance().addListenerWithSceneGraphPriority(moved, scene);  // one node at a time
    EXPECT_EQ(moved->getNode(), kept.get());
    EXPECT_TRUE(scene->getEventListeners().empty());
    EventDispatcher::instance().removeListener(moved);
    EXPECT_TRUE(kept->getEventListeners().empty());
    EXPECT_FALSE(moved->isRegistered());
}

TEST_F(Input, KeysReachEveryKeyboardListenerOfTheRunningScene) {
    std::vector<int> keys;
    auto l = KeyboardListener::create();
    l->onKeyPressed = [&](int code, Event*) { keys.push_back(code); };
    EventDispatcher::instance().addListenerWithSceneGraphPriority(l, scene);
    EventDispatcher::instance().queueKey(EventDispatcher::KeyPhase::Pressed, kKeyBack);
    frames(1);
    EXPECT_EQ(keys, std::vector<int>{6});
}

class SceneChanges : public EngineTest {};

TEST_F(SceneChanges, AFadeRunsTheIncomingSceneAtOnceAndReleasesTheOutgoingWhenItEnds) {
    auto& d = Director::instance();
    auto oldNode = Node::create();
    scene->addChild(oldNode);
    // 600 units in 10 s is one unit per frame, so a single frame of movement during the fade would
    // show in the position.
    oldNode->runAction(MoveBy::create(10, {600, 0}));
    frames(1);
    const float frozenAt = oldNode->getPositionX();

    auto next = Scene::create();
    auto newNode = Node::create();
    next->addChild(newNode);
    int newSteps = 0;
    newNode->runAction(RepeatForever::create(CallFunc::create([&] { ++newSteps; })));
    const uint64_t call = frame();
    d.replaceScene(next, 0.25f);
    EXPECT_TRUE(next->isRunning());
    frames(14);
    EXPECT_EQ(oldNode->getPositionX(), frozenAt);  // paused at once
    EXPECT_EQ(newSteps, 14);
    // Both scenes count as running during the fade, but the director names the outgoing one until
    // the 15th frame ends it.
    EXPECT_EQ(d.getRunningScene(), scene.get());
    frames(1);
    EXPECT_EQ(frame(), call + 15);
    EXPECT_EQ(d.getRunningScene(), next.get());
    EXPECT_FALSE(scene->isRunning());
    // The test still owns the old node, so its actions are gone because the scene was released,
    // not because the node was destroyed.
    EXPECT_EQ(oldNode->getNumberOfRunningActions(), 0u);
}

TEST_F(SceneChanges, ANewerRequestSupersedesAPendingOneAndANullSceneIsIgnored) {
    auto& d = Director::instance();
    auto first = Scene::create();
    auto second = Scene::create();
    d.replaceScene(first, 0.25f);
    frames(3);
    // Three frames into the first fade, the new request drops the first scene at once and starts a
    // full fade of its own: it takes another 15 frames, not the 12 that were left. The null
    // request after it neither cancels nor restarts that fade.
    d.replaceScene(second, 0.25f);
    EXPECT_FALSE(first->isRunning());
    d.replaceScene(nullptr, 0.25f);
    frames(15);
    EXPECT_EQ(d.getRunningScene(), second.get());
    auto third = Scene::create();
    d.replaceScene(third);  // without a fade: at the end of the next frame
    EXPECT_EQ(d.getRunningScene(), second.get());
    frames(1);
    EXPECT_EQ(d.getRunningScene(), third.get());
}

TEST_F(SceneChanges, AStoppedLoopRunsNoFrameAndEndIsDeferredToTheFrameEnd) {
    auto& d = Director::instance();
    std::thread([&] { d.stopAnimation(); }).join();
    const uint64_t before = frame();
    frames(5);
    EXPECT_EQ(frame(), before);
    std::thread([&] { d.startAnimation(); }).join();
    bool afterEndInSameFrame = false;
    scene->runAction(CallFunc::create([&] {
        // The request only takes effect when the frame is over, so the rest of this callback still
        // sees a director that has not ended. The two further loop turns then run no frame, and
        // the counter stays at before + 1.
        d.end();
        afterEndInSameFrame = !d.hasEnded();
    }));
    frames(3);
    EXPECT_TRUE(afterEndInSameFrame);
    EXPECT_TRUE(d.hasEnded());
    EXPECT_EQ(d.endedFrame(), before + 1);
    EXPECT_EQ(frame(), before + 1);
}

TEST(Nodes, BoundingBoxesFollowTheTransformAndAZeroScaleHoldsNothing) {
    auto parent = Node::create();
    auto n = Node::create();
    n->setContentSize({100, 50});
    n->setAnchorPoint({0.5f, 0.5f});
    n->setPosition(200, 100);
    parent->addChild(n);
    // The position marks the anchor, here the middle: 200 - 100 / 2 = 150 and 100 - 50 / 2 = 75.
    EXPECT_EQ(n->getBoundingBox(), Rect(150, 75, 100, 50));
    n->setRotation(90);
    const Rect turned = n->getBoundingBox();
    EXPECT_NEAR(turned.size.width, 50, 1e-3);
    EXPECT_NEAR(turned.size.height, 100, 1e-3);
    parent->setPosition(10, 20);
    // With the parent at (10, 20) the node's anchor lies at (210, 120) in the world, which is its
    // own middle (50, 25) even though it is turned.
    const Vec2 local = n->convertToNodeSpace({210, 120});
    EXPECT_NEAR(local.x, 50, 1e-3);
    EXPECT_NEAR(local.y, 25, 1e-3);
    // A width of zero leaves a box that does not even hold the node's own position.
    n->setScale(0, 1);
    EXPECT_FALSE(n->getBoundingBox().containsPoint({200, 100}));
}

TEST(Nodes, EqualZDrawsInArrivalOrderAndAZChangeIsAFreshArrival) {
    auto p = Node::create();
    auto a = Node::create(), b = Node::create(), c = Node::create();
    p->addChild(a, 1);
    p->addChild(b, 0);
    p->addChild(c, 1);
    EXPECT_EQ(p->childrenInDrawOrder(), (std::vector<Node*>{b.get(), a.get(), c.get()}));
    // Setting the z it already has still counts as a new arrival, so the node moves behind its
    // equal in the order and is drawn last.
    a->setLocalZOrder(1);
    EXPECT_EQ(p->childrenInDrawOrder(), (std::vector<Node*>{b.get(), c.get(), a.get()}));
    p->removeChildByTag(42);  // absent: nothing happens
    EXPECT_EQ(p->getChildrenCount(), 3u);
}

TEST(Nodes, ANodeOrAnAncestorOfItIsNeverAddedAsItsChild) {
    auto root = Node::create(), middle = Node::create(), leaf = Node::create();
    root->addChild(middle);
    middle->addChild(leaf);
    leaf->addChild(leaf);
    // This would close a ring of parents. The call is ignored and leaves the existing tree as it
    // was.
    leaf->addChild(root);
    EXPECT_EQ(leaf->getChildrenCount(), 0u);
    EXPECT_EQ(root->getParent(), nullptr);
    EXPECT_EQ(root->getChildrenCount(), 1u);
}

// A raw pointer comes only from a named owner: one from a temporary would dangle at once.
static_assert(std::is_convertible_v<Ptr<Node>&, Node*>);
static_assert(!std::is_convertible_v<Ptr<Node>, Node*>);
static_assert(!std::is_convertible_v<Ptr<Node>&&, Node*>);

TEST(Nodes, WhatKeepsANewNodeTakesItWholeFromATemporary) {
    auto parent = Node::create();
    parent->addChild(Node::create(), 0, 7);
    Node* child = parent->getChildByTag(7);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->referenceCount(), 1) << "the parent is its one owner";
    Action* action = child->runAction(DelayTime::create(1.0));
    EXPECT_EQ(action->referenceCount(), 1) << "the scheduler is its one owner";
    EXPECT_TRUE(Node::create()) << "testing a temporary is safe";
    // No fixture restarts the engine after this test, so the pending delay is taken out by hand.
    // The scheduler was its one owner, so the action pointer is dead from here on.
    child->stopAllActions();
}

}  // namespace
