#pragma once
// The links page: the maker's site, mail and social pages on turning panels.

#include <array>

#include "platform/menu/menu_item_sprite.h"
#include "platform/sprite/sprite.h"
#include "screens/parents_page.h"

class SceneSetting : public ParentsPage {
public:
    static eng::Ptr<eng::Scene> scene() { return makeScene<SceneSetting>(); }
    const char* className() const override { return "SceneSetting"; }
    bool init() override;

    void ButtonTarvoCallback(eng::MenuItem* sender);
    void ButtonEmailCallback(eng::MenuItem* sender);
    void ButtonFacebookCallback(eng::MenuItem* sender);
    void ButtonGCallback(eng::MenuItem* sender);
    void ButtonTwitterCallback(eng::MenuItem* sender);

    std::array<eng::Sprite*, 3> panels{};

private:
    void addPanels();
    void addButtons();
    // The touch sound, then the link, unless the page is leaving.
    void openLink(void (*open)());
};
