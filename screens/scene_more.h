#pragma once
// The maker's more-apps page.

#include "screens/screen_frame.h"

class SceneMore : public ScreenFrame {
public:
    static eng::Ptr<eng::Scene> scene() { return makeScene<SceneMore>(); }
    const char* className() const override { return "SceneMore"; }
    bool init() override;
};
