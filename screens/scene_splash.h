#pragma once
// The first screen: the start pings, the maker's logo with its jingle and
// light streaks, then the loading bar over the game's seven texture packs;
// it gives way to the intro without a transition. No listeners (touches and
// keys do nothing) and no shift: its positions add GlobalVar::relativeSize.

#include <string>
#include <vector>

#include "platform/sprite/progress_timer.h"
#include "screens/screen_frame.h"

class SceneSplash : public ScreenFrame {
public:
    static eng::Ptr<eng::Scene> scene() { return makeScene<SceneSplash>(); }
    const char* className() const override { return "SceneSplash"; }
    bool init() override;

    static constexpr int kGamePacks = 7;  // "TovikaSayur-0" to "TovikaSayur-6"
    static std::string gamePack(int index);
    static std::vector<std::string> gamePacks();

    void playTarvoStudio();
    // Shows the loading bar and schedules the pack loads 0.1 s apart.
    void loadAsset();
    // Unloads the jingle and the splash pack, then the intro without a transition.
    void finish();

    // Null until loadAsset.
    eng::ProgressTimer* loadingBar = nullptr;

protected:
    void beforeListeners() override;
    Listeners listeners() const override { return Listeners::None; }
    Shift shift() const override { return Shift::None; }

private:
    // The light streaks; returns the wait of the one after the last.
    double addStreaks(double firstWait);
    void addLogo();
    void loadPack(int index);
};
