// The main menu's side of the exit flow: the back key opens the exit dialog
// and closes it. While it is open the menu is frozen and the trophy button
// and the side panel are hidden. Leaving goes to the goodbye screen.

#include "ads/tarvo_internal_ads.h"
#include "core/tarvo_audio.h"
#include "screens/menu_exit_dialog.h"
#include "screens/scene_menu.h"
#include "screens/scene_menu_layout.h"

void SceneMenu::addExitDialog() {
    eng::Ptr<MenuExitDialog> dialog = MenuExitDialog::create({
        .opening =
            [this] {
                freeze = 1;
                buttonTropi->setVisible(false);
                TarvoInternalAds::setSideAdsVisible(this, false);
            },
        .closing =
            [this] {
                buttonTropi->setVisible(true);
                TarvoInternalAds::setSideAdsVisible(this, true);
            },
        .closed = [this] { unfreeze(); },
        .leave =
            [this] {
                if (!beginLeave(kToGoodbye)) return;
                playClosing();
                TarvoAudio::playEffect("sfx/touch");
            },
    });
    exitDialog = dialog;
    addChild(dialog, menu_layout::kDialogZ);
}

void SceneMenu::onBackKey() {
    if (exitDialog->isBusy()) return;
    if (!freeze) {
        showExit();
    } else {
        hideExit();
    }
}

void SceneMenu::showExit() {
    // Not over a menu that is leaving.
    if (!isLeaving()) exitDialog->open();
}

void SceneMenu::hideExit() { exitDialog->close(); }
