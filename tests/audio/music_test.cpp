/*
 * Drives the background music through its states on the engine's clock and checks the state, the
 * reported path, the volume and the captured warnings. The state machine is tested from a table:
 * apply turns each step into an engine call, and every case starts from a restarted process state.
 * The timing tests count frames of a sixtieth of a second, so the half-second track lasts 30
 * frames and the two-second one 120.
 */
#include <cmath>
#include <filesystem>
#include <limits>

#include "audio_fixture.h"
#include "platform/base/log.h"

namespace audio_test {
namespace {

using eng::AudioEngine;
using eng::AudioLoop;
using eng::MusicState;

enum class Step { Play, Stop, Pause, Resume };

struct StateCase {
    const char* name;
    std::vector<Step> steps;
    MusicState expected;
};

// Play starts a looping track, so no case can reach Stopped by the track running out, and the
// expected path is the same for all of them.
void apply(Step step) {
    switch (step) {
        case Step::Play: AudioEngine::playBackgroundMusic(kTwoSeconds, AudioLoop::Forever); break;
        case Step::Stop: AudioEngine::stopBackgroundMusic(); break;
        case Step::Pause: AudioEngine::pauseBackgroundMusic(); break;
        case Step::Resume: AudioEngine::resumeBackgroundMusic(); break;
    }
}

TEST_F(AudioTest, MusicStateMachineAndIsPlayingOnlyWhilePlaying) {
    using enum Step;
    const StateCase cases[] = {
        {"never started", {}, MusicState::None},
        {"resume never starts an unplayed track", {Resume, Pause, Resume}, MusicState::None},
        {"stop without a track", {Stop}, MusicState::None},
        {"play", {Play}, MusicState::Playing},
        {"pause", {Play, Pause}, MusicState::Paused},
        {"pause twice, resume once", {Play, Pause, Pause, Resume}, MusicState::Playing},
        {"resume twice", {Play, Pause, Resume, Resume}, MusicState::Playing},
        {"resume while playing", {Play, Resume}, MusicState::Playing},
        {"stop", {Play, Stop}, MusicState::Stopped},
        {"resume never starts a stopped track", {Play, Stop, Resume}, MusicState::Stopped},
        {"stop a paused track", {Play, Pause, Stop, Resume}, MusicState::Stopped},
        {"pause a stopped track", {Play, Stop, Pause, Resume}, MusicState::Stopped},
        {"play again after stop", {Play, Stop, Play}, MusicState::Playing},
        {"play over a paused track", {Play, Pause, Play}, MusicState::Playing},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The music state outlives a case; without this, "never started" and the cases after it
        // would see an earlier track.
        eng::ProcessState::restart();
        for (const Step step : c.steps) apply(step);
        EXPECT_EQ(AudioEngine::musicState(), c.expected);
        EXPECT_EQ(AudioEngine::isBackgroundMusicPlaying(), c.expected == MusicState::Playing);
        // The path is empty until something has been played and is kept by a stop: {Play, Stop}
        // still reports the track, {Stop} alone reports nothing.
        EXPECT_EQ(AudioEngine::musicPath(), c.steps.empty() || c.expected == MusicState::None ? "" : kTwoSeconds);
    }
}

TEST_F(AudioTest, OnceTrackEndsAfterItsLengthNotCountingPausesAndIsNotResumed) {
    AudioEngine::playBackgroundMusic(kHalfSecond, AudioLoop::Once);
    stepFrames(10);
    AudioEngine::pauseBackgroundMusic();
    stepFrames(200);
    EXPECT_EQ(AudioEngine::musicState(), MusicState::Paused);
    AudioEngine::resumeBackgroundMusic();
    // 10 frames before the pause and 19 after it make 29 of the track's 30; the 200 paused ones do
    // not count, so the next frame ends it.
    stepFrames(19);
    EXPECT_TRUE(AudioEngine::isBackgroundMusicPlaying());
    stepFrames(1);
    EXPECT_FALSE(AudioEngine::isBackgroundMusicPlaying());
    EXPECT_EQ(AudioEngine::musicState(), MusicState::Stopped);
    AudioEngine::resumeBackgroundMusic();
    EXPECT_FALSE(AudioEngine::isBackgroundMusicPlaying());
}

TEST_F(AudioTest, LoopingTrackLastsAndPlayReplacesItFromTheStart) {
    AudioEngine::playBackgroundMusic(kHalfSecond, AudioLoop::Forever);
    // 600 frames are ten seconds, twenty times the track's length.
    stepFrames(600);
    EXPECT_TRUE(AudioEngine::isBackgroundMusicPlaying());

    AudioEngine::playBackgroundMusic(kTwoSeconds, AudioLoop::Once);
    EXPECT_EQ(AudioEngine::musicPath(), kTwoSeconds);
    stepFrames(119);
    EXPECT_TRUE(AudioEngine::isBackgroundMusicPlaying());
    AudioEngine::playBackgroundMusic(kTwoSeconds, AudioLoop::Once);  // starts over
    // Had the second play not started over, the track would end on the first of these frames,
    // since 119 of its 120 had already run.
    stepFrames(119);
    EXPECT_TRUE(AudioEngine::isBackgroundMusicPlaying());
    stepFrames(1);
    EXPECT_FALSE(AudioEngine::isBackgroundMusicPlaying());
}

TEST_F(AudioTest, StopKeepsTheTracksData) {
    const std::string path = copyAsset(kHalfSecond, "sfx/theme-copy.ogg");
    AudioEngine::playBackgroundMusic(path, AudioLoop::Once);
    AudioEngine::stopBackgroundMusic();
    // With the file gone, the second play can succeed without a warning only from data kept since
    // the first.
    std::filesystem::remove(assetFile(path));
    AudioEngine::playBackgroundMusic(path, AudioLoop::Once);
    stepFrames(29);
    EXPECT_TRUE(AudioEngine::isBackgroundMusicPlaying());
    EXPECT_FALSE(warnedAbout(path));
}

TEST_F(AudioTest, MissingOrUndecodableTrackWarnsAndIsStoppedAtOnce) {
    for (const auto& path : {kMissing, kEmptyFile, kGarbage, kTruncated}) {
        SCOPED_TRACE(path);
        eng::clearCapturedLog();
        // A good track plays first, so the bad one has to replace it and not leave it sounding.
        AudioEngine::playBackgroundMusic(kTwoSeconds, AudioLoop::Forever);
        AudioEngine::playBackgroundMusic(path, AudioLoop::Forever);
        EXPECT_TRUE(warnedAbout(path));
        EXPECT_EQ(AudioEngine::musicPath(), path);
        EXPECT_EQ(AudioEngine::musicState(), MusicState::Stopped);
        // A pause followed by a resume must not turn Stopped into Playing.
        AudioEngine::pauseBackgroundMusic();
        AudioEngine::resumeBackgroundMusic();
        EXPECT_FALSE(AudioEngine::isBackgroundMusicPlaying());
    }
}

TEST_F(AudioTest, MusicVolumeIsKeptBetweenZeroAndOne) {
    EXPECT_FLOAT_EQ(AudioEngine::getBackgroundMusicVolume(), 1.0f);
    // The rows share one volume and depend on their order: 1.7 and -0.3 are brought to the nearest
    // end of the range, while NaN and infinity are ignored and leave the 0.6 set just before them.
    const struct {
        float set;
        float expected;
    } cases[] = {{0.25f, 0.25f}, {0.0f, 0.0f}, {1.0f, 1.0f}, {1.7f, 1.0f}, {-0.3f, 0.0f},
                 {0.6f, 0.6f},   {std::nanf(""), 0.6f}, {std::numeric_limits<float>::infinity(), 0.6f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.set);
        AudioEngine::setBackgroundMusicVolume(c.set);
        EXPECT_FLOAT_EQ(AudioEngine::getBackgroundMusicVolume(), c.expected);
    }
}

}  // namespace
}  // namespace audio_test
