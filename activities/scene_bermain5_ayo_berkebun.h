#pragma once
// The gardening game.

#include "screens/screen_frame.h"

class SceneBermain5AyoBerkebun : public ScreenFrame {
public:
    static eng::Ptr<eng::Scene> scene() { return makeScene<SceneBermain5AyoBerkebun>(); }
    const char* className() const override { return "SceneBermain5AyoBerkebun"; }
    bool init() override;
};
