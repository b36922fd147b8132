#pragma once
// A stand-alone exit dialog screen with its own copies of the pictures. No
// screen opens it; its buttons only click.

#include "platform/menu/menu_item.h"
#include "screens/screen_frame.h"

class SceneExit : public ScreenFrame {
public:
    static eng::Ptr<eng::Scene> scene() { return makeScene<SceneExit>(); }
    const char* className() const override { return "SceneExit"; }
    bool init() override;

    void playOpening();
    void afterOpening();

    void ButtonCloseCallback(eng::MenuItem* sender);
    void ButtonReviewCallback(eng::MenuItem* sender);
    void ButtonExitCallback(eng::MenuItem* sender);

    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onKeyPressed(int keyCode, eng::Event* event) override;

private:
    void click();
};
