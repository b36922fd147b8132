#pragma once
// The learn selector: two turning wheels, one for learning the vegetables'
// names and one for spelling them, the mascot, a home button and a
// native-ad board. The wheel under the finger when it is lifted is chosen.

#include <array>

#include "screens/selector_screen.h"

class ScenePilihBelajar : public SelectorScreen {
public:
    // Which screen afterClosing leads to.
    enum CloseCode : int { kToMenu = SelectorScreen::kToMenu, kToLearnNames = 1, kToSpellNames = 2 };
    static constexpr int kWheels = 2;
    static constexpr int kRiders = 4;

    ScenePilihBelajar();
    static eng::Ptr<eng::Scene> scene() { return makeScene<ScenePilihBelajar>(); }
    const char* className() const override { return "ScenePilihBelajar"; }
    bool init() override;

    void autoTovika() { characterIdleTimer(); }
    void clickTovika() { characterTap(); }

    std::array<eng::Sprite*, kWheels> wheels{};
    std::array<std::array<eng::Sprite*, kRiders>, kWheels> wheelPictures{};
    eng::Sprite* balloon = nullptr;
    eng::Sprite* bush = nullptr;

protected:
    void beforeListeners() override;

private:
    void addWheels();
    void startWheelsTurning();

    std::array<BuiltChoice, kWheels> turning_{};
};
