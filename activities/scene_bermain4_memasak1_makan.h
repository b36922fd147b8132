#pragma once
// The eating screen.

#include "screens/screen_frame.h"

class SceneBermain4Memasak1Makan : public ScreenFrame {
public:
    static eng::Ptr<eng::Scene> scene() { return makeScene<SceneBermain4Memasak1Makan>(); }
    const char* className() const override { return "SceneBermain4Memasak1Makan"; }
    bool init() override;
};
