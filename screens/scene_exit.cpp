/*
 * Lays out a dialog from a table of pictures and adds three buttons in one menu. The opening sets
 * and clears freeze inside init, so the buttons answer as soon as the screen is up. Their
 * callbacks all end in the same click, which changes nothing but the sound.
 */
#include "screens/scene_exit.h"

#include "core/tarvo_audio.h"
#include "platform/menu/menu.h"
#include "screens/placement.h"
#include "screens/screen_button.h"

namespace {

constexpr Placement kPictures[] = {
    {.picture = "SceneExit/BGTransparan.png", .position = {512, 384}},
    {.picture = "SceneExit/PanelDialog.png", .position = {512, 384}, .scale = 0.9f},
    {.picture = "SceneExit/TitleGame.png", .position = {512, 506}, .scale = 0.9f},
    {.picture = "SceneExit/TextExit.png", .position = {512, 275}, .scale = 0.9f},
};

}  // namespace

bool SceneExit::init() {
    if (!ScreenFrame::init()) return false;
    for (const Placement& picture : kPictures) place(*this, picture);
    eng::Ptr<eng::MenuItemSprite> close =
        screenButton(this, "ButtonClose1.png", &SceneExit::ButtonCloseCallback, {817, 612});
    eng::Ptr<eng::MenuItemSprite> review =
        screenButton(this, "SceneExit/ButtonReview1.png", &SceneExit::ButtonReviewCallback, {512, 192});
    // Only this button gets its x from leftEdgeX; the other two stand at fixed points of the
    // design frame.
    eng::Ptr<eng::MenuItemSprite> leave =
        screenButton(this, "SceneExit/ButtonExit1.png", &SceneExit::ButtonExitCallback, {leftEdgeX(120), 715});
    eng::Ptr<eng::Menu> menu = eng::Menu::createWithItems({close, review, leave});
    menu->setPosition(0, 0);
    addChild(menu, 5);
    playOpening();
    return true;
}

// There is no opening animation.
void SceneExit::playOpening() {
    freeze = 1;
    afterOpening();
}

void SceneExit::afterOpening() { freeze = 0; }

void SceneExit::click() {
    // While freeze is set a press is silent.
    if (!freeze) TarvoAudio::playEffect("sfx/touch");
}

void SceneExit::ButtonCloseCallback(eng::MenuItem*) { click(); }
void SceneExit::ButtonReviewCallback(eng::MenuItem*) { click(); }
void SceneExit::ButtonExitCallback(eng::MenuItem*) { click(); }

// The screen takes no touch for itself; the buttons answer through their menu.
bool SceneExit::onTouchBegan(eng::Touch*, eng::Event*) { return false; }
void SceneExit::onKeyPressed(int, eng::Event*) {}
