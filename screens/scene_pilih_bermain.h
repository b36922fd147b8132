#pragma once
// The play selector.

#include "screens/screen_frame.h"

class ScenePilihBermain : public ScreenFrame {
public:
    static eng::Ptr<eng::Scene> scene() { return makeScene<ScenePilihBermain>(); }
    const char* className() const override { return "ScenePilihBermain"; }
    bool init() override;
};
