#pragma once
// The selectors' choices: the learn selector's wheels and the play selector's
// rings. Each is a picture carrying a turning copy of itself and pictures
// that ride on it upright; a press gives it the pressed look, which follows
// the finger from choice to choice, and the release picks at most one.

#include <span>
#include <vector>

#include "platform/base/geometry.h"
#include "platform/sprite/sprite.h"
#include "screens/placement.h"

// A picture riding on a choice, placed from the choice's centre in its own space.
struct Rider {
    const char* picture;
    eng::Vec2 offset;
    float scale = 1.0f;
};

struct TurningChoice {
    Placement picture;
    // Degrees every tenth of a second: the choice itself (0 stands still), and
    // its copy relative to it. The riders turn back as much as the choice
    // turns, so they stay upright.
    float turn = 0;
    float copyTurn = 0;
    std::span<const Rider> riders;
};

struct BuiltChoice {
    eng::Sprite* choice = nullptr;
    eng::Sprite* copy = nullptr;
    std::vector<eng::Sprite*> riders;
};

// The choice's picture added to `layer`, then its copy and its riders as its children.
BuiltChoice addChoice(eng::Node& layer, const TurningChoice& choice);
// The choice's endless turning, its copy's and its riders'.
void startTurning(const BuiltChoice& built, const TurningChoice& choice);

// How a pressed choice looks: see-through (wheels) or greyed (rings).
enum class PressLook { Faded, Grey };

class SelectorChoices {
public:
    explicit SelectorChoices(PressLook look) : look_(look) {}

    void add(eng::Node* choice) { choices_.push_back(choice); }
    const std::vector<eng::Node*>& all() const { return choices_; }
    bool isPressed() const { return pressed_; }

    // A touch began at `point`: on a choice, it is held and shows pressed.
    void press(eng::Vec2 point);
    // While held, the pressed look is on the choice under the finger only.
    void follow(eng::Vec2 point);
    // The touch ended: the choice under the point (1 for the first added), 0
    // for none or when no press was held. Every choice looks normal again.
    int release(eng::Vec2 point);
    // The touch was taken away: nothing chosen, every choice looks normal again.
    void letGo();

private:
    // Where boxes overlap, the last in order: the one drawn on top.
    int under(eng::Vec2 point) const;
    void showLooks(int pressedChoice);

    PressLook look_;
    std::vector<eng::Node*> choices_;
    bool pressed_ = false;
};
