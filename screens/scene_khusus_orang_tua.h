#pragma once
// The parents' area: the music switch, the store link and the way to the
// links page on three turning panels, the usage report, and the version.

#include "platform/label/label.h"
#include "platform/menu/menu_item_sprite.h"
#include "platform/menu/menu_item_toggle.h"
#include "platform/sprite/sprite.h"
#include "screens/screen_frame.h"

class SceneKhususOrangTua : public ScreenFrame {
public:
    static constexpr int kToMenu = 0;
    static constexpr int kToLinksPage = 2;
    static constexpr int kToUsageReport = 3;

    static eng::Ptr<eng::Scene> scene() { return makeScene<SceneKhususOrangTua>(); }
    const char* className() const override { return "SceneKhususOrangTua"; }
    bool init() override;

    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    // Ends the press away from both panels: nothing opens.
    void onTouchCancelled(eng::Touch* touch, eng::Event* event) override;

    void ButtonMusikCallback(eng::MenuItem* sender);
    void ButtonCloseCallback(eng::MenuItem* sender);
    void ButtonLaporanPenggunaanCallback(eng::MenuItem* sender);

    void playOpening();
    void afterOpening();
    void playClosing();
    void afterClosing();
    void unfreeze();

    eng::Sprite* leftPanel = nullptr;
    eng::Sprite* middlePanel = nullptr;
    eng::Sprite* rightPanel = nullptr;
    eng::Label* storeLabel = nullptr;
    eng::Label* versionLabel = nullptr;
    eng::MenuItemToggle* buttonMusik = nullptr;
    eng::MenuItemSprite* buttonClose = nullptr;
    eng::MenuItemSprite* buttonLaporan = nullptr;
    bool pressing = false;

protected:
    void onBackKey() override;

private:
    void addPictures();
    void addButtons();
    void addStoreLink();
    void addVersion();
    void leave(int code);
    void showPressed(eng::Vec2 point);
    void showReleased();
};
