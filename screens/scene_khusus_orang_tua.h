#pragma once
// The parents' area.

#include "screens/screen_frame.h"

class SceneKhususOrangTua : public ScreenFrame {
public:
    static eng::Ptr<eng::Scene> scene() { return makeScene<SceneKhususOrangTua>(); }
    const char* className() const override { return "SceneKhususOrangTua"; }
    bool init() override;
};
