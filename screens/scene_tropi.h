#pragma once
// The trophy room.

#include "screens/screen_frame.h"

class SceneTropi : public ScreenFrame {
public:
    static eng::Ptr<eng::Scene> scene() { return makeScene<SceneTropi>(); }
    const char* className() const override { return "SceneTropi"; }
    bool init() override;
};
