#pragma once
// What the learn and play selectors share: the choices with their press
// look, the character with its idle timer and tap reaction, the entrance,
// the home button and the back key, and the leave to the chosen activity
// with its game theme and its title call.

#include <cstdint>
#include <span>
#include <vector>

#include "platform/menu/menu.h"
#include "platform/menu/menu_item_sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/sprite/sprite.h"
#include "screens/screen_frame.h"
#include "screens/selector_choices.h"

class SelectorScreen : public ScreenFrame {
public:
    static constexpr int kToMenu = 0;

    // Where a close code leads; a theme of 0 leaves the music as it is.
    struct Route {
        int code;
        eng::Ptr<eng::Scene> (*scene)();
        int theme = 0;
        const char* narration = nullptr;
    };

    // The character standing beside the choices; its tap and idle lines.
    struct Character {
        const char* json;
        const char* atlas;
        eng::Vec2 position;
        float scale;
        const char* idle;
        const char* idleTimerSound;
        const char* idleTimerAnimation;
        // The drawn number is appended to both.
        const char* tapSound;
        const char* tapAnimation;
        int (*drawTap)();
    };

    enum class TitleCall { AfterEntrance, BeforeEntrance };
    enum class HomeButton { Stays, Hides };

    struct Rules {
        PressLook look;
        TitleCall titleCallOrder;
        const char* titleCall;
        HomeButton home;
        std::span<const Route> routes;
        const Character& character;
    };

    explicit SelectorScreen(const Rules& rules) : choices(rules.look), rules_(rules) {}

    void playOpening();
    void afterOpening();
    void playClosing();
    void afterClosing();
    void unfreeze();
    void timerAuto();
    void ButtonHomeCallback(eng::MenuItem* sender);

    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    // Away from every choice: nothing is chosen.
    void onTouchCancelled(eng::Touch* touch, eng::Event* event) override;

    SelectorChoices choices;
    eng::Menu* menuHome = nullptr;
    eng::MenuItemSprite* buttonHome = nullptr;
    eng::Sprite* title = nullptr;
    std::vector<eng::Sprite*> captions;
    eng::SkeletonAnimation* character = nullptr;
    uint8_t busyCharacter = 0;

protected:
    void onBackKey() override;
    // The background, shared by both.
    void addBackground();
    void addCharacter();
    void addHomeButton();
    void addTitleAndCaptions(const Placement& titlePicture, std::span<const Placement> captionPictures);

    void characterIdleTimer();
    void characterTap();

    eng::Sprite* background = nullptr;

private:
    void leaveBy(int code);
    void startEntrance();

    const Rules& rules_;
};
