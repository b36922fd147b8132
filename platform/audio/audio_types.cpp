/*
 * Turns the audio enums into fixed text through two independent switches that keep no state. The
 * returned pointers are string literals, so they stay valid for the whole run and must not be
 * freed.
 */
#include "platform/audio/audio_types.h"

namespace eng {

const char* musicStateName(MusicState state) {
    switch (state) {
        case MusicState::None: return "none";
        case MusicState::Playing: return "playing";
        case MusicState::Paused: return "paused";
        case MusicState::Stopped: return "stopped";
    }
    // Reached only by a value outside the enumerators. With no default case above, a compiler can
    // warn when a new state lacks a name.
    return "?";
}

const char* audioOpName(AudioOp op) {
    switch (op) {
        case AudioOp::PlayEffect: return "playEffect";
        case AudioOp::StopEffect: return "stopEffect";
        case AudioOp::StopAllEffects: return "stopAllEffects";
        case AudioOp::PauseAllEffects: return "pauseAllEffects";
        case AudioOp::ResumeAllEffects: return "resumeAllEffects";
        case AudioOp::PreloadEffect: return "preloadEffect";
        case AudioOp::UnloadEffect: return "unloadEffect";
        // The music names follow the AudioEngine functions, not the enumerators: PlayMusic gives
        // "playBackgroundMusic".
        case AudioOp::PlayMusic: return "playBackgroundMusic";
        case AudioOp::StopMusic: return "stopBackgroundMusic";
        case AudioOp::PauseMusic: return "pauseBackgroundMusic";
        case AudioOp::ResumeMusic: return "resumeBackgroundMusic";
        case AudioOp::IsMusicPlaying: return "isBackgroundMusicPlaying";
        case AudioOp::GetMusicVolume: return "getBackgroundMusicVolume";
        case AudioOp::SetMusicVolume: return "setBackgroundMusicVolume";
        case AudioOp::End: return "end";
    }
    return "?";
}

}  // namespace eng
