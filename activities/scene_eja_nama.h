#pragma once
// The spell the names activity.

#include "screens/screen_frame.h"

class SceneEjaNama : public ScreenFrame {
public:
    static eng::Ptr<eng::Scene> scene() { return makeScene<SceneEjaNama>(); }
    const char* className() const override { return "SceneEjaNama"; }
    bool init() override;
};
