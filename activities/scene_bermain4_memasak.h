#pragma once
// The cooking game: the child picks the pan or the pot, the utensil rises
// over a fire, a scrolling list of 20 dishes slides in and a tap puts one in
// the utensil, where it cooks for 25 seconds, drifting and turning, pushed
// about by a finger. The eat button then counts the dish, may award a cooking
// trophy and hands the dish to the eating screen.

#include <array>
#include <cstdint>
#include <vector>

#include "core/tarvo_audio.h"
#include "platform/menu/menu_item_sprite.h"
#include "platform/scene/clipping_node.h"
#include "platform/sprite/sprite.h"
#include "screens/screen_frame.h"

class SceneBermain4Memasak : public ScreenFrame {
public:
    static constexpr int kDishes = 20;
    static constexpr int kCloseToSelector = 0, kCloseToEating = 1;
    enum Utensil { kNoUtensil = 0, kUtensilPan = 1, kUtensilPot = 2 };

    static eng::Ptr<eng::Scene> scene() { return makeScene<SceneBermain4Memasak>(); }
    const char* className() const override { return "SceneBermain4Memasak"; }
    bool init() override;
    void update(float dt) override;

    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void onTouchCancelled(eng::Touch* touch, eng::Event* event) override;

    void playOpening();
    void narasi();
    void afterOpening();
    void unfreeze();
    void masukkanAlat(int chosen);
    void actionApi();
    void ready();
    void sMasak();
    void partikelMulai();
    void narasiAdd();
    void reorder();
    void unreorder();
    bool isTouches(const eng::Sprite* dish, eng::Vec2 point) const;
    void masakOtomatis(float dt);
    void done();
    void ButtonBackCallback(eng::MenuItem* sender);
    void ButtonMakanCallback(eng::MenuItem* sender);
    void playClosing();
    void afterClosing();

    // The list window (never moves) and the snap limits it sets.
    eng::Rect listWindow() const { return listWindowPicture->getBoundingBox(); }
    float firstDishY() const;
    float lastDishLimitY() const;

    uint8_t toolPress = 0;
    uint8_t snapLock = 0;
    uint8_t stirring = 0;
    uint8_t fireLit = 0;
    uint8_t listTouch = 0;
    int utensil = kNoUtensil;
    int targetAngle = 0;
    unsigned int loopSound = TarvoAudio::kNoEffect;
    // The dish put in the utensil on this visit, 1 to 20; 0 before.
    int chosenDish = 0;
    eng::Vec2 touchStart;
    eng::Vec2 previousPoint;

    std::array<eng::Sprite*, kDishes> dishes{};
    std::vector<eng::Sprite*> particles;
    eng::Sprite* background = nullptr;
    eng::Sprite* fire = nullptr;
    eng::Sprite* panPanel = nullptr;
    eng::Sprite* potPanel = nullptr;
    eng::Sprite* pan = nullptr;
    eng::Sprite* pot = nullptr;
    eng::Sprite* water = nullptr;
    eng::Sprite* listPanel = nullptr;
    eng::Sprite* listWindowPicture = nullptr;
    eng::ClippingNode* dishList = nullptr;
    eng::Sprite* cookingCentre = nullptr;
    eng::Sprite* food = nullptr;
    eng::MenuItemSprite* buttonBack = nullptr;
    eng::MenuItemSprite* buttonEat = nullptr;

protected:
    void onBackKey() override;

private:
    void addPictures();
    void addDishList();
    void addButtons();
    void showPressed(eng::Sprite* panel, bool pressed);
    void chooseDish(int dish);
    void scrollList(eng::Vec2 point);
    void stir(eng::Vec2 point);
    void turnFood();
    enum class Release { Chooses, ChoosesNothing };
    void releaseTool(eng::Vec2 point, Release release);
    void endTouch();
    void leaveFor(int code);
    void stopLoop();
    eng::Rect foodBox() const;
};
