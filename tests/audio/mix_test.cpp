/*
 * Judges the engine's sounds by the samples its mixer writes: a block is rendered through mixInto
 * and its loudest sample compared with zero or a threshold. The calls under test change what the
 * next block holds. Two kinds of time pass here: stepFrames runs the engine's clock, which ends a
 * one-shot sound, while the mixed blocks read on through a loop's samples.
 */
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "audio_fixture.h"

namespace audio_test {
namespace {

using eng::AudioEngine;
using eng::AudioLoop;

// The loudest sample of a block mixed now.
int peak(int sampleRate, int frames = 1024) {
    // Two samples a frame, for stereo. The fill of 1 matters: a mixer that left the block
    // untouched would give a peak of 1, so 0 proves that silence was written.
    std::vector<int16_t> block(static_cast<size_t>(frames) * 2, 1);
    AudioEngine::mixInto(block.data(), frames, sampleRate);
    int loudest = 0;
    for (const int16_t s : block) loudest = std::max(loudest, std::abs(static_cast<int>(s)));
    return loudest;
}

// The generated tones have amplitude 0.5: about 16000 at full gain.
constexpr int kAudible = 8000;

TEST_F(AudioTest, MixedEffectSoundsWhilePlayingAndIsSilentAfterStop) {
    const struct {
        const std::string& path;
        int outputRate;
    } cases[] = {{kHalfSecond, 44100}, {kOddLength, 48000}, {kTwoSeconds, 22050}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(peak(c.outputRate), 0);
        const auto id = AudioEngine::playEffect(c.path);
        EXPECT_GT(peak(c.outputRate), kAudible);
        AudioEngine::stopEffect(id);
        EXPECT_EQ(peak(c.outputRate), 0);
    }
}

TEST_F(AudioTest, PausedAndEndedSoundsAreSilentAndLoopsKeepSounding) {
    AudioEngine::playEffect(kHalfSecond);
    AudioEngine::pauseAllEffects();
    EXPECT_EQ(peak(44100), 0);
    AudioEngine::resumeAllEffects();
    EXPECT_GT(peak(44100), kAudible);
    // 30 frames of a sixtieth of a second make up the sound's half second.
    stepFrames(30);
    EXPECT_EQ(peak(44100), 0);

    AudioEngine::playEffect(kHalfSecond, AudioLoop::Forever);
    for (int block = 0; block < 40; ++block) peak(44100);  // well past the sound's 22050 samples
    EXPECT_GT(peak(44100), kAudible);
}

TEST_F(AudioTest, MusicIsMixedAtItsVolume) {
    AudioEngine::playBackgroundMusic(kTwoSeconds, AudioLoop::Forever);
    const int full = peak(48000);
    EXPECT_GT(full, kAudible);
    AudioEngine::setBackgroundMusicVolume(0.5f);
    const int half = peak(48000);
    // With full at 16000 this accepts 6400 to 9600.
    EXPECT_NEAR(half, full / 2, full / 10);
    AudioEngine::setBackgroundMusicVolume(0.0f);
    EXPECT_EQ(peak(48000), 0);
    // Full volume again first, so that the silence below comes from the pause.
    AudioEngine::setBackgroundMusicVolume(1.0f);
    AudioEngine::pauseBackgroundMusic();
    EXPECT_EQ(peak(48000), 0);
    AudioEngine::resumeBackgroundMusic();
    EXPECT_GT(peak(48000), kAudible);
    AudioEngine::stopBackgroundMusic();
    EXPECT_EQ(peak(48000), 0);
}

TEST_F(AudioTest, MixingRefusesBadArgumentsAndSurvivesAFileGoneBadAfterItsLengthWasRead) {
    // The sevens are a marker: a refused call must not even clear the block.
    std::vector<int16_t> block(64, 7);
    AudioEngine::mixInto(nullptr, 32, 44100);
    AudioEngine::mixInto(block.data(), 0, 44100);
    AudioEngine::mixInto(block.data(), 32, 0);
    AudioEngine::mixInto(block.data(), -5, 44100);
    EXPECT_TRUE(std::all_of(block.begin(), block.end(), [](int16_t s) { return s == 7; }));

    const std::string path = copyAsset(kHalfSecond, "sfx/gone.ogg");
    AudioEngine::playEffect(path, AudioLoop::Forever);
    // Overwritten after the play but before the first mix, which then meets undecodable data.
    copyAsset(kGarbage, path);
    EXPECT_EQ(peak(44100), 0);
    EXPECT_TRUE(warnedAbout(path));
}

}  // namespace
}  // namespace audio_test
