#pragma once
// The quick quiz game.

#include "screens/screen_frame.h"

class SceneBermain2CepatTepat : public ScreenFrame {
public:
    static eng::Ptr<eng::Scene> scene() { return makeScene<SceneBermain2CepatTepat>(); }
    const char* className() const override { return "SceneBermain2CepatTepat"; }
    bool init() override;
};
