#pragma once
// The cooking game.

#include "screens/screen_frame.h"

class SceneBermain4Memasak : public ScreenFrame {
public:
    static eng::Ptr<eng::Scene> scene() { return makeScene<SceneBermain4Memasak>(); }
    const char* className() const override { return "SceneBermain4Memasak"; }
    bool init() override;
};
