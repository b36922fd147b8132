/*
 * Checks the audio engine's effects, ids, cache and call log without listening to any sound. Most
 * tests start an effect, step the simulated clock by sixtieths of a second and ask whether its id
 * is still live. A half-second sound lasts 30 frames, so being live after 29 and gone after one
 * more pins its length exactly. The fixture restarts the engine before each test, so ids, time and
 * the call log can be compared with fixed values.
 */
#include <algorithm>
#include <filesystem>

#include "audio_fixture.h"
#include "platform/base/log.h"
#include "platform/base/engine_time.h"

namespace audio_test {
namespace {

using eng::AudioEngine;
using eng::AudioId;
using eng::AudioLoop;

struct LengthCase {
    std::string path;
    int lastLiveFrame;  // the effect has ended one frame later
};

TEST_F(AudioTest, OnceEffectEndsAfterItsFilesLengthOnTheSimulatedClock) {
    // The frame is the length times 60, rounded up, minus one. Two seconds make 120 frames, so 119
    // is the last live one. One sample at 8000 Hz is far shorter than a frame, so that effect is
    // live before any step and gone after the first.
    const LengthCase cases[] = {
        {kHalfSecond, 29},  // 0.5 s: 30 frames, so gone at frame 30
        {kOddLength, 30},   // 0.51 s: part of frame 31 still plays
        {kTwoSeconds, 119},
        {kOneSample, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // Every case gets its own restart, so no effect or elapsed time carries over from the case
        // before.
        eng::ProcessState::restart();
        const AudioId id = AudioEngine::playEffect(c.path);
        stepFrames(c.lastLiveFrame);
        EXPECT_TRUE(isLive(id));
        stepFrames(1);
        EXPECT_FALSE(isLive(id));
        EXPECT_FALSE(warnedAbout(c.path));
    }
}

TEST_F(AudioTest, PausedTimeDoesNotCountAndPauseResumeAreIdempotent) {
    const AudioId id = AudioEngine::playEffect(kHalfSecond);
    stepFrames(10);
    AudioEngine::pauseAllEffects();
    AudioEngine::pauseAllEffects();  // the background event and the host's callback both pause
    stepFrames(100);
    ASSERT_EQ(AudioEngine::liveEffects().size(), 1u);
    EXPECT_TRUE(AudioEngine::liveEffects()[0].paused);
    AudioEngine::resumeAllEffects();
    AudioEngine::resumeAllEffects();
    // Ten frames before the pause and 19 after it make 29. The 100 frames in between must not
    // count, or the effect would already be gone.
    stepFrames(19);
    EXPECT_TRUE(isLive(id));
    stepFrames(1);
    EXPECT_FALSE(isLive(id));
}

TEST_F(AudioTest, EffectStartedWhilePausedPlaysAndResumeLeavesItsTimeAlone) {
    const AudioId early = AudioEngine::playEffect(kHalfSecond);
    AudioEngine::pauseAllEffects();
    const AudioId late = AudioEngine::playEffect(kHalfSecond);
    stepFrames(30);
    EXPECT_TRUE(isLive(early));
    // Pausing acts on the effects live at that moment. The one started afterwards runs at once and
    // has used up its 30 frames.
    EXPECT_FALSE(isLive(late));
    AudioEngine::resumeAllEffects();
    // The early effect was paused before any frame passed, so it still has all 30 to play.
    stepFrames(29);
    EXPECT_TRUE(isLive(early));
    stepFrames(1);
    EXPECT_FALSE(isLive(early));
}

TEST_F(AudioTest, LoopingEffectLastsUntilStoppedAndStoppingAnythingElseIsHarmless) {
    const AudioId looping = AudioEngine::playEffect(kHalfSecond, AudioLoop::Forever);
    const AudioId once = AudioEngine::playEffect(kHalfSecond);
    // Ten seconds, twenty times the sound's length, so only looping can keep an effect alive.
    stepFrames(600);
    EXPECT_TRUE(isLive(looping));
    EXPECT_FALSE(isLive(once));

    // Three ids with nothing to stop: the invalid one, one whose effect has ended, and one never
    // handed out.
    AudioEngine::stopEffect(eng::kInvalidAudioId);
    AudioEngine::stopEffect(once);
    AudioEngine::stopEffect(12345);
    EXPECT_TRUE(isLive(looping));
    AudioEngine::stopEffect(looping);
    AudioEngine::stopEffect(looping);
    EXPECT_TRUE(AudioEngine::liveEffects().empty());

    const AudioId a = AudioEngine::playEffect(kTwoSeconds, AudioLoop::Forever);
    const AudioId b = AudioEngine::playEffect(kHalfSecond, AudioLoop::Forever);
    AudioEngine::stopAllEffects();
    EXPECT_FALSE(isLive(a));
    EXPECT_FALSE(isLive(b));
}

TEST_F(AudioTest, IdsStartAtOneAndAreNeverReused) {
    std::vector<AudioId> ids;
    ids.push_back(AudioEngine::playEffect(kHalfSecond));
    // A file that cannot be played still uses up an id, here 2, so the next effect gets 3.
    ids.push_back(AudioEngine::playEffect(kMissing));
    AudioEngine::stopEffect(ids.back());
    ids.push_back(AudioEngine::playEffect(kOneSample));
    stepFrames(1);
    AudioEngine::stopAllEffects();
    AudioEngine::unloadEffect(kHalfSecond);
    ids.push_back(AudioEngine::playEffect(kHalfSecond, AudioLoop::Forever));
    // Ending the engine does not reset the counter: the play after it gets 5. The stops and the
    // unload before it leave the numbering alone as well.
    AudioEngine::end();
    ids.push_back(AudioEngine::playEffect(kHalfSecond));
    EXPECT_EQ(ids, (std::vector<AudioId>{1, 2, 3, 4, 5}));
}

TEST_F(AudioTest, TheAllBitsSetIdIsNeverGivenOut) {
    // Puts the counter one below the invalid id, so the next effect takes the last usable number.
    // After that, calls return the invalid id instead of wrapping round to numbers already given
    // out.
    AudioEngine::setNextEffectIdForTests(eng::kInvalidAudioId - 1);
    const AudioId last = AudioEngine::playEffect(kHalfSecond, AudioLoop::Forever);
    EXPECT_EQ(last, eng::kInvalidAudioId - 1);
    EXPECT_EQ(AudioEngine::playEffect(kHalfSecond), eng::kInvalidAudioId);
    EXPECT_EQ(AudioEngine::playEffect(kHalfSecond), eng::kInvalidAudioId);
    EXPECT_TRUE(warnedAbout(kHalfSecond));
    // The refused calls left nothing behind; the looping effect with the last id is still the only
    // one.
    ASSERT_EQ(AudioEngine::liveEffects().size(), 1u);
    EXPECT_EQ(AudioEngine::liveEffects()[0].id, last);
}

TEST_F(AudioTest, MissingOrUndecodableFileWarnsAndGivesAFreshIdThatHasEnded) {
    for (const auto& path : {kMissing, kEmptyFile, kGarbage, kTruncated, kText}) {
        SCOPED_TRACE(path);
        // Cleared for each path, so the warning found below comes from this pass.
        eng::clearCapturedLog();
        const AudioId once = AudioEngine::playEffect(path);
        const AudioId looping = AudioEngine::playEffect(path, AudioLoop::Forever);
        EXPECT_NE(once, eng::kInvalidAudioId);
        EXPECT_GT(looping, once);
        EXPECT_FALSE(isLive(once));
        EXPECT_FALSE(isLive(looping));
        EXPECT_TRUE(warnedAbout(path));
        // None of these calls has a playing or loaded sound to act on, and the loop goes on to the
        // next path regardless.
        AudioEngine::stopEffect(once);
        AudioEngine::preloadEffect(path);
        AudioEngine::unloadEffect(path);
    }
    // A good file still plays after all that.
    EXPECT_TRUE(isLive(AudioEngine::playEffect(kHalfSecond)));
}

TEST_F(AudioTest, PreloadKeepsTheLengthUntilUnloadAndUnloadStopsItsEffects) {
    const std::string path = copyAsset(kHalfSecond, "sfx/preloaded.ogg");
    AudioEngine::preloadEffect(path);
    // With the file gone, the plays below can take the length only from what the preload kept.
    std::filesystem::remove(assetFile(path));

    const AudioId cached = AudioEngine::playEffect(path);
    const AudioId looping = AudioEngine::playEffect(path, AudioLoop::Forever);
    const AudioId other = AudioEngine::playEffect(kHalfSecond, AudioLoop::Forever);
    // One frame short of the end, so when the cached effect disappears below it is the unload that
    // ended it, not its length.
    stepFrames(29);
    EXPECT_TRUE(isLive(cached));
    EXPECT_FALSE(warnedAbout(path));

    AudioEngine::unloadEffect(path);
    EXPECT_FALSE(isLive(cached));
    EXPECT_FALSE(isLive(looping));
    EXPECT_TRUE(isLive(other));
    // The unload dropped the kept length, so this play looks for the deleted file again and warns.
    EXPECT_FALSE(isLive(AudioEngine::playEffect(path)));
    EXPECT_TRUE(warnedAbout(path));
}

TEST_F(AudioTest, FileThatAppearsLaterIsFound) {
    const std::string path = "sfx/late.ogg";
    // A failed lookup must not be remembered, or the copy made next at the same path would go
    // unnoticed.
    EXPECT_FALSE(isLive(AudioEngine::playEffect(path)));
    copyAsset(kHalfSecond, path);
    EXPECT_TRUE(isLive(AudioEngine::playEffect(path)));
}

TEST_F(AudioTest, AbsolutePathsAreUsedAsTheyAre) {
    const AudioId id = AudioEngine::playEffect(assetFile(kHalfSecond));
    // The exact end at frame 30 shows that the real file was read, not just that an id came back.
    stepFrames(29);
    EXPECT_TRUE(isLive(id));
    stepFrames(1);
    EXPECT_FALSE(isLive(id));
}

TEST_F(AudioTest, EndStopsEverythingAndLaterCallsAreHarmless) {
    AudioEngine::playEffect(kHalfSecond, AudioLoop::Forever);
    AudioEngine::playBackgroundMusic(kTwoSeconds, AudioLoop::Forever);
    AudioEngine::end();
    EXPECT_TRUE(AudioEngine::hasEnded());
    EXPECT_TRUE(AudioEngine::liveEffects().empty());
    EXPECT_FALSE(AudioEngine::isBackgroundMusicPlaying());

    // After the end a play still returns a usable id, but nothing becomes live under it.
    const AudioId after = AudioEngine::playEffect(kHalfSecond, AudioLoop::Forever);
    EXPECT_NE(after, eng::kInvalidAudioId);
    EXPECT_FALSE(isLive(after));
    AudioEngine::playBackgroundMusic(kHalfSecond, AudioLoop::Forever);
    AudioEngine::resumeBackgroundMusic();
    AudioEngine::resumeAllEffects();
    AudioEngine::preloadEffect(kHalfSecond);
    AudioEngine::stopEffect(after);
    AudioEngine::end();
    EXPECT_FALSE(AudioEngine::isBackgroundMusicPlaying());
    EXPECT_TRUE(AudioEngine::liveEffects().empty());
    // The path is still that of the music started before the end; the later request did not
    // replace it.
    EXPECT_EQ(AudioEngine::musicPath(), kTwoSeconds);
    const auto log = AudioEngine::callLog();
    // Calls are recorded even after the end, so both end() calls appear. The last entry is the
    // music query, which shows that liveEffects() and musicPath() leave no record.
    EXPECT_EQ(std::count_if(log.begin(), log.end(), [](const auto& c) { return c.op == eng::AudioOp::End; }), 2);
    EXPECT_EQ(log.back().op, eng::AudioOp::IsMusicPlaying);
}

TEST_F(AudioTest, EveryCallIsRecordedInOrderWithItsSimulatedTimeAndFrame) {
    const AudioId id = AudioEngine::playEffect(kHalfSecond, AudioLoop::Forever, 1.5f, -0.5f, 0.25f);
    stepFrames(3);
    AudioEngine::stopEffect(id);
    // The file is missing, yet the request is recorded with its path, and the query one frame
    // later reports false.
    AudioEngine::playBackgroundMusic(kMissing, AudioLoop::Once);
    stepFrames(1);
    AudioEngine::isBackgroundMusicPlaying();
    AudioEngine::setBackgroundMusicVolume(0.5f);

    const auto log = AudioEngine::callLog();
    // Five engine calls make five entries; stepping the clock adds none. The frames are 0, 3, 3, 4
    // and 4, and the time at frame 3 is 3/60, or 0.05 s.
    ASSERT_EQ(log.size(), 5u);
    EXPECT_EQ(log[0].op, eng::AudioOp::PlayEffect);
    EXPECT_EQ(log[0].path, kHalfSecond);
    EXPECT_TRUE(log[0].loop);
    EXPECT_EQ(log[0].id, id);
    EXPECT_EQ(log[0].frame, 0u);
    EXPECT_FLOAT_EQ(log[0].params.pitch, 1.5f);
    EXPECT_FLOAT_EQ(log[0].params.pan, -0.5f);
    EXPECT_FLOAT_EQ(log[0].params.gain, 0.25f);
    EXPECT_EQ(log[1].op, eng::AudioOp::StopEffect);
    EXPECT_EQ(log[1].id, id);
    EXPECT_EQ(log[1].frame, 3u);
    EXPECT_DOUBLE_EQ(log[1].time, 3.0 / 60.0);
    EXPECT_EQ(log[2].op, eng::AudioOp::PlayMusic);
    EXPECT_EQ(log[2].path, kMissing);
    EXPECT_FALSE(log[2].loop);
    EXPECT_EQ(log[3].op, eng::AudioOp::IsMusicPlaying);
    EXPECT_FALSE(log[3].result);
    EXPECT_EQ(log[3].frame, 4u);
    EXPECT_EQ(log[4].op, eng::AudioOp::SetMusicVolume);
    EXPECT_FLOAT_EQ(log[4].volume, 0.5f);
}

TEST_F(AudioTest, LongPathsAreKeptWhole) {
    // The path is 1508 characters long and must come back uncut from both the call log and the
    // warning text.
    const std::string longName = "sfx/" + std::string(1500, 'n') + ".ogg";
    AudioEngine::playEffect(longName);
    EXPECT_EQ(AudioEngine::callLog().back().path, longName);
    EXPECT_TRUE(warnedAbout(longName));
}

}  // namespace
}  // namespace audio_test
