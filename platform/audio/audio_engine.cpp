/*
 * Keeps the state of all sounds in one Engine behind one mutex. A public call typically takes the
 * lock, sweeps out what has played to its end, changes the state and records itself; warnings are
 * logged after the lock is released. Playing time is measured by clocks on EngineTime, so sounds
 * end on schedule even if nobody asks for samples. Files are read and decoded outside the lock,
 * and the state is checked again afterwards. mixInto() is the output side: it decodes samples on
 * first need and mixes what is playing. After end() nothing is loaded or started until a restart.
 */
#include "platform/audio/audio_engine.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <unordered_map>

#include "platform/audio/audio_mixer.h"
#include "platform/audio/ogg_decoder.h"
#include "platform/audio/play_clock.h"
#include "platform/base/bounded_record.h"
#include "platform/base/engine_time.h"
#include "platform/base/log.h"
#include "platform/base/process_state.h"
#include "platform/files/file_utils.h"

namespace eng {
namespace {

constexpr char kTag[] = "audio";
constexpr size_t kMaxCalls = 100000;
// The clock is a sum of 1/60 s steps; its rounding must not cost a whole frame.
constexpr double kEndTolerance = 1e-6;

// Shared by the cache, the live effects and the music track, so dropping it from the cache does
// not pull it from under a player. fullPath and info are fixed once loaded; pcm and decodeFailed
// are written later, under the engine's lock.
struct Sound {
    std::string fullPath;
    OggInfo info;
    std::shared_ptr<const OggPcm> pcm;  // decoded on its first mix
    // Stops further attempts and repeated warnings; the sound still runs its time, in silence.
    bool decodeFailed = false;
};
using SoundPtr = std::shared_ptr<Sound>;

struct Effect {
    std::string path;
    AudioLoop loop = AudioLoop::Once;
    EffectParams params;
    // Never null for an entry in Engine::effects: playEffect() adds none without a sound.
    SoundPtr sound;
    PlayClock clock;
    double cursor = 0;  // output position, in the sound's frames
};

struct Track {
    std::string path;
    AudioLoop loop = AudioLoop::Once;
    SoundPtr sound;  // null when the file could not be read
    // Playing and Paused imply a non-null sound; sweep() and mixInto() rely on it.
    MusicState state = MusicState::None;
    PlayClock clock;
    double cursor = 0;
};

struct Engine {
    std::mutex mutex;
    std::unordered_map<std::string, SoundPtr> sounds;  // by full path
    std::map<AudioId, Effect> effects;                 // live ones only
    Track music;
    float volume = 1.0f;
    // Next id to hand out. Once it reaches kInvalidAudioId it stays there and no more effects
    // start.
    AudioId nextId = 1;
    bool ended = false;
    BoundedRecord<AudioCall> calls{kMaxCalls};
};

Engine& engine() {
    static Engine* e = new Engine();  // never destroyed: host threads may call during exit
    return *e;
}

// Warnings are written after the engine's lock is released, so that a log
// observer may call back into the engine.
using Warnings = std::vector<std::string>;
void emit(const Warnings& warnings) {
    for (const auto& text : warnings) logWarning(kTag, text);
}

std::string quoted(const std::string& path) { return "\"" + path + "\""; }

bool finished(AudioLoop loop, const PlayClock& clock, const Sound& sound, double now) {
    // A looping sound never finishes. With the tolerance a 2 s sound is over once 1.999999 s have
    // been played.
    return loop == AudioLoop::Once && clock.played(now) >= sound.info.seconds - kEndTolerance;
}

// Drops the effects that have played out and stops a track that has.
void sweep(Engine& e, double now) {
    std::erase_if(e.effects, [&](const auto& entry) {
        const Effect& effect = entry.second;
        return finished(effect.loop, effect.clock, *effect.sound, now);
    });
    Track& music = e.music;
    // The state is tested first because the sound may be null when the track is not playing.
    if (music.state == MusicState::Playing && finished(music.loop, music.clock, *music.sound, now)) {
        music.state = MusicState::Stopped;
    }
}

// The caller holds the engine's lock, so records appear in the order the calls took effect.
void record(Engine& e, AudioCall call) {
    call.time = EngineTime::now();
    call.frame = EngineTime::frame();
    e.calls.push(std::move(call));
}

AudioCall call(AudioOp op, std::string path = {}, AudioId id = kInvalidAudioId) {
    AudioCall c;
    c.op = op;
    c.path = std::move(path);
    c.id = id;
    return c;
}

// Takes the lock itself, and the mutex is not recursive, so callers must not hold it.
bool engineEnded() {
    std::lock_guard lock(engine().mutex);
    return engine().ended;
}

// The cached sound, or the file read and probed now (outside the lock: a
// slow disk must not hold up other threads). Failures are not cached, so a
// file that appears later is found.
SoundPtr loadSound(const std::string& path, Warnings& warnings) {
    Engine& e = engine();
    const std::string full = FileUtils::fullPath(path);
    {
        std::lock_guard lock(e.mutex);
        if (const auto it = e.sounds.find(full); it != e.sounds.end()) return it->second;
    }
    const auto bytes = FileUtils::readBytes(full);
    if (!bytes) {
        warnings.push_back("sound file " + quoted(path) + " not found (" + full + ")");
        return nullptr;
    }
    std::string error;
    // Only the probed info is kept; the bytes are dropped and read again when samples are needed.
    const auto info = probeOgg(*bytes, error);
    if (!info) {
        warnings.push_back("sound file " + quoted(path) + " cannot be decoded: " + error);
        return nullptr;
    }
    auto sound = std::make_shared<Sound>();
    sound->fullPath = full;
    sound->info = *info;
    std::lock_guard lock(e.mutex);
    // end() may have run during the read; the cache it emptied must stay empty.
    if (e.ended) return sound;
    // If another thread loaded the same file meanwhile, emplace keeps its entry and this call
    // returns that one, so the samples are not held twice.
    return e.sounds.emplace(full, sound).first->second;
}

// Sounds about to be heard whose samples are not decoded yet.
std::vector<SoundPtr> soundsToDecode(Engine& e) {
    std::vector<SoundPtr> wanted;
    const auto want = [&](const SoundPtr& sound) {
        if (sound->pcm || sound->decodeFailed) return;
        // Several effects may share one sound; it is listed once so that it is decoded once.
        if (std::find(wanted.begin(), wanted.end(), sound) == wanted.end()) wanted.push_back(sound);
    };
    for (const auto& [id, effect] : e.effects) {
        if (!effect.clock.paused()) want(effect.sound);
    }
    if (e.music.state == MusicState::Playing) want(e.music.sound);
    return wanted;
}

struct Decoded {
    SoundPtr sound;
    std::shared_ptr<const OggPcm> pcm;
};

// Runs without the lock and so writes nothing into the sounds; the results come back as pairs for
// mixInto() to store. A null pcm marks a failure.
std::vector<Decoded> decodeAll(const std::vector<SoundPtr>& sounds, Warnings& warnings) {
    std::vector<Decoded> decoded;
    for (const auto& sound : sounds) {
        std::string error = "file no longer readable";
        std::optional<OggPcm> pcm;
        if (const auto bytes = FileUtils::readBytes(sound->fullPath)) pcm = decodeOgg(*bytes, error);
        if (!pcm) warnings.push_back("sound file " + quoted(sound->fullPath) + " cannot be decoded for output: " + error);
        decoded.push_back({sound, pcm ? std::make_shared<const OggPcm>(std::move(*pcm)) : nullptr});
    }
    return decoded;
}

}  // namespace

// Returns a fresh id even when the file is missing or the engine has ended, so a valid id does not
// prove that anything plays. kInvalidAudioId comes back only when the ids are used up.
AudioId AudioEngine::playEffect(const std::string& path, AudioLoop loop, float pitch, float pan, float gain) {
    Engine& e = engine();
    Warnings warnings;
    const SoundPtr sound = engineEnded() ? nullptr : loadSound(path, warnings);
    AudioId id = kInvalidAudioId;
    {
        std::lock_guard lock(e.mutex);
        const double now = EngineTime::now();
        sweep(e, now);
        if (e.nextId != kInvalidAudioId) {
            id = e.nextId++;
        } else {
            warnings.push_back("no effect ids left; " + quoted(path) + " not played");
        }
        const EffectParams params{pitch, pan, gain};
        // ended is tested again because end() may have run between the load and this lock.
        if (id != kInvalidAudioId && sound && !e.ended) {
            Effect effect{path, loop, params, sound, {}, 0};
            effect.clock.start(now);
            e.effects.emplace(id, std::move(effect));
            sweep(e, now);  // an empty sound ends at once
        }
        AudioCall c = call(AudioOp::PlayEffect, path, id);
        c.loop = loop == AudioLoop::Forever;
        c.params = params;
        record(e, std::move(c));
    }
    emit(warnings);
    return id;
}

void AudioEngine::stopEffect(AudioId id) {
    Engine& e = engine();
    std::lock_guard lock(e.mutex);
    e.effects.erase(id);
    record(e, call(AudioOp::StopEffect, {}, id));
}

void AudioEngine::stopAllEffects() {
    Engine& e = engine();
    std::lock_guard lock(e.mutex);
    e.effects.clear();
    record(e, call(AudioOp::StopAllEffects));
}

// Affects the effects live now; one started later plays at once, even before resumeAllEffects().
void AudioEngine::pauseAllEffects() {
    Engine& e = engine();
    std::lock_guard lock(e.mutex);
    const double now = EngineTime::now();
    // Swept first so that effects already over are dropped and not kept as paused ones.
    sweep(e, now);
    for (auto& [id, effect] : e.effects) effect.clock.pause(now);
    record(e, call(AudioOp::PauseAllEffects));
}

void AudioEngine::resumeAllEffects() {
    Engine& e = engine();
    std::lock_guard lock(e.mutex);
    const double now = EngineTime::now();
    sweep(e, now);
    for (auto& [id, effect] : e.effects) effect.clock.resume(now);
    record(e, call(AudioOp::ResumeAllEffects));
}

void AudioEngine::preloadEffect(const std::string& path) {
    Engine& e = engine();
    Warnings warnings;
    if (!engineEnded()) loadSound(path, warnings);
    {
        std::lock_guard lock(e.mutex);
        record(e, call(AudioOp::PreloadEffect, path));
    }
    emit(warnings);
}

void AudioEngine::unloadEffect(const std::string& path) {
    Engine& e = engine();
    const std::string full = FileUtils::fullPath(path);
    std::lock_guard lock(e.mutex);
    e.sounds.erase(full);
    // Live effects on this file end with it, while a music track keeps its own reference and plays
    // on.
    std::erase_if(e.effects, [&](const auto& entry) { return entry.second.sound->fullPath == full; });
    record(e, call(AudioOp::UnloadEffect, path));
}

void AudioEngine::playBackgroundMusic(const std::string& path, AudioLoop loop) {
    Engine& e = engine();
    Warnings warnings;
    const SoundPtr sound = engineEnded() ? nullptr : loadSound(path, warnings);
    {
        std::lock_guard lock(e.mutex);
        const double now = EngineTime::now();
        if (!e.ended) {
            // Replaces the track outright, whatever its state. When the file cannot be read the
            // old music still stops, and musicPath() gives the new path.
            e.music = Track{path, loop, sound, sound ? MusicState::Playing : MusicState::Stopped, {}, 0};
            e.music.clock.start(now);
            sweep(e, now);  // an empty track ends at once
        }
        AudioCall c = call(AudioOp::PlayMusic, path);
        c.loop = loop == AudioLoop::Forever;
        record(e, std::move(c));
    }
    emit(warnings);
}

void AudioEngine::stopBackgroundMusic() {
    Engine& e = engine();
    std::lock_guard lock(e.mutex);
    Track& music = e.music;
    if (music.state == MusicState::Playing || music.state == MusicState::Paused) {
        music.state = MusicState::Stopped;
        music.cursor = 0;
    }
    record(e, call(AudioOp::StopMusic, music.path));
}

void AudioEngine::pauseBackgroundMusic() {
    Engine& e = engine();
    std::lock_guard lock(e.mutex);
    const double now = EngineTime::now();
    // Without the sweep a track past its end would turn Paused, and a resume would bring it back
    // as Playing.
    sweep(e, now);
    Track& music = e.music;
    if (music.state == MusicState::Playing) {
        music.clock.pause(now);
        music.state = MusicState::Paused;
    }
    record(e, call(AudioOp::PauseMusic, music.path));
}

void AudioEngine::resumeBackgroundMusic() {
    Engine& e = engine();
    std::lock_guard lock(e.mutex);
    Track& music = e.music;
    if (music.state == MusicState::Paused) {
        music.clock.resume(EngineTime::now());
        music.state = MusicState::Playing;
    }
    record(e, call(AudioOp::ResumeMusic, music.path));
}

bool AudioEngine::isBackgroundMusicPlaying() {
    Engine& e = engine();
    std::lock_guard lock(e.mutex);
    sweep(e, EngineTime::now());
    const bool playing = e.music.state == MusicState::Playing;
    AudioCall c = call(AudioOp::IsMusicPlaying, e.music.path);
    c.result = playing;
    record(e, std::move(c));
    return playing;
}

float AudioEngine::getBackgroundMusicVolume() {
    Engine& e = engine();
    std::lock_guard lock(e.mutex);
    AudioCall c = call(AudioOp::GetMusicVolume);
    c.volume = e.volume;
    record(e, std::move(c));
    return e.volume;
}

void AudioEngine::setBackgroundMusicVolume(float volume) {
    Engine& e = engine();
    Warnings warnings;
    {
        std::lock_guard lock(e.mutex);
        // std::clamp would let NaN through, so it is refused first. 1.5 is stored as 1, −0.2 as 0.
        if (std::isfinite(volume)) {
            e.volume = std::clamp(volume, 0.0f, 1.0f);
        } else {
            warnings.push_back("music volume must be a number; kept " + std::to_string(e.volume));
        }
        AudioCall c = call(AudioOp::SetMusicVolume);
        c.volume = volume;
        record(e, std::move(c));
    }
    emit(warnings);
}

void AudioEngine::end() {
    Engine& e = engine();
    std::lock_guard lock(e.mutex);
    e.effects.clear();
    if (e.music.state == MusicState::Playing || e.music.state == MusicState::Paused) {
        e.music.state = MusicState::Stopped;
    }
    // The state can no longer be Playing here, so nothing goes on to read the missing sound.
    e.music.sound = nullptr;
    e.sounds.clear();
    e.ended = true;
    record(e, call(AudioOp::End));
}

// Works in three steps: list the sounds lacking samples under the lock, decode them without it,
// then store and mix under it again. An effect started meanwhile on an undecoded sound is skipped
// until a later call.
void AudioEngine::mixInto(int16_t* interleavedStereo, int frames, int sampleRate) {
    if (interleavedStereo == nullptr || frames <= 0 || sampleRate <= 0) return;
    Engine& e = engine();
    Warnings warnings;
    std::vector<SoundPtr> wanted;
    {
        std::lock_guard lock(e.mutex);
        sweep(e, EngineTime::now());
        wanted = soundsToDecode(e);
    }
    const auto decoded = decodeAll(wanted, warnings);

    // Two floats per frame: 512 frames need 1024. Summing in float lets loud sums pass the 16-bit
    // range until writeClamped() runs.
    std::vector<float> mix(static_cast<size_t>(frames) * 2, 0.0f);
    {
        std::lock_guard lock(e.mutex);
        for (const auto& d : decoded) {
            // Another thread's mix may have decoded it first; those samples are kept.
            if (d.sound->pcm) continue;
            d.sound->pcm = d.pcm;
            d.sound->decodeFailed = !d.pcm;
        }
        // Time may have moved on during the decoding, so what ended meanwhile is dropped before
        // mixing.
        sweep(e, EngineTime::now());
        for (auto& [id, effect] : e.effects) {
            if (effect.clock.paused() || !effect.sound->pcm) continue;
            mixSound(*effect.sound->pcm, effect.cursor, effect.loop,
                     channelGains(effect.params.gain, effect.params.pan), mix, sampleRate);
        }
        Track& music = e.music;
        if (music.state == MusicState::Playing && music.sound->pcm) {
            // Music follows the music volume with pan 0; effects use their own gain and pan
            // instead.
            mixSound(*music.sound->pcm, music.cursor, music.loop, channelGains(e.volume, 0.0f), mix, sampleRate);
        }
    }
    writeClamped(mix, interleavedStereo);
    emit(warnings);
}

std::vector<AudioCall> AudioEngine::callLog() { return engine().calls.snapshot(); }

void AudioEngine::clearCallLog() { engine().calls.clear(); }

std::string AudioEngine::musicPath() {
    std::lock_guard lock(engine().mutex);
    return engine().music.path;
}

MusicState AudioEngine::musicState() {
    Engine& e = engine();
    std::lock_guard lock(e.mutex);
    // Without this a track that has run out would still be reported as Playing.
    sweep(e, EngineTime::now());
    return e.music.state;
}

std::vector<LiveEffect> AudioEngine::liveEffects() {
    Engine& e = engine();
    std::lock_guard lock(e.mutex);
    const double now = EngineTime::now();
    sweep(e, now);
    std::vector<LiveEffect> live;
    for (const auto& [id, effect] : e.effects) {
        live.push_back({id, effect.path, effect.loop == AudioLoop::Forever, effect.clock.paused(), effect.clock.played(now)});
    }
    return live;
}

bool AudioEngine::hasEnded() { return engineEnded(); }

void AudioEngine::setNextEffectIdForTests(AudioId next) {
    std::lock_guard lock(engine().mutex);
    engine().nextId = std::max<AudioId>(next, 1);
}

namespace {
// No sounds, no data, volume 1, next id 1, an empty record.
[[maybe_unused]] const bool kRestarts = ProcessState::onRestart("AudioEngine", [] {
    Engine& e = engine();
    std::lock_guard lock(e.mutex);
    e.sounds.clear();
    e.effects.clear();
    e.music = Track{};
    e.volume = 1.0f;
    e.nextId = 1;
    // Lets sounds load and play again after an earlier end().
    e.ended = false;
    e.calls.clear();
}, ProcessState::Stage::Engine);
}  // namespace

}  // namespace eng
