/*
 * Runs actions on nodes of a live scene and checks what they did and in which frame. A test starts
 * an action with runAction, steps the engine by a counted number of frames, then reads the node or
 * the frame numbers its callbacks stored. One frame is 1/60 s, so 0.5 s is 30 frames, and an
 * action added between frames takes its first step in the next one. Several end values are
 * compared exactly, values on the way with a tolerance.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine_fixture.h"
#include "platform/actions/composite_actions.h"
#include "platform/actions/easing.h"
#include "platform/actions/instant_actions.h"
#include "platform/actions/interval_actions.h"
#include "platform/actions/vocabulary.h"

using namespace eng;

namespace {

class Actions : public EngineTest {};

TEST_F(Actions, SequenceStepsKeepExactTimesAcrossFrames) {
    auto node = Node::create();
    scene->addChild(node);
    std::vector<uint64_t> calls;
    const uint64_t added = frame();
    // The waits last 30, 15 and 1 frames, so the calls are due 30, 45 and 46 frames after the
    // start. A call runs in the frame in which the wait before it ends; if it cost a frame of its
    // own, the later calls would drift.
    node->runAction(Sequence::create({MoveBy::create(0.5, {100, 0}), CallFunc::create([&] { calls.push_back(frame()); }),
                                      DelayTime::create(0.25), CallFunc::create([&] { calls.push_back(frame()); }),
                                      DelayTime::create(1.0 / 60), CallFunc::create([&] { calls.push_back(frame()); })}));
    frames(1);
    EXPECT_NEAR(node->getPositionX(), 100.0f / 30, 1e-3);  // the first step comes in the next frame
    frames(60);
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0], added + 30);
    EXPECT_EQ(calls[1], added + 45);
    EXPECT_EQ(calls[2], added + 46);
    EXPECT_EQ(node->getPositionX(), 100.0f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(Actions, ToActionsReadTheirStartOnTheFirstStepAndEndExactlyOnTheirEnd) {
    struct Case {
        const char* name;
        Ptr<Action> (*make)();
    };
    const Case cases[] = {
        {"plain", [] { return Ptr<Action>(MoveTo::create(0.7, {333.3f, -17.1f})); }},
        {"back out", [] { return Ptr<Action>(EaseBackOut::create(MoveTo::create(0.7, {333.3f, -17.1f}))); }},
        {"back in", [] { return Ptr<Action>(EaseBackIn::create(MoveTo::create(0.7, {333.3f, -17.1f}))); }},
        {"elastic out", [] { return Ptr<Action>(EaseElasticOut::create(MoveTo::create(0.7, {333.3f, -17.1f}))); }},
        {"sine in", [] { return Ptr<Action>(EaseSineIn::create(MoveTo::create(0.7, {333.3f, -17.1f}))); }},
        {"sine out", [] { return Ptr<Action>(EaseSineOut::create(MoveTo::create(0.7, {333.3f, -17.1f}))); }},
        {"jump", [] { return Ptr<Action>(JumpTo::create(0.7, {333.3f, -17.1f}, -40, 3)); }},
        {"bezier", [] { return Ptr<Action>(BezierTo::create(0.7, {{10, 90}, {200, 300}, {333.3f, -17.1f}})); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto node = Node::create();
        node->setPosition(5, 5);
        scene->addChild(node);
        // If the start were taken here, a distance of 333.3 - 5 = 328.3 added to the moved x of 50
        // would end at 378.3.
        node->runAction(c.make());
        node->setPosition(50, 60);  // moved before the first step: the start is read then
        frames(43);
        EXPECT_EQ(node->getPosition(), Vec2(333.3f, -17.1f));
    }
    auto n = Node::create();
    scene->addChild(n);
    n->runAction(Spawn::create({ScaleTo::create(0.3, 0.9f, 1.1f), FadeTo::create(0.3, 77), RotateTo::create(0.3, 370),
                                TintTo::create(0.3, 166, 166, 166), SkewTo::create(0.3, 12, -4)}));
    // 0.3 s is 18 frames with none to spare, so all five parts have to land in the very frame in
    // which their time is up.
    frames(18);
    EXPECT_EQ(n->getScaleX(), 0.9f);
    EXPECT_EQ(n->getScaleY(), 1.1f);
    EXPECT_EQ(n->getOpacity(), 77);
    EXPECT_EQ(n->getRotation(), 370.0f);
    EXPECT_EQ(n->getColor(), (Color3B{166, 166, 166}));
    EXPECT_EQ(n->getSkewX(), 12.0f);
}

// Reaching an eased progress of 1 on the way is not the end: the curve runs
// on past the end value and comes back, and only the end of the time lands.
TEST_F(Actions, EasedToActionsOvershootOnTheWayAndLandWhenTheirTimeIsUp) {
    using Wrap = Ptr<Action> (*)(const Ptr<IntervalAction>&);
    struct Case {
        const char* name;
        Wrap wrap;
        int frame;       // of a 1 s action, where the curve is farthest out
        float progress;  // the eased progress there
    };
    // At frame 9 elastic out puts x at 100 * 1.35355 = 135.355, past the target of 100; at frame
    // 25 back in puts it at -9.999, behind the start.
    const Case cases[] = {
        {"back out", [](const Ptr<IntervalAction>& a) { return Ptr<Action>(EaseBackOut::create(a)); }, 35, 1.09999f},
        {"elastic out", [](const Ptr<IntervalAction>& a) { return Ptr<Action>(EaseElasticOut::create(a)); }, 9, 1.35355f},
        {"back in", [](const Ptr<IntervalAction>& a) { return Ptr<Action>(EaseBackIn::create(a)); }, 25, -0.09999f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto node = Node::create();
        node->setScale(0.5f);
        node->setRotation(10);
        scene->addChild(node);
        node->runAction(c.wrap(MoveTo::create(1.0, {100, -200})));
        node->runAction(c.wrap(ScaleTo::create(1.0, 1.5f)));
        node->runAction(c.wrap(RotateTo::create(1.0, 90)));
        node->runAction(c.wrap(SkewTo::create(1.0, 40, 0)));
        frames(c.frame);
        EXPECT_NEAR(node->getPositionX(), 100 * c.progress, 1e-2);
        EXPECT_NEAR(node->getPositionY(), -200 * c.progress, 1e-2);
        // Scale runs from 0.5 to 1.5, a distance of 1, so the progress is added as it is.
        EXPECT_NEAR(node->getScale(), 0.5f + c.progress, 1e-4);
        EXPECT_NEAR(node->getRotation(), 10 + 80 * c.progress, 1e-2);
        EXPECT_NEAR(node->getSkewX(), 40 * c.progress, 1e-2);
        frames(60 - c.frame);
        EXPECT_EQ(node->getPosition(), Vec2(100, -200));
        EXPECT_EQ(node->getScale(), 1.5f);
        EXPECT_EQ(node->getRotation(), 90.0f);
        EXPECT_EQ(node->getSkewX(), 40.0f);
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    }
}

TEST_F(Actions, TheScreensWordsKeepTheEnginesTiming) {
    using namespace eng::act;
    auto node = Node::create();
    scene->addChild(node);
    std::vector<uint64_t> calls;
    const uint64_t added = frame();
    node->runAction(after(0.5, [&] { calls.push_back(frame()); }));
    // One round takes 15 + 15 frames with the call in its middle, so it calls in frames 15 and 45.
    // A frame lost between two rounds would move the second call to 46.
    node->runAction(forever({moveBy(0.25, {10, 0}), call([&] { calls.push_back(frame()); }), moveBy(0.25, {-10, 0})}));
    // The group lasts as long as its longest part: the scale reaches 2 in frame 15, the delay
    // holds the sequence until frame 30, and the second scaleTo lands on 3 in frame 45.
    node->runAction(
        sequence({together({scaleTo(0.25, 2.0f, Ease::ElasticOut), delay(0.5)}), scaleTo(0.25, 3.0f, Ease::BackOut)}));
    frames(15);
    EXPECT_NEAR(node->getPositionX(), 10, 1e-4);
    EXPECT_EQ(node->getScale(), 2.0f);
    frames(15);
    EXPECT_NEAR(node->getPositionX(), 0, 1e-4);
    frames(15);
    EXPECT_EQ(node->getScale(), 3.0f);
    EXPECT_EQ(calls, (std::vector<uint64_t>{added + 15, added + 30, added + 45}));
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u) << "only the endless one is left";
}

TEST_F(Actions, PositionActionsComposeAndJumpFollowsItsFormula) {
    auto node = Node::create();
    scene->addChild(node);
    // Both moves act on the same position, so each may add only its own share. If either wrote a
    // position worked out from its own start, it would wipe out the other's movement.
    node->runAction(MoveBy::create(1.0, {0, -600}));
    node->runAction(MoveBy::create(1.0, {120, 0}));
    frames(30);
    EXPECT_NEAR(node->getPositionX(), 60, 1e-3);
    EXPECT_NEAR(node->getPositionY(), -300, 1e-3);
    frames(30);
    EXPECT_NEAR(node->getPositionX(), 120, 1e-3);
    EXPECT_NEAR(node->getPositionY(), -600, 1e-3);

    auto jumper = Node::create();
    scene->addChild(jumper);
    jumper->runAction(JumpBy::create(1.0, {100, 0}, 50, 1));
    frames(30);  // t = 0.5: f = 0.5, the top of the jump
    EXPECT_NEAR(jumper->getPositionY(), 50, 1e-3);
    EXPECT_NEAR(jumper->getPositionX(), 50, 1e-3);
}

TEST_F(Actions, StopByTagStopsEveryActionWithThatTagOnlyOnThatNode) {
    auto a = Node::create();
    auto b = Node::create();
    scene->addChild(a);
    scene->addChild(b);
    // None of these can finish by itself in the one frame that runs, so a lower count comes only
    // from the stop calls. Two share tag 7 and both must go: 3 - 2 = 1.
    a->runAction(RepeatForever::create(RotateBy::create(1, 90)), 7);
    a->runAction(Sequence::create({DelayTime::create(8), CallFunc::create([] {})}), 7);
    a->runAction(RepeatForever::create(RotateBy::create(1, 90)), 3);
    b->runAction(RepeatForever::create(RotateBy::create(1, 90)), 7);
    frames(1);
    EXPECT_EQ(a->getNumberOfRunningActions(), 3u);
    a->stopActionByTag(7);
    EXPECT_EQ(a->getNumberOfRunningActions(), 1u);
    EXPECT_NE(a->getActionByTag(3), nullptr);
    EXPECT_EQ(b->getNumberOfRunningActions(), 1u);
    a->stopActionByTag(99);  // harmless
    a->stopAllActions();
    EXPECT_EQ(a->getNumberOfRunningActions(), 0u);
}

TEST_F(Actions, CallbacksMayRemoveNodesAndAddActionsSafely) {
    auto self = Node::create();
    auto other = Node::create();
    scene->addChild(self);
    scene->addChild(other);
    int afterRemoval = 0;
    int otherSteps = 0;
    uint64_t addedStepFrame = 0;
    // This action was started first and steps first. Within one step it removes the other node,
    // starts an action on the scene and removes its own node, so the stepping has to survive
    // changes to what it walks over. The call after RemoveSelf is dropped with the node.
    self->runAction(Sequence::create({CallFunc::create([&] {
                                          other->removeFromParent();
                                          scene->runAction(CallFunc::create([&] { addedStepFrame = frame(); }));
                                      }),
                                      RemoveSelf::create(), CallFunc::create([&] { ++afterRemoval; })}));
    other->runAction(RepeatForever::create(Sequence::create({DelayTime::create(0), CallFunc::create([&] { ++otherSteps; })})));
    const uint64_t start = frame();
    self.reset();  // the scene is the only owner now
    frames(3);
    EXPECT_EQ(afterRemoval, 0);
    EXPECT_EQ(otherSteps, 0);  // removed before its turn in the same frame
    // The callback runs in start + 1, and an action added during a frame waits for the next one:
    // start + 2.
    EXPECT_EQ(addedStepFrame, start + 2);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(Actions, ZeroWaitThenCallCompletesInItsFirstStepWithoutSpinning) {
    auto node = Node::create();
    scene->addChild(node);
    int calls = 0;
    // A round of zero length still uses up its frame, which gives 5 calls in 5 frames. Repeating
    // for as long as no time is used would never return.
    node->runAction(RepeatForever::create(Sequence::create({DelayTime::create(0), CallFunc::create([&] { ++calls; })})));
    frames(5);
    EXPECT_EQ(calls, 5);
    int rescheduled = 0;
    // The function captures itself and the node by reference, so a pending call must not run after
    // this scope has ended.
    std::function<void()> again = [&] {
        ++rescheduled;
        node->runAction(Sequence::create({DelayTime::create(0), CallFunc::create(again)}));
    };
    // The call by hand counts 1 and starts a sequence; each of the 4 frames then runs one and
    // starts the next: 1 + 4 = 5.
    again();
    frames(4);
    EXPECT_EQ(rescheduled, 5);
}

TEST_F(Actions, RepeatsOfNothingEndAtOnceInsteadOfCrashing) {
    auto node = Node::create();
    scene->addChild(node);
    int calls = 0;
    const auto call = [&] { return CallFunc::create([&] { ++calls; }); };
    // A repeat without an action is finished at once, so the sequence goes on to its call in the
    // same frame. The endless kind has to end as well, or its call would never be reached.
    node->runAction(Sequence::create({Repeat::create(nullptr, 3), call()}));
    node->runAction(Sequence::create({RepeatForever::create(nullptr), call()}));
    frames(1);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(Actions, AFinishedOrStoppedActionRunsInFullWhenRunAgain) {
    auto node = Node::create();
    scene->addChild(node);
    const Ptr<Action> move = MoveBy::create(0.5, {30, 0});
    node->runAction(move);
    frames(31);
    ASSERT_NEAR(node->getPositionX(), 30, 1e-4);
    node->runAction(move);
    frames(31);
    EXPECT_NEAR(node->getPositionX(), 60, 1e-4) << "a finished action moves again";
    node->runAction(move);
    frames(10);
    node->stopAction(move);
    const float stoppedAt = node->getPositionX();
    // After 10 of 30 frames the node stands near 70. The new run covers the whole 30 again and
    // ends near 100, not just the 20 that were left.
    node->runAction(move);
    frames(31);
    EXPECT_NEAR(node->getPositionX(), stoppedAt + 30, 1e-4) << "a stopped action moves again";

    // Run again on another node and stopped before its first step there.
    auto other = Node::create();
    scene->addChild(other);
    node->runAction(DelayTime::create(10));
    // The move is stopped before it steps here, so it must not touch this node during the next 31
    // frames, which would be enough for a full run.
    other->runAction(move);
    other->stopAction(move);
    frames(31);
    EXPECT_EQ(other->getPositionX(), 0.0f);
}

TEST_F(Actions, ActionsOfNodesOutsideTheRunningSceneWaitUntilTheyEnter) {
    auto node = Node::create();
    // No action time passes while the node is outside: 60 frames are twice the length of the move,
    // yet it still needs its full 30 after the node enters.
    node->runAction(MoveBy::create(0.5, {30, 0}));
    frames(60);
    EXPECT_EQ(node->getPositionX(), 0.0f);
    scene->addChild(node);
    frames(30);
    EXPECT_NEAR(node->getPositionX(), 30, 1e-4);
}

TEST_F(Actions, IntervalCallbacksFireOneIntervalAfterSchedulingAndRescheduleOnlyChangesTheInterval) {
    auto node = Node::create();
    scene->addChild(node);
    std::vector<uint64_t> at;
    const uint64_t start = frame();
    // 0.1 s is 6 frames and the first call comes after a full interval, not at once.
    node->schedule([&](float) { at.push_back(frame() - start); }, "tick", 0.1f);
    // The first callback stays in place; if this one replaced it, the list would hold 1000 instead
    // of frame counts.
    node->schedule([&](float) { at.push_back(1000); }, "tick", 0.1f);  // same key: no duplicate
    frames(19);
    EXPECT_EQ(at, (std::vector<uint64_t>{6, 12, 18}));
    node->unschedule("tick");
    node->unschedule("tick");
    frames(12);
    EXPECT_EQ(at.size(), 3u);
}

}  // namespace
