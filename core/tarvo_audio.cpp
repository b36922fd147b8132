/*
 * Turns the game's sound names into calls on the audio engine: soundFile adds the extension and
 * checks the length, and a name that fails is not passed on. The two switches live in the
 * key-value store; playEffect and the theme methods ask them, while playBackgroundMusic plays
 * without asking. setVolume fades the music in timed steps run as an action on a layer, with the
 * fade's progress kept in static fields.
 */
#include "core/tarvo_audio.h"

#include <cmath>

#include "core/game_tables.h"
#include "platform/actions/composite_actions.h"
#include "platform/actions/instant_actions.h"
#include "platform/actions/interval_actions.h"
#include "platform/audio/audio_engine.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/scene/node.h"
#include "platform/store/key_value_store.h"

// One fade's state for the whole game: setVolume fills these fields and each step of the fade
// reads them.
float TarvoAudio::targetVolume = 1.0f;
float TarvoAudio::volumeNow = 1.0f;
float TarvoAudio::difPerUpdate = 0.0f;
int TarvoAudio::totalUpdate = 0;

namespace {

// The audio engine takes names of at most this length.
constexpr size_t kMaxPathLength = 1023;
constexpr float kVolumeStepSeconds = 0.06f;

// name + ".ogg", or nothing when it would not fit the engine's path length.
bool soundFile(const std::string& name, std::string& file) {
    // The limit counts the extension too, so a name of up to 1019 characters passes.
    file = name + ".ogg";
    if (file.size() <= kMaxPathLength) return true;
    eng::logWarning("audio", "sound name too long, not played: " + name.substr(0, 64) + "...");
    return false;
}

eng::AudioLoop loopMode(bool loop) { return loop ? eng::AudioLoop::Forever : eng::AudioLoop::Once; }

}  // namespace

unsigned int TarvoAudio::playEffect(const std::string& name, bool loop) {
    // The switch is read at each call, so a change holds from the next effect; setting it does not
    // stop effects already playing.
    if (!isEffectEnabled()) return kNoEffect;
    std::string file;
    if (!soundFile(name, file)) return kNoEffect;
    return eng::AudioEngine::playEffect(file, loopMode(loop), 1.0f, 0.0f, 1.0f);
}

void TarvoAudio::stop(unsigned int effectId) { eng::AudioEngine::stopEffect(effectId); }
void TarvoAudio::stopAllEffects() { eng::AudioEngine::stopAllEffects(); }
void TarvoAudio::pauseAllEffects() { eng::AudioEngine::pauseAllEffects(); }
void TarvoAudio::resumeAllEffects() { eng::AudioEngine::resumeAllEffects(); }

void TarvoAudio::preloadEffect(const std::string& name) {
    std::string file;
    if (soundFile(name, file)) eng::AudioEngine::preloadEffect(file);
}

void TarvoAudio::unloadEffect(const std::string& name) {
    std::string file;
    if (soundFile(name, file)) eng::AudioEngine::unloadEffect(file);
}

void TarvoAudio::playBackgroundMusic(const std::string& name, bool loop) {
    std::string file;
    if (soundFile(name, file)) eng::AudioEngine::playBackgroundMusic(file, loopMode(loop));
}

void TarvoAudio::stopBackgroundMusic() { eng::AudioEngine::stopBackgroundMusic(); }
void TarvoAudio::pauseBackgroundMusic() { eng::AudioEngine::pauseBackgroundMusic(); }
void TarvoAudio::resumeBackgroundMusic() { eng::AudioEngine::resumeBackgroundMusic(); }
bool TarvoAudio::isBackgroundMusicPlaying() { return eng::AudioEngine::isBackgroundMusicPlaying(); }

// A switch that was never stored counts as on.
bool TarvoAudio::isEffectEnabled() { return eng::KeyValueStore::shared().getBool(game::keys::kEffect, true); }
void TarvoAudio::setEffectEnabled(bool enabled) { eng::KeyValueStore::shared().setBool(game::keys::kEffect, enabled); }
bool TarvoAudio::isMusicEnabled() { return eng::KeyValueStore::shared().getBool(game::keys::kMusic, true); }
void TarvoAudio::setMusicEnabled(bool enabled) { eng::KeyValueStore::shared().setBool(game::keys::kMusic, enabled); }

void TarvoAudio::playMainTheme() {
    // Whatever track is playing is left alone, so a repeated call does not restart the theme.
    if (isBackgroundMusicPlaying() || !isMusicEnabled()) return;
    playBackgroundMusic("sfx/theme", true);
}

namespace {
// Unlike the main theme, this replaces a track that is playing. With music off it returns before
// the stop.
void playGameThemeNamed(const std::string& name) {
    if (!TarvoAudio::isMusicEnabled()) return;
    if (TarvoAudio::isBackgroundMusicPlaying()) TarvoAudio::stopBackgroundMusic();
    TarvoAudio::playBackgroundMusic(name, true);
}
}  // namespace

void TarvoAudio::playGameTheme() { playGameThemeNamed("sfx/gameplay"); }
void TarvoAudio::playGameTheme(int n) { playGameThemeNamed("sfx/gameplay" + std::to_string(n)); }
void TarvoAudio::playGameTheme(int low, int high) { playGameTheme(eng::Random::intIn(low, high)); }

void TarvoAudio::setVolume(eng::Node* layer, float duration, float volume) {
    if (!layer) return;
    targetVolume = volume;
    // The cast drops the fraction: 1 s gives 16 steps, which together take 0.96 s.
    totalUpdate = static_cast<int>(duration / kVolumeStepSeconds);
    // At least one step, since the count is a divisor below; a duration of 0 makes the whole
    // change in one step.
    if (totalUpdate <= 0) totalUpdate = 1;
    volumeNow = eng::AudioEngine::getBackgroundMusicVolume();
    // The size of a step without its sign, as the step picks the direction: from 1.0 to 0.2 in 16
    // steps it is 0.05.
    difPerUpdate = std::fabs(volumeNow - targetVolume) / static_cast<float>(totalUpdate);
    auto step = eng::CallFunc::create([] {
        if (targetVolume < volumeNow) volumeNow -= difPerUpdate;
        if (targetVolume > volumeNow) volumeNow += difPerUpdate;
        // Rounding, or a target outside 0 to 1, could carry the sum out of the range.
        if (volumeNow < 0.0f) {
            volumeNow = 0.0f;
        } else if (volumeNow > 1.0f) {
            volumeNow = 1.0f;
        }
        eng::AudioEngine::setBackgroundMusicVolume(volumeNow);
    });
    // The delay stands first in each round, so the first change comes 0.06 s after the call.
    layer->runAction(eng::Repeat::create(
        eng::Sequence::create({eng::DelayTime::create(kVolumeStepSeconds), step}), static_cast<unsigned>(totalUpdate)));
}
