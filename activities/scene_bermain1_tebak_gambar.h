#pragma once
// The memory cards game.

#include "screens/screen_frame.h"

class SceneBermain1TebakGambar : public ScreenFrame {
public:
    static eng::Ptr<eng::Scene> scene() { return makeScene<SceneBermain1TebakGambar>(); }
    const char* className() const override { return "SceneBermain1TebakGambar"; }
    bool init() override;
};
