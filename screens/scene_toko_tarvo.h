#pragma once
// The maker's store page.

#include "screens/screen_frame.h"

class SceneTokoTarvo : public ScreenFrame {
public:
    static eng::Ptr<eng::Scene> scene() { return makeScene<SceneTokoTarvo>(); }
    const char* className() const override { return "SceneTokoTarvo"; }
    bool init() override;
};
