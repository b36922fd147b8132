#pragma once
// The learn-the-names screen on a 1920 by 1080 frame, opened without a fade,
// with the records cleared at its t = 0; touches in the layer's points.

#include <string>

#include "../menu/menu_fixture.h"
#include "activities/scene_belajar_sayur.h"

class LearnNamesTest : public MenuTest {
protected:
    static constexpr double kOpening = 5.15;

    SceneBelajarSayur* open() { return screen = showScreen<SceneBelajarSayur>(); }
    // Open, and the opening over.
    SceneBelajarSayur* openAndSettle() {
        if (open() == nullptr) return nullptr;
        game.runSeconds(kOpening + 0.7);
        EXPECT_EQ(screen->freeze, 0);
        return screen;
    }

    // Carries a tool from where it stands to `layerPoint` and lets it go there.
    void dragTool(const eng::Node* tool, eng::Vec2 layerPoint) { drag({centreOf(tool), layerPoint}); }

    void tapVegetable(int index) {
        tapAt(centreOf(screen->sayur[index]));
        game.step();
    }
    // Steps until the screen takes touches again; false if it never does.
    bool untilFree(int maxFrames = 60 * 12) {
        return game.runUntil([this] { return screen->freeze == 0; }, maxFrames);
    }
    // A tap on vegetable `index` and the whole presentation.
    void present(int index) {
        tapVegetable(index);
        ASSERT_EQ(screen->freeze, 1) << "vegetable " << index << " was not taken";
        ASSERT_TRUE(untilFree());
    }

    static int nameCalls() { return records::playedStartingWith("sfx/sayur_"); }
    static int fruitCalls() { return records::playedStartingWith("sfx/buah"); }

    SceneBelajarSayur* screen = nullptr;
};
