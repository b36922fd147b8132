#pragma once
// A progress bar over a sprite. The bar type shows the share of the sprite
// given by the percentage: along each axis the share is
// (1 - rate) + percentage/100 * rate, laid about the midpoint and kept
// inside the sprite. Midpoint (0, 0) with rate (1, 0) fills from the left
// edge at full height. The radial type is kept as a setting only.

#include "platform/scene/node.h"
#include "platform/sprite/sprite.h"

namespace eng {

class ProgressTimer : public Node {
public:
    enum class Type { Radial, Bar };

    [[nodiscard]] static Ptr<ProgressTimer> create(const Ptr<Sprite>& sprite);
    const char* kind() const override { return "ProgressTimer"; }
    void draw(Canvas& canvas) const override;

    Sprite* getSprite() const { return sprite_.get(); }
    void setSprite(Sprite* sprite);

    void setType(Type type) { type_ = type; }
    Type getType() const { return type_; }
    // Clamped to 0-100.
    void setPercentage(float percentage);
    float getPercentage() const { return percentage_; }
    // Both in the sprite's unit square, components clamped to 0-1.
    void setMidpoint(Vec2 midpoint);
    Vec2 getMidpoint() const { return midpoint_; }
    void setBarChangeRate(Vec2 rate);
    Vec2 getBarChangeRate() const { return rate_; }

    // The shown part of the sprite, in the timer's content space (bar type;
    // the whole sprite for the radial type).
    Rect getShownRect() const;

private:
    explicit ProgressTimer(Sprite* sprite);
    Ptr<Sprite> sprite_;
    Type type_ = Type::Radial;
    float percentage_ = 0.0f;
    Vec2 midpoint_{0.5f, 0.5f};
    Vec2 rate_{1.0f, 1.0f};
};

}  // namespace eng
