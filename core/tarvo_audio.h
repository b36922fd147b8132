#pragma once
// The game's sound service: effects and one music track named without
// extension (".ogg" is appended), under the stored "EFFECT" and "MUSIC"
// switches. Static only; safe from the host's thread.

#include <string>

namespace eng {
class Node;
}

class TarvoAudio {
public:
    TarvoAudio() = delete;

    // Returned when effects are switched off; stopping it is harmless.
    static constexpr unsigned int kNoEffect = ~0u;

    static unsigned int playEffect(const std::string& name, bool loop = false);
    static void stop(unsigned int effectId);
    static void stopAllEffects();
    static void pauseAllEffects();
    static void resumeAllEffects();
    static void preloadEffect(const std::string& name);
    static void unloadEffect(const std::string& name);

    static void playBackgroundMusic(const std::string& name, bool loop);
    static void stopBackgroundMusic();
    static void pauseBackgroundMusic();
    static void resumeBackgroundMusic();
    static bool isBackgroundMusicPlaying();

    static bool isEffectEnabled();
    static void setEffectEnabled(bool enabled);
    static bool isMusicEnabled();
    static void setMusicEnabled(bool enabled);

    static void playMainTheme();
    static void playGameTheme();
    static void playGameTheme(int n);
    static void playGameTheme(int low, int high);

    static void setVolume(eng::Node* layer, float duration, float volume);

    static float targetVolume;
    static float volumeNow;
    static float difPerUpdate;
    static int totalUpdate;
};
