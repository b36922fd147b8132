#pragma once
// The spelling screen on a 1920 by 1080 frame, opened without a fade, with
// the records cleared and the clock read at its t = 0; touches in the layer's
// points.

#include <string>
#include <vector>

#include "../menu/menu_fixture.h"
#include "activities/scene_eja_nama.h"
#include "platform/base/engine_time.h"

class SpellingTest : public MenuTest {
protected:
    static constexpr double kOpening = 1.8;
    // One frame of the simulated clock: the tolerance of a timed step.
    static constexpr double kFrame = 1.0 / 60;

    SceneEjaNama* open() {
        opened = eng::EngineTime::now();
        return screen = showScreen<SceneEjaNama>();
    }
    // Seconds since the screen was made.
    double sinceOpened() const { return eng::EngineTime::now() - opened; }
    // Runs the clock on to `t` seconds after the screen was made.
    void runTo(double t) { game.runSeconds(t - sinceOpened()); }

    // The letters' sounds and the read-out, with their times since the screen was made.
    std::vector<records::Played> spellingSounds() const {
        std::vector<records::Played> out;
        for (const records::Played& p : records::effectsPlayed(opened)) {
            if (p.sound.rfind("sfx/huruf_", 0) == 0 || p.sound.rfind("sfx/sayur_", 0) == 0) out.push_back(p);
        }
        return out;
    }
    static std::vector<std::string> soundsOf(const std::vector<records::Played>& played) {
        std::vector<std::string> out;
        for (const records::Played& p : played) out.push_back(p.sound);
        return out;
    }

    // Steps until the current spelling has been counted; false if it never is.
    bool untilCompleted(int count, int maxFrames = 60 * 30) {
        return game.runUntil([this, count] { return screen->completions >= count; }, maxFrames);
    }

    static int fruitSounds() { return records::playedStartingWith("sfx/buah"); }

    void pressButton(const eng::MenuItemSprite* button) {
        tapAt(button->getPosition());
        game.step();
    }
    void tapVegetable() {
        tapAt(centreOf(screen->sayur));
        game.step();
    }

    // The characters of the label's own letters (those still on it).
    static std::string lettersOnLabel(const eng::Label& label) {
        std::string out;
        for (const eng::LabelLetter* letter : label.letters()) {
            if (letter->getParent() == &label) out += static_cast<char>(letter->codepoint());
        }
        return out;
    }

    SceneEjaNama* screen = nullptr;
    double opened = 0;
};
