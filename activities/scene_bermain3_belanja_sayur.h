#pragma once
// The shopping game.

#include "screens/screen_frame.h"

class SceneBermain3BelanjaSayur : public ScreenFrame {
public:
    static eng::Ptr<eng::Scene> scene() { return makeScene<SceneBermain3BelanjaSayur>(); }
    const char* className() const override { return "SceneBermain3BelanjaSayur"; }
    bool init() override;
};
