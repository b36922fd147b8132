// The host's CreativeWrapper callbacks, made by the stand-in from a Java
// thread of its own while the engine thread steps frames.

#include <thread>

#include "core/tarvo_audio.h"
#include "driver/headless_driver.h"
#include "java_host_test.h"
#include "platform/audio/audio_engine.h"
#include "platform/base/engine_time.h"
#include "platform/files/file_utils.h"
#include "platform/scene/director.h"
#include "platform/system/message_box.h"

namespace {

// Plays host callbacks from a Java thread and checks what they did to the audio engine, the
// director and the message box. Events become HostCallback records, startCallbacks() runs them on
// a thread of its own, and the test joins that thread before it reads any log. For pause and
// resume, a small model works out the audio calls to expect from the same list of events.
enum class Event { Pause, Resume };

eng::HostCallback callbackFor(Event event) {
    // The third field says whether a text argument goes with the callback, and the fourth is that
    // text; pause and resume have none.
    return {kCreativeWrapper, event == Event::Pause ? "onAppPaused" : "onAppResumed", false, std::nullopt};
}

// What the audio engine is asked for each event, with the music playing at the start.
std::vector<eng::AudioOp> expectedAudio(const std::vector<Event>& events) {
    std::vector<eng::AudioOp> ops;
    // Follows the music through the events, because a second pause in a row still asks
    // IsMusicPlaying but must not pause again. Pause, Pause, Pause, Resume gives 3 + 2 + 2 + 2 = 9
    // calls.
    bool musicPlays = true;
    for (Event event : events) {
        if (event == Event::Pause) {
            ops.push_back(eng::AudioOp::PauseAllEffects);
            ops.push_back(eng::AudioOp::IsMusicPlaying);
            if (musicPlays) ops.push_back(eng::AudioOp::PauseMusic);
            musicPlays = false;
        } else {
            ops.push_back(eng::AudioOp::ResumeAllEffects);
            ops.push_back(eng::AudioOp::ResumeMusic);  // asked even when nothing was paused
            musicPlays = true;
        }
    }
    return ops;
}

// A fixed, irregular order with runs of the same event.
std::vector<Event> shuffledEvents(int count, uint32_t seed) {
    std::vector<Event> events;
    uint32_t state = seed;
    for (int i = 0; i < count; ++i) {
        // Unsigned arithmetic wraps at 2^32, so a seed gives the same order on any machine.
        state = state * 1664525u + 1013904223u;
        // Takes the top four bits, as the low bits of such a generator repeat quickly. Of the
        // values 0 to 15, six are divisible by 3, so pauses outnumber resumes. Seed 7 gives the
        // state 1025555898, top bits 3, hence a Resume first.
        events.push_back((state >> 28) % 3 == 0 ? Event::Resume : Event::Pause);
    }
    return events;
}

class HostCallbacksTest : public JavaHostTest {
protected:
    void SetUp() override {
        JavaHostTest::SetUp();
        // The theme music is loaded from these assets.
        eng::FileUtils::setAssetRoot(driver::builtAssetRoot());
    }
    void TearDown() override {
        // A test may end with the loop paused or music playing; this is cleared before the base
        // fixture is taken down.
        eng::ProcessState::restart();
        JavaHostTest::TearDown();
    }
};

}  // namespace

