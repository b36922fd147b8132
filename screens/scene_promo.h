#pragma once
// The merchandise promotion: a page of pictures with the price and the
// printed discount code, a pulsing shop button that opens the maker's store
// link in the system browser, and the way back to the main menu. Pictures
// and buttons have English variants. No touch listener and no shift:
// positions add GlobalVar::relativeSize, except the back button's.

#include "platform/label/label.h"
#include "platform/menu/menu_item_sprite.h"
#include "screens/screen_frame.h"

class ScenePromo : public ScreenFrame {
public:
    static constexpr const char* kFolder = "internal/data/ScenePromo/";

    static eng::Ptr<eng::Scene> scene() { return makeScene<ScenePromo>(); }
    const char* className() const override { return "ScenePromo"; }
    bool init() override;

    void buttonShopCallback(eng::MenuItem* sender);
    void buttonBackCallback(eng::MenuItem* sender);

    // Found again by tests; every node belongs to the layer.
    eng::Label* codeLabel = nullptr;
    eng::Label* priceLabel = nullptr;
    eng::MenuItemSprite* buttonShop = nullptr;
    eng::MenuItemSprite* buttonBack = nullptr;

protected:
    Listeners listeners() const override { return Listeners::KeysOnly; }
    Shift shift() const override { return Shift::None; }
    void onBackKey() override;

private:
    void addPictures(bool english);
    void addLabels(bool english);
    void addButtons(bool english);
    void leave();
};
