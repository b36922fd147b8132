/*
 * Checks TarvoAudio against the engine's record of audio calls rather than against sound. The
 * tests call it, then read back which effects and tracks the engine was asked to start, the
 * current music path and the volume. The record and the switches are shared by the whole process,
 * so the counts rely on the fixture restarting the process state before a test. The volume test
 * also launches the game, since its fade takes a layer and needs running frames.
 */
#include <gtest/gtest.h>

#include "core/tarvo_audio.h"
#include "platform/audio/audio_engine.h"
#include "platform/scene/director.h"
#include "support/game_fixture.h"
#include "support/records.h"

namespace {

class AudioService : public GameTest {
protected:
    // Effects and tracks started, in order.
    static std::vector<eng::AudioCall> plays() {
        return records::audioCalls({eng::AudioOp::PlayEffect, eng::AudioOp::PlayMusic});
    }
};

TEST_F(AudioService, EffectsFollowTheirSwitchAndAppendTheExtension) {
    const unsigned id = TarvoAudio::playEffect("sfx/touch");
    EXPECT_NE(id, TarvoAudio::kNoEffect);
    ASSERT_EQ(plays().size(), 1u);
    EXPECT_EQ(plays()[0].path, "sfx/touch.ogg");
    TarvoAudio::setEffectEnabled(false);
    EXPECT_EQ(TarvoAudio::playEffect("sfx/touch", true), TarvoAudio::kNoEffect);
    TarvoAudio::stop(TarvoAudio::kNoEffect);  // harmless
    EXPECT_EQ(plays().size(), 1u);
}

TEST_F(AudioService, ThemeRules) {
    TarvoAudio::playMainTheme();
    TarvoAudio::playMainTheme();  // a playing theme is never restarted
    EXPECT_EQ(plays().size(), 1u);
    EXPECT_EQ(eng::AudioEngine::musicPath(), "sfx/theme.ogg");

    TarvoAudio::playGameTheme(3);
    EXPECT_EQ(eng::AudioEngine::musicPath(), "sfx/gameplay3.ogg");
    EXPECT_TRUE(plays().back().loop);
    TarvoAudio::stopBackgroundMusic();
    TarvoAudio::playMainTheme();
    EXPECT_EQ(eng::AudioEngine::musicPath(), "sfx/theme.ogg");

    TarvoAudio::stopBackgroundMusic();
    TarvoAudio::setMusicEnabled(false);
    // The list keeps growing through the test, so the calls that must stay silent are measured
    // against a count taken here, not against zero.
    const size_t before = plays().size();
    TarvoAudio::playMainTheme();
    TarvoAudio::playGameTheme(2);
    EXPECT_EQ(plays().size(), before);
    TarvoAudio::playBackgroundMusic("sfx/theme", false);  // plays whatever the switch says
    EXPECT_EQ(plays().size(), before + 1);
}

TEST_F(AudioService, AShortVolumeFadeSetsTheTargetInOneStep) {
    ASSERT_TRUE(launch());
    game.step();
    TarvoAudio::setVolume(game.screenLayer(), 0.03f, 0.25f);
    EXPECT_EQ(TarvoAudio::totalUpdate, 1);
    // Three frames of 1/60 s reach 0.05 s and the fourth about 0.067 s, so a change due at 0.06 s
    // shows up in the fourth.
    game.stepFrames(3);
    EXPECT_EQ(eng::AudioEngine::getBackgroundMusicVolume(), 1.0f);
    game.stepFrames(1);  // 0.06 s after the call
    EXPECT_NEAR(eng::AudioEngine::getBackgroundMusicVolume(), 0.25f, 1e-6);
}

}  // namespace
