#include "screens/scene_exit.h"

#include "core/tarvo_audio.h"
#include "core/tarvo_res.h"
#include "platform/menu/menu.h"
#include "screens/screen_button.h"

namespace {

struct Part {
    const char* picture;
    eng::Vec2 position;
    float scale;
};
constexpr Part kPictures[] = {
    {"SceneExit/BGTransparan.png", {512, 384}, 1.0f},
    {"SceneExit/PanelDialog.png", {512, 384}, 0.9f},
    {"SceneExit/TitleGame.png", {512, 506}, 0.9f},
    {"SceneExit/TextExit.png", {512, 275}, 0.9f},
};

}  // namespace

bool SceneExit::init() {
    if (!ScreenFrame::init()) return false;
    for (const Part& part : kPictures) {
        eng::Ptr<eng::Sprite> sprite = TarvoRes::createSprite(part.picture);
        sprite->setPosition(part.position);
        sprite->setScale(part.scale);
        addChild(sprite, 0);
    }
    eng::Ptr<eng::MenuItemSprite> close =
        screenButton(this, "ButtonClose1.png", &SceneExit::ButtonCloseCallback, {817, 612});
    eng::Ptr<eng::MenuItemSprite> review =
        screenButton(this, "SceneExit/ButtonReview1.png", &SceneExit::ButtonReviewCallback, {512, 192});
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
    if (!freeze) TarvoAudio::playEffect("sfx/touch");
}

void SceneExit::ButtonCloseCallback(eng::MenuItem*) { click(); }
void SceneExit::ButtonReviewCallback(eng::MenuItem*) { click(); }
void SceneExit::ButtonExitCallback(eng::MenuItem*) { click(); }

bool SceneExit::onTouchBegan(eng::Touch*, eng::Event*) { return false; }
void SceneExit::onKeyPressed(int, eng::Event*) {}
