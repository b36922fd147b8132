/*
 * Opens and closes the page without animation: playOpening() and playClosing() call their
 * after-steps directly. A closing leaves freeze set, so later close requests stop at the first
 * test in ButtonCloseCallback().
 */
#include "screens/parents_page.h"

#include "core/tarvo_audio.h"
#include "screens/scene_khusus_orang_tua.h"
#include "screens/screen_button.h"

eng::Ptr<eng::MenuItemSprite> ParentsPage::makeCloseButton(eng::Vec2 at) {
    eng::Ptr<eng::MenuItemSprite> close = screenButton(this, "ButtonClose1.png", &ParentsPage::ButtonCloseCallback, at);
    buttonClose = close;
    return close;
}

void ParentsPage::ButtonCloseCallback(eng::MenuItem*) {
    // The order matters: while frozen, beginLeave() is not even asked.
    if (freeze || !beginLeave(0)) return;
    playClosing();
    TarvoAudio::playEffect("sfx/touch");
}

// Shares the button's path, so both obey the same freeze.
void ParentsPage::onBackKey() { ButtonCloseCallback(buttonClose); }

void ParentsPage::playOpening() {
    freeze = 1;
    afterOpening();
}

void ParentsPage::afterOpening() { freeze = 0; }

void ParentsPage::unfreeze() { freeze = 0; }

void ParentsPage::playClosing() {
    freeze = 1;
    afterClosing();
}

void ParentsPage::afterClosing() {
    stopForClosing();
    if (closeCode == 0) replaceWithFade(SceneKhususOrangTua::scene());
}
