#pragma once
// The main menu.

#include "screens/screen_frame.h"

class SceneMenu : public ScreenFrame {
public:
    static eng::Ptr<eng::Scene> scene() { return makeScene<SceneMenu>(); }
    const char* className() const override { return "SceneMenu"; }
    bool init() override;
};
