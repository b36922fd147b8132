#pragma once
// The simple audio engine: sound effects and one background music track.
//
// Paths are asset paths (relative: a package asset; absolute: used as is) of
// Ogg Vorbis files. A file is read once to learn its length, which is kept
// per path until unloaded. A non-looping effect, or a non-looping track, ends
// when it has played its length on the simulated clock (EngineTime::now());
// paused spans do not count. Nothing needs ticking: state is worked out at
// each call. A missing or undecodable file is a warning (tag "audio"), never
// an error: an effect still gets a fresh id that has already ended, and a
// track becomes stopped at once.
//
// Every function is safe from any thread. Every call, queries included, is
// kept in an ordered record with its simulated time and frame.
//
// Output: silent unless someone pulls samples. A real output (the desktop
// runner's audio device) calls mixInto from its own callback thread; the
// first mix of a sound decodes it (outside the engine's lock) and keeps the
// samples with its length. Effects are mixed at their gain and pan, the
// track at the music volume; pitch is not applied. The mix follows the
// output's own sample count, so it may trail the simulated clock slightly; a
// sound stops sounding as soon as the engine takes it as ended or stopped.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/audio_types.h"

namespace eng {

class AudioEngine {
public:
    AudioEngine() = delete;

    // Effects. Stopping kInvalidAudioId, or any unknown or finished id, is
    // harmless. Once every id has been given out, play warns and returns
    // kInvalidAudioId rather than reuse one.
    static AudioId playEffect(const std::string& path, AudioLoop loop = AudioLoop::Once,
                              float pitch = 1.0f, float pan = 0.0f, float gain = 1.0f);
    static void stopEffect(AudioId id);
    static void stopAllEffects();
    // Pauses the effects playing now; resume continues those. Both idempotent.
    static void pauseAllEffects();
    static void resumeAllEffects();
    // Learns the file's length ahead of use. Unloading forgets it and stops
    // the effects playing that path.
    static void preloadEffect(const std::string& path);
    static void unloadEffect(const std::string& path);

    // Music: one track. Play replaces any track and starts it from the
    // beginning. Stop keeps the track's data. Resume continues only a
    // paused track: never a stopped or never-started one.
    static void playBackgroundMusic(const std::string& path, AudioLoop loop);
    static void stopBackgroundMusic();
    static void pauseBackgroundMusic();
    static void resumeBackgroundMusic();
    // True only while playing: not while paused, stopped or finished.
    static bool isBackgroundMusicPlaying();
    // 0..1, initially 1; values outside are clamped, a non-finite one ignored.
    static float getBackgroundMusicVolume();
    static void setBackgroundMusicVolume(float volume);

    // Stops everything and releases all data; later calls are recorded and
    // harmless (an effect gets a fresh id that has already ended).
    static void end();

    // Output: fills frames of interleaved 16-bit stereo at sampleRate with
    // what is playing now (zeros when nothing is). Bad arguments write nothing.
    static void mixInto(int16_t* interleavedStereo, int frames, int sampleRate);

    // Test hooks. They are not recorded.
    // The record is bounded: past 100000 entries the oldest half is dropped.
    static std::vector<AudioCall> callLog();
    static void clearCallLog();
    static std::string musicPath();
    static MusicState musicState();
    static std::vector<LiveEffect> liveEffects();  // in id order
    static bool hasEnded();
    // Lets a test reach the end of the id range.
    static void setNextEffectIdForTests(AudioId next);
};

}  // namespace eng
