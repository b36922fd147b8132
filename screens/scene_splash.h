#pragma once
// The first screen: the maker's logo, the start pings and the texture packs.

#include "screens/screen_frame.h"

class SceneSplash : public ScreenFrame {
public:
    static eng::Ptr<eng::Scene> scene() { return makeScene<SceneSplash>(); }
    const char* className() const override { return "SceneSplash"; }
    bool init() override;

protected:
    Listeners listeners() const override { return Listeners::None; }
    Shift shift() const override { return Shift::None; }
};
