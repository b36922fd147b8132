#pragma once
// A fresh audio engine and clock per test, over an asset folder of generated
// sounds whose lengths are known exactly.

#include <gtest/gtest.h>

#include <string>

#include "platform/audio/audio_engine.h"
#include "platform/base/process_state.h"

namespace audio_test {

// The generated assets (relative to the asset root).
inline const std::string kHalfSecond = "sfx/half.ogg";      // 0.5 s, 44100 Hz mono
inline const std::string kOddLength = "sfx/odd.ogg";        // 0.51 s, 22050 Hz stereo
inline const std::string kTwoSeconds = "sfx/two.ogg";       // 2 s, 48000 Hz stereo
inline const std::string kOneSample = "sfx/blip.ogg";       // 1 sample at 8000 Hz
inline const std::string kMissing = "sfx/missing.ogg";
inline const std::string kEmptyFile = "sfx/empty.ogg";      // 0 bytes
inline const std::string kGarbage = "sfx/garbage.ogg";      // random bytes
inline const std::string kTruncated = "sfx/truncated.ogg";  // the first 60 bytes of a real file
inline const std::string kText = "sfx/text.ogg";            // a text file with the wrong name

class AudioTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    // One animation interval per frame, as the director steps.
    static void stepFrames(int frames);
    static bool isLive(eng::AudioId id);
    // A private copy of a generated sound, for tests that delete it.
    static std::string copyAsset(const std::string& from, const std::string& to);
    static std::string assetFile(const std::string& path);
    static bool warnedAbout(const std::string& path);
};

}  // namespace audio_test
