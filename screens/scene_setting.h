#pragma once
// The links page: the maker's site, mail and social pages on turning panels.

#include <array>

#include "platform/menu/menu_item_sprite.h"
#include "platform/sprite/sprite.h"
#include "screens/screen_frame.h"

class SceneSetting : public ScreenFrame {
public:
    static eng::Ptr<eng::Scene> scene() { return makeScene<SceneSetting>(); }
    const char* className() const override { return "SceneSetting"; }
    bool init() override;

    void ButtonTarvoCallback(eng::MenuItem* sender);
    void ButtonEmailCallback(eng::MenuItem* sender);
    void ButtonFacebookCallback(eng::MenuItem* sender);
    void ButtonGCallback(eng::MenuItem* sender);
    void ButtonTwitterCallback(eng::MenuItem* sender);
    void ButtonCloseCallback(eng::MenuItem* sender);

    void playOpening();
    void afterOpening();
    void playClosing();
    void afterClosing();
    void unfreeze();

    std::array<eng::Sprite*, 3> panels{};
    eng::MenuItemSprite* buttonClose = nullptr;

protected:
    void onBackKey() override;

private:
    void addPanels();
    void addButtons();
    // The touch sound, then the link, unless the page is leaving.
    void openLink(void (*open)());
};
