/*
 * Drives skeleton nodes through a running scene frame by frame and checks how their tracks queue,
 * start, loop, clear, pause and reload. The fixture writes a small hero skeleton under the scratch
 * asset root, hero() loads it and adds it to the scene, and frames(n) moves time on by n steps of
 * 1/60 s. Expected moments come from clip lengths in seconds divided by that step, so changing a
 * clip length also shifts the frame counts written here. Listeners record into locals of the test,
 * captured by reference.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/actions/interval_actions.h"
#include "skeleton_fixture.h"
#include "widget_fixture.h"
#include "platform/skeleton/skeleton_animation.h"

using namespace eng;

namespace {

// Track time one frame adds at time scale 1, in seconds; 10 frames make about 0.167 s.
constexpr double kFrame = 1.0 / 60.0;

class SkeletonTracks : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        writeHero("spine/Hero");
    }
    // The page name does not follow base: the folder is kept up to and including the last slash,
    // so spine/Hero and spine/Other both write spine/hero.png. Without a slash, npos + 1 wraps to
    // 0 and the page lands in the asset root.
    void writeHero(const std::string& base) const {
        writeAsset(base + ".json", kHeroJson);
        writeAsset(base + ".atlas", kHeroAtlas);
        writeAsset(base.substr(0, base.find_last_of('/') + 1) + "hero.png", "page");
    }
    // Builds a fresh node from the files SetUp wrote, so a test may call it repeatedly, as the
    // loop over cases does.
    Ptr<SkeletonAnimation> hero(float scale = 1.0f) {
        auto node = SkeletonAnimation::createWithJsonFile("spine/Hero.json", "spine/Hero.atlas", scale);
        scene->addChild(node);
        return node;
    }
};

TEST_F(SkeletonTracks, QueuedEntryStartsWhenTheOneBeforeEndsWithTheLeftoverTime) {
    auto node = hero();
    TrackEntry* jump = node->setAnimation(0, "Jump", false);
    ASSERT_NE(jump, nullptr);
    std::vector<uint64_t> idleStarts;
    TrackEntry* idle = node->addAnimation(0, "Idle", true);
    ASSERT_NE(idle, nullptr);
    node->setTrackStartListener(idle, [&](TrackEntry* e) {
        EXPECT_EQ(e, idle);
        idleStarts.push_back(frame());
    });
    EXPECT_EQ(node->getCurrent(0), jump);
    EXPECT_EQ(node->getQueue(0), std::vector<TrackEntry*>{idle});

    const uint64_t first = frame() + 1;  // the node's update starts with the next frame
    frames(75);                          // 75 frames = 1.25 s < 1.26 s
    EXPECT_EQ(node->getCurrent(0), jump);
    EXPECT_TRUE(idleStarts.empty());
    // Frame 76 brings the track to 76/60 = 1.2667 s, past Jump's 1.26 s, so Idle takes over within
    // that frame and begins at the leftover 0.0067 s instead of zero. Counted from first, that
    // frame is first + 75.
    frames(1);
    ASSERT_EQ(node->getCurrent(0), idle);
    EXPECT_TRUE(node->getQueue(0).empty());
    ASSERT_EQ(idleStarts, std::vector<uint64_t>{first + 75});
    EXPECT_NEAR(idle->getTrackTime(), 76 * kFrame - kJumpSeconds, 1e-4);

    frames(600);  // looping: it repeats, and its start fired once
    EXPECT_EQ(node->getCurrent(0), idle);
    EXPECT_EQ(idleStarts.size(), 1u);
    EXPECT_TRUE(idle->getLoop());
    // Track time keeps growing over the repeats, while animation time wraps at the clip length.
    EXPECT_NEAR(idle->getAnimationTime(), std::fmod(idle->getTrackTime(), kIdleSeconds), 1e-4);
}

TEST_F(SkeletonTracks, ChainOfOnceEntriesTakesTheSumOfTheirLengths) {
    // The growth of a plant: three stages once each, then a looping one.
    auto node = hero();
    node->setAnimation(0, "Wave", false);
    node->addAnimation(0, "Jump", false);
    node->addAnimation(0, "Wave", false);
    TrackEntry* last = node->addAnimation(0, "Idle", true);
    uint64_t startedAt = 0;
    node->setTrackStartListener(last, [&](TrackEntry*) { startedAt = frame(); });
    const uint64_t first = frame() + 1;
    frames(400);
    const double total = kWaveSeconds + kJumpSeconds + kWaveSeconds;  // 3.06 s
    // 3.06 s is 183.6 frames, so the start falls in the 184th frame, numbered first + 183. Taking
    // off 1e-6 before rounding up keeps floating-point error from adding a frame when the total is
    // a whole number of frames.
    EXPECT_EQ(startedAt, first + static_cast<uint64_t>(std::ceil(total / kFrame - 1e-6)) - 1);
}

// The start is reported by the next update, which leaves the caller time to attach a listener to
// the entry it got back. The 200 further frames (3.33 s) run well past Jump's 1.26 s and must
// bring no second start.
TEST_F(SkeletonTracks, StartListenerFiresDuringTheUpdateNotInsideTheCall) {
    auto node = hero();
    int starts = 0;
    TrackEntry* entry = node->setAnimation(0, "Jump", false);
    node->setTrackStartListener(entry, [&](TrackEntry*) { ++starts; });
    EXPECT_EQ(starts, 0);
    frames(1);
    EXPECT_EQ(starts, 1);
    frames(200);
    EXPECT_EQ(starts, 1);
    ASSERT_EQ(node->listenerFirings().size(), 1u);
    EXPECT_EQ(node->listenerFirings()[0].animation, "Jump");
}

// After 30 frames (0.5 s) Jump is still playing, so Idle is still waiting when drop runs. The 600
// frames that follow are far more than the 0.76 s Jump had left, so a surviving entry would have
// fired.
TEST_F(SkeletonTracks, ClearingAndReplacingDropQueuedEntriesWithoutFiringThem) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas below capture nothing; a
        // capturing one would not convert.
        void (*drop)(SkeletonAnimation&);
    };
    const Case cases[] = {
        {"clear tracks", [](SkeletonAnimation& n) { n.clearTracks(); }},
        {"clear track 0", [](SkeletonAnimation& n) { n.clearTrack(0); }},
        {"set animation", [](SkeletonAnimation& n) { n.setAnimation(0, "Wave", false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto node = hero();
        node->setAnimation(0, "Jump", false);
        int fired = 0;
        TrackEntry* queued = node->addAnimation(0, "Idle", true);
        node->setTrackStartListener(queued, [&](TrackEntry*) { ++fired; });
        node->setTrackCompleteListener(queued, [&](TrackEntry*) { ++fired; });
        Ptr<TrackEntry> keep(queued);  // still safe to look at afterwards
        frames(30);
        c.drop(*node);
        EXPECT_TRUE(node->getQueue(0).empty());
        EXPECT_TRUE(keep->isDiscarded());
        frames(600);
        EXPECT_EQ(fired, 0);
        // Ends this node's updates, so it does not run beside the node of the next case.
        node->removeFromParent();
    }
}

TEST_F(SkeletonTracks, ListenersMayChangeTheTracksTheyFireFrom) {
    // The menu's mascot: when the idle animation starts, the next tap already
    // clears the tracks and plays another animation.
    auto node = hero();
    node->setAnimation(0, "Wave", false);
    TrackEntry* idle = node->addAnimation(0, "Idle", true);
    int jumps = 0;
    // clearTracks drops the very entry whose listener is running, so the node has to cope with its
    // tracks changing in the middle of an update.
    node->setTrackStartListener(idle, [&](TrackEntry*) {
        node->clearTracks();
        node->setSlotsToSetupPose();
        TrackEntry* jump = node->setAnimation(0, "Jump", false);
        node->setTrackStartListener(jump, [&](TrackEntry*) { ++jumps; });
    });
    // Wave ends at 0.9 s, so after 120 frames (2 s) Jump has run about 1.1 s of its 1.26 s and is
    // still playing.
    frames(120);
    ASSERT_NE(node->getCurrent(0), nullptr);
    EXPECT_EQ(node->getCurrent(0)->getAnimationName(), "Jump");
    EXPECT_EQ(jumps, 1);
    EXPECT_EQ(node->poseCalls().slotsToSetupPose, 1);
}

// A refused call returns null and leaves the looping Jump and the empty queue as they were. A
// negative track index is refused like an unknown name.
TEST_F(SkeletonTracks, UnknownNamesSetNothingAndWarn) {
    auto node = hero();
    TrackEntry* jump = node->setAnimation(0, "Jump", true);
    EXPECT_EQ(node->setAnimation(0, "Klik3Hero", false), nullptr);
    EXPECT_EQ(node->addAnimation(0, "Nope", false), nullptr);
    EXPECT_EQ(node->setAnimation(-1, "Jump", false), nullptr);
    EXPECT_EQ(node->getCurrent(0), jump);
    EXPECT_TRUE(node->getQueue(0).empty());
    // Both texts must be in the same warning, so it has to name the skeleton file as well as the
    // animation.
    EXPECT_EQ(warningsMentioning("Klik3Hero", "spine/Hero.json"), 1);
    EXPECT_EQ(warningsMentioning("Nope"), 1);
}

// Time adds up at the scale in force during each frame: 60 frames at 0 add nothing, 60 at 0.2 add
// 0.2 s and 60 at 0.85 add 0.85 s, which gives 1.05 s. A new scale does not alter time already
// counted.
TEST_F(SkeletonTracks, TimeScaleSlowsAndZeroPauses) {
    auto node = hero();
    TrackEntry* entry = node->setAnimation(0, "Idle", true);
    node->setTimeScale(0.0f);
    frames(60);
    EXPECT_EQ(entry->getTrackTime(), 0.0f);
    node->setTimeScale(0.2f);
    frames(60);
    EXPECT_NEAR(entry->getTrackTime(), 0.2, 1e-4);
    node->setTimeScale(0.85f);
    frames(60);
    EXPECT_NEAR(entry->getTrackTime(), 1.05, 1e-4);
    EXPECT_EQ(node->getTimeScale(), 0.85f);
}

// Ten-frame blocks count only while the node is in the scene, scheduled and not paused, so the
// checked totals go 0, 10, 20, 20, 30, 30 frames.
TEST_F(SkeletonTracks, UpdatesOnlyWhileInTheRunningSceneAndScheduled) {
    auto node = SkeletonAnimation::createWithJsonFile("spine/Hero.json", "spine/Hero.atlas");
    TrackEntry* entry = node->setAnimation(0, "Idle", true);
    frames(10);
    EXPECT_EQ(entry->getTrackTime(), 0.0f) << "not in a scene yet";
    scene->addChild(node);
    frames(10);
    EXPECT_NEAR(entry->getTrackTime(), 10 * kFrame, 1e-5);

    node->pause();
    frames(10);
    node->resume();
    frames(10);
    EXPECT_NEAR(entry->getTrackTime(), 20 * kFrame, 1e-5) << "paused";

    node->unscheduleAllCallbacks();
    frames(10);
    EXPECT_NEAR(entry->getTrackTime(), 20 * kFrame, 1e-5) << "unscheduled";

    // Leaving the scene does not reset the track, which goes on from 20 frames.
    node->removeFromParent();
    scene->addChild(node);  // entering again starts the update again
    frames(10);
    EXPECT_NEAR(entry->getTrackTime(), 30 * kFrame, 1e-5);
    node->removeFromParent();
    frames(10);
    EXPECT_NEAR(entry->getTrackTime(), 30 * kFrame, 1e-5) << "removed";
}

TEST_F(SkeletonTracks, ReloadKeepsTheNodeResetsTracksAndDropsPendingListeners) {
    writeHero("spine/Other");
    auto node = hero(0.3f);
    node->setPosition(120, 80);
    node->setTag(5);
    node->setLocalZOrder(3);
    node->setTimeScale(0.85f);
    // The move lasts 10 s, longer than the 330 frames (5.5 s) of the whole test, so it is still
    // under way at the end.
    node->runAction(MoveBy::create(10, {100, 0}));
    node->setAnimation(0, "Jump", false);
    int fired = 0;
    node->setTrackStartListener(node->addAnimation(0, "Idle", true), [&](TrackEntry*) { ++fired; });
    frames(30);
    // Read right before the reload, because the action moves the node as frames pass.
    const Vec2 before = node->getPosition();

    // A second init on a live node replaces what belongs to the skeleton (files, data scale,
    // tracks), while position, tag, order, parent, actions and time scale stay.
    EXPECT_TRUE(node->initWithJsonFile("spine/Other.json", "spine/Other.atlas", 1.0f));
    EXPECT_EQ(node->getCurrent(0), nullptr);
    EXPECT_TRUE(node->getQueue(0).empty());
    EXPECT_EQ(node->getPosition(), before);
    EXPECT_EQ(node->getTag(), 5);
    EXPECT_EQ(node->getLocalZOrder(), 3);
    EXPECT_EQ(node->getParent(), scene.get());
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(node->getJsonFile(), "spine/Other.json");
    EXPECT_EQ(node->getDataScale(), 1.0f);
    EXPECT_EQ(node->getTimeScale(), 0.85f);

    TrackEntry* fresh = node->setAnimation(0, "Wave", false);
    // Idle was due 0.76 s after the reload; 5 s later, a listener that outlived it would have
    // fired.
    frames(300);
    EXPECT_EQ(fired, 0);
    EXPECT_GT(fresh->getTrackTime(), 0.0f) << "the reloaded node still updates";
    EXPECT_GT(node->getPositionX(), before.x) << "its action still runs";
}

}  // namespace
