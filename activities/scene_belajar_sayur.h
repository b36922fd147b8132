#pragma once
// The learn the names activity.

#include "screens/screen_frame.h"

class SceneBelajarSayur : public ScreenFrame {
public:
    static eng::Ptr<eng::Scene> scene() { return makeScene<SceneBelajarSayur>(); }
    const char* className() const override { return "SceneBelajarSayur"; }
    bool init() override;
};
