#pragma once
// Values shared by the audio engine's calls, its record and its test hooks.

#include <cstdint>
#include <string>

namespace eng {

// An effect's handle. Ids start at 1, are never reused, and the all-bits-set
// value is never a real one: callers use it for "nothing was started".
using AudioId = unsigned int;
inline constexpr AudioId kInvalidAudioId = ~0u;

enum class AudioLoop { Once, Forever };

enum class MusicState { None, Playing, Paused, Stopped };
const char* musicStateName(MusicState state);

// Heard on a real output only: pitch is kept in the record, never applied.
struct EffectParams {
    float pitch = 1.0f;
    float pan = 0.0f;   // -1 left .. 1 right
    float gain = 1.0f;  // 0 .. 1
};

enum class AudioOp {
    PlayEffect,
    StopEffect,
    StopAllEffects,
    PauseAllEffects,
    ResumeAllEffects,
    PreloadEffect,
    UnloadEffect,
    PlayMusic,
    StopMusic,
    PauseMusic,
    ResumeMusic,
    IsMusicPlaying,
    GetMusicVolume,
    SetMusicVolume,
    End,
};
const char* audioOpName(AudioOp op);

// One entry of the engine's ordered record of calls.
struct AudioCall {
    double time = 0;     // simulated seconds at the call
    uint64_t frame = 0;  // simulated frame at the call
    AudioOp op = AudioOp::End;
    std::string path;    // as the caller gave it; empty when the call has none
    bool loop = false;
    AudioId id = kInvalidAudioId;  // the id played or stopped; kInvalidAudioId when none
    EffectParams params;           // PlayEffect only
    float volume = 0;              // the volume set or read
    bool result = false;           // IsMusicPlaying only
};

struct LiveEffect {
    AudioId id = kInvalidAudioId;
    std::string path;
    bool loop = false;
    bool paused = false;
    double playedSeconds = 0;
};

}  // namespace eng