TEST_F(HostCallbacksTest, PauseAndResumeFromAJavaThreadInAnyOrderWhileFramesRun) {
    const std::vector<std::vector<Event>> plans = {
        shuffledEvents(300, 7),
        {Event::Resume, Event::Resume, Event::Pause},
        {Event::Pause, Event::Pause, Event::Pause, Event::Resume},
        shuffledEvents(301, 12345),
    };
    for (const auto& events : plans) {
        SCOPED_TRACE("plan of " + std::to_string(events.size()) + " callbacks");
        eng::Director& director = eng::Director::instance();
        eng::ProcessState::restart();
        // The music must be playing before the first callback, because expectedAudio() starts from
        // that state.
        eng::AudioEngine::playBackgroundMusic("sfx/theme.ogg", eng::AudioLoop::Forever);
        ASSERT_TRUE(TarvoAudio::isBackgroundMusicPlaying());
        // Drops the calls made by starting and querying the music, which are not in the expected
        // list.
        eng::AudioEngine::clearCallLog();

        std::vector<eng::HostCallback> callbacks;
        for (Event event : events) callbacks.push_back(callbackFor(event));
        auto thread = eng::JavaHostStandIn::startCallbacks(callbacks);
        ASSERT_TRUE(thread.has_value());
        // The engine thread keeps stepping while the host thread calls in.
        for (int step = 0; thread->isAlive() && step < 5'000'000; ++step) director.mainLoop();
        ASSERT_TRUE(thread->join(std::chrono::seconds(10)));
        EXPECT_TRUE(eng::JavaHostStandIn::callbackFailures().empty());

        std::vector<eng::AudioOp> ops;
        for (const eng::AudioCall& call : eng::AudioEngine::callLog()) ops.push_back(call.op);
        // The order counts as well, and the frames run meanwhile must not have added audio calls
        // of their own.
        EXPECT_EQ(ops, expectedAudio(events));

        // The loop is as the last callback left it.
        const bool running = events.back() == Event::Resume;
        EXPECT_EQ(director.isAnimating(), running);
        EXPECT_EQ(eng::AudioEngine::musicState(), running ? eng::MusicState::Playing : eng::MusicState::Paused);
        const uint64_t before = eng::EngineTime::frame();
        for (int i = 0; i < 5; ++i) EXPECT_EQ(director.mainLoop(), running);
        // A paused loop may be stepped but must not advance the frame count: five steps add 5
        // after a last Resume and 0 after a last Pause.
        EXPECT_EQ(eng::EngineTime::frame(), before + (running ? 5u : 0u));
    }
}

TEST_F(HostCallbacksTest, PausedWithoutMusicLeavesTheMusicAloneAndResumeStillAsksForIt) {
    auto thread = eng::JavaHostStandIn::startCallbacks({callbackFor(Event::Pause), callbackFor(Event::Resume)});
    ASSERT_TRUE(thread.has_value());
    ASSERT_TRUE(thread->join(std::chrono::seconds(10)));
    std::vector<eng::AudioOp> ops;
    for (const eng::AudioCall& call : eng::AudioEngine::callLog()) ops.push_back(call.op);
    // Spelled out because expectedAudio() assumes playing music. Here the question is asked, but
    // PauseMusic must not follow.
    EXPECT_EQ(ops, (std::vector<eng::AudioOp>{eng::AudioOp::PauseAllEffects, eng::AudioOp::IsMusicPlaying,
                                              eng::AudioOp::ResumeAllEffects, eng::AudioOp::ResumeMusic}));
    EXPECT_TRUE(eng::Director::instance().isAnimating());
}

TEST_F(HostCallbacksTest, CopiedFileShowsItsPathUnchangedInTheMessageBox) {
    // The percent signs would be changed if a path were used as a format string. The four-byte
    // character is one that JNI's modified UTF-8 encodes differently, and the last entry is a null
    // path, expected as an empty message.
    const std::vector<std::optional<std::string>> paths = {
        "/storage/emulated/0/Pictures/100%d a.png",
        "/sdcard/%s%n%x%%.png",
        "/sdcard/sayur \xF0\x9F\xA5\x95.png",
        std::nullopt,
    };
    std::vector<eng::HostCallback> callbacks;
    for (const auto& path : paths) callbacks.push_back({kCreativeWrapper, "onCopyFileToSDSuccess", true, path});
    auto thread = eng::JavaHostStandIn::startCallbacks(callbacks);
    ASSERT_TRUE(thread.has_value());
    ASSERT_TRUE(thread->join(std::chrono::seconds(10)));
    EXPECT_TRUE(eng::JavaHostStandIn::callbackFailures().empty());

    const auto boxes = eng::messageBoxLog();
    ASSERT_EQ(boxes.size(), paths.size());
    for (size_t i = 0; i < paths.size(); ++i) {
        EXPECT_EQ(boxes[i].message, paths[i].value_or(""));
        EXPECT_EQ(boxes[i].title, "Screenshot Captured");
        EXPECT_NE(boxes[i].thread, std::this_thread::get_id());  // the host's thread
    }
}
