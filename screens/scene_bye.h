#pragma once
// The goodbye screen: the mascot waves, says goodbye, and the game ends 2 s
// after the screen is made, whatever the user does.

#include "platform/skeleton/skeleton_animation.h"
#include "screens/screen_frame.h"

class SceneBye : public ScreenFrame {
public:
    static eng::Ptr<eng::Scene> scene() { return makeScene<SceneBye>(); }
    const char* className() const override { return "SceneBye"; }
    bool init() override;

    void playOpening();
    void afterOpening();
    // The goodbye sound, a step of the opening.
    void playClosing();
    // Nothing calls these two; there is no way back from here.
    void afterClosing();
    void unfreeze();

    eng::SkeletonAnimation* bye = nullptr;

protected:
    void beforeListeners() override;
};
