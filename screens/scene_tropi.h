#pragma once
// The trophy room: every trophy as its shadow, in colour once earned; a tap
// opens a trophy's popup, the next touch hides it. Reads the store, never
// writes it.

#include <array>
#include <string>

#include "core/custom_var.h"
#include "platform/label/label.h"
#include "platform/menu/menu_item_sprite.h"
#include "platform/sprite/sprite.h"
#include "screens/screen_frame.h"

class SceneTropi : public ScreenFrame {
public:
    static constexpr int kTrophies = CustomVar::kTrophyCount;
    // Tags of the three darkening copies stacked on an unearned trophy's popup shadow.
    static constexpr std::array<int, 3> kDarkeningTags = {9, 8, 7};

    static eng::Ptr<eng::Scene> scene() { return makeScene<SceneTropi>(); }
    const char* className() const override { return "SceneTropi"; }
    bool init() override;

    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;

    void infoTrophy(int index);
    void hide();
    void next();
    void sStar();
    void sTuing();

    void playOpening();
    void afterOpening();
    void playClosing();
    void afterClosing();
    void unfreeze();
    void ButtonHomeCallback(eng::MenuItem* sender);

    std::array<eng::Sprite*, kTrophies> shadow{};
    std::array<eng::Sprite*, kTrophies> colour{};
    std::array<int, kTrophies> status{};
    std::array<std::string, kTrophies> texts;
    eng::Sprite* background = nullptr;
    eng::Sprite* glow = nullptr;
    eng::Sprite* popupTrophy = nullptr;
    eng::Sprite* panel = nullptr;
    eng::Label* headline = nullptr;
    eng::Label* conditionText = nullptr;
    eng::MenuItemSprite* buttonHome = nullptr;
    bool ready = false;

protected:
    void onBackKey() override;

private:
    void addTrophies();
    void addPopup();
    void addHomeButton();
    void buildEarned(int index);
    void buildNotEarned(int index);
    void buildPanelAndTexts(int index, const char* headlineText);
};
