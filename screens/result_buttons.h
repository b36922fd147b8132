#pragma once
// What the games that end in the star result share: the buttons coming back
// after the result, each at the game's own time, and the two ways out of a
// play activity once its closing has stopped the layer's actions and effects.

#include <string>

#include "platform/base/geometry.h"
#include "platform/base/ref.h"
#include "platform/menu/menu.h"
#include "screens/screen_button.h"

namespace eng {
class Node;
class Scene;
}  // namespace eng

namespace game {

struct ButtonAt {
    const char* picture;
    eng::Vec2 position;
};

// The back button and the play-again button, the latter hidden at opacity 0
// until the result brings it back, in one menu at `z` on the screen. They call
// the screen's ButtonBackCallback and ButtonLagiCallback and are kept as its
// buttonBack and buttonLagi.
template <typename Screen>
void addBackAndPlayAgain(Screen& screen, ButtonAt back, ButtonAt playAgain, int z) {
    eng::Ptr<eng::MenuItemSprite> backButton =
        screenButton(&screen, back.picture, &Screen::ButtonBackCallback, back.position);
    eng::Ptr<eng::MenuItemSprite> againButton =
        screenButton(&screen, playAgain.picture, &Screen::ButtonLagiCallback, playAgain.position);
    againButton->setVisible(false);
    againButton->setOpacity(0);
    screen.buttonBack = backButton;
    screen.buttonLagi = againButton;
    eng::Ptr<eng::Menu> menu = eng::Menu::createWithItems({backButton, againButton});
    menu->setPosition(0, 0);
    screen.addChild(menu, z);
}

// Seconds from the result until each part comes back.
struct ResultButtonTimes {
    double mainTheme;  // the music stops at the result; the main theme starts then
    double playAgain;  // shown, then fades in over 0.5 s
    double back;       // shown, then fades in over 1 s
};

// At the result: stops the music, hides both buttons at opacity 0 and runs
// their return and the main theme's on `layer`, so a leave (which stops the
// layer's actions) ends them too.
void bringBackResultButtons(eng::Node& layer, eng::Node& back, eng::Node& playAgain, ResultButtonTimes times);

enum class PlayLeave { ToSelector, PlayAgain };

// An interstitial request, then for ToSelector: the music stops, the main
// theme starts and the play selector fades in; for PlayAgain: `titleCall`
// plays (none when empty) and a fresh copy of the game, made only now, fades
// in with the music going on.
void leavePlayActivity(PlayLeave how, const std::string& titleCall, eng::Ptr<eng::Scene> (*freshGame)());

}  // namespace game
