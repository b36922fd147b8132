#pragma once
// The merchandise promotion screen.

#include "screens/screen_frame.h"

class ScenePromo : public ScreenFrame {
public:
    static eng::Ptr<eng::Scene> scene() { return makeScene<ScenePromo>(); }
    const char* className() const override { return "ScenePromo"; }
    bool init() override;
};
