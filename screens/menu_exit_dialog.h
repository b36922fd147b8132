#pragma once
// The main menu's exit dialog: a dimmer, the panel with the title and the
// question sliding down into view, the close and review buttons growing in,
// the exit button sliding in from the left. Opening shows the house-ads exit
// popup instead when its turn has come and its picture is cached. The dialog
// holds the flow's state; the menu hears of it through the hooks.

#include <functional>

#include "platform/menu/menu.h"
#include "platform/menu/menu_item_sprite.h"
#include "platform/scene/node.h"
#include "platform/sprite/sprite.h"

class MenuExitDialog : public eng::Node {
public:
    // Opening and closing each take half a second; requests meanwhile are ignored.
    enum class State { Closed, Opening, Open, Closing };

    struct Hooks {
        std::function<void()> opening;  // as it starts to open
        std::function<void()> closing;  // as it starts to close
        std::function<void()> closed;   // once closed
        std::function<void()> leave;    // the exit button, pressed on the open dialog
    };

    [[nodiscard]] static eng::Ptr<MenuExitDialog> create(Hooks hooks);

    State state() const { return state_; }
    bool isBusy() const { return state_ == State::Opening || state_ == State::Closing; }

    // Opening acts only on a closed dialog and closing only on an open one,
    // so the parts always start a move from their rest place.
    void open();
    void close();

    void ButtonCloseCallback(eng::MenuItem* sender);
    void ButtonReviewCallback(eng::MenuItem* sender);
    void ButtonExitCallback(eng::MenuItem* sender);

    // The parts, owned by the dialog through the scene graph.
    eng::Sprite* dim = nullptr;
    eng::Sprite* panel = nullptr;
    eng::Sprite* title = nullptr;
    eng::Sprite* text = nullptr;
    eng::Menu* buttons = nullptr;
    eng::MenuItemSprite* buttonClose = nullptr;
    eng::MenuItemSprite* buttonReview = nullptr;
    eng::MenuItemSprite* buttonExit = nullptr;

    explicit MenuExitDialog(Hooks hooks) : hooks_(std::move(hooks)) {}

private:
    void addParts();
    void slideIn();
    void slideOut();
    // The flow reaches `next` once the half second has passed.
    void settleAs(State next);

    Hooks hooks_;
    State state_ = State::Closed;
    // The popup's Close, pressed while it still opened: it closes once open.
    bool closeWhenOpen_ = false;
};
