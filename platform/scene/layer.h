#pragma once
// Layers: window-sized containers placed by their lower-left corner, the
// plain colour layer and the two-colour gradient layer.

#include "platform/scene/node.h"

namespace eng {

class Layer : public Node {
public:
    [[nodiscard]] static Ptr<Layer> create();
    Layer();
    const char* kind() const override { return "Layer"; }
    // The layer's own initialisation; screens build on it and may fail.
    virtual bool init();
    // The class name shown by tools (screens return their own).
    virtual const char* className() const { return "Layer"; }
};

class LayerColor : public Layer {
public:
    [[nodiscard]] static Ptr<LayerColor> create(Color4B color);
    [[nodiscard]] static Ptr<LayerColor> create(Color4B color, float width, float height);
    const char* kind() const override { return "LayerColor"; }
    const char* className() const override { return "LayerColor"; }
    void draw(Canvas& canvas) const override;

protected:
    LayerColor(Color4B color, Size size);
};

class LayerGradient : public Layer {
public:
    // vector: the direction from the start colour to the end colour.
    [[nodiscard]] static Ptr<LayerGradient> create(Color4B start, Color4B end, Vec2 vector = {0, -1});
    const char* kind() const override { return "LayerGradient"; }
    const char* className() const override { return "LayerGradient"; }
    void draw(Canvas& canvas) const override;

    Color4B getStartColor() const { return start_; }
    Color4B getEndColor() const { return end_; }
    Vec2 getVector() const { return vector_; }
    void setStartColor(Color4B c) { start_ = c; }
    void setEndColor(Color4B c) { end_ = c; }
    void setVector(Vec2 v) { vector_ = v; }

private:
    LayerGradient(Color4B start, Color4B end, Vec2 vector);
    Color4B start_, end_;
    Vec2 vector_;
};

}  // namespace eng
