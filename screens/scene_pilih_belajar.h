#pragma once
// The learn selector.

#include "screens/screen_frame.h"

class ScenePilihBelajar : public ScreenFrame {
public:
    static eng::Ptr<eng::Scene> scene() { return makeScene<ScenePilihBelajar>(); }
    const char* className() const override { return "ScenePilihBelajar"; }
    bool init() override;
};
