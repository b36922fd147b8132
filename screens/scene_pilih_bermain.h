#pragma once
// The play selector: five standing rings, each with a turning copy and the
// icon of its game, Pudo, and a home button. The ring under the finger when
// it is lifted is chosen.

#include <array>

#include "screens/selector_screen.h"

class ScenePilihBermain : public SelectorScreen {
public:
    // Which screen afterClosing leads to.
    enum CloseCode : int {
        kToMenu = SelectorScreen::kToMenu,
        kToMemoryCards = 1,
        kToQuickQuiz = 2,
        kToShopping = 3,
        kToCooking = 4,
        kToGardening = 5,
    };
    static constexpr int kRings = 5;

    ScenePilihBermain();
    static eng::Ptr<eng::Scene> scene() { return makeScene<ScenePilihBermain>(); }
    const char* className() const override { return "ScenePilihBermain"; }
    bool init() override;

    void autoPudo() { characterIdleTimer(); }
    void clickPudo() { characterTap(); }

    std::array<eng::Sprite*, kRings> rings{};
    std::array<eng::Sprite*, kRings> icons{};
    eng::Sprite* bush = nullptr;

private:
    void addRings();

    std::array<BuiltChoice, kRings> turning_{};
};
