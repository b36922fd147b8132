/*
 * Builds scenes and layers on Node, taking the window size from the Director during creation
 * unless a colour layer is given its own.
 */
#include "platform/scene/director.h"
#include "platform/scene/layer.h"
#include "platform/scene/scene.h"

namespace eng {

Ptr<Scene> Scene::create() { return make<Scene>(); }

Scene::Scene() {
    setIgnoreAnchorPointForPosition(true);
    // Has no effect on the transform while the anchor is ignored; it counts once that flag is
    // turned off.
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::instance().getWinSize());
}

Ptr<Layer> Layer::create() {
    Ptr<Layer> layer = make<Layer>();
    // A failed init() yields null and the local Ptr releases the layer.
    return layer->init() ? layer : nullptr;
}

Layer::Layer() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
}

bool Layer::init() {
    setContentSize(Director::instance().getWinSize());
    return true;
}

Ptr<LayerColor> LayerColor::create(Color4B color) { return create(color, Director::instance().getWinSize().width, Director::instance().getWinSize().height); }

Ptr<LayerColor> LayerColor::create(Color4B color, float width, float height) {
    return Ptr<LayerColor>(new LayerColor(color, {width, height}));
}

LayerColor::LayerColor(Color4B color, Size size) {
    setContentSize(size);
    // {255, 0, 0, 128} becomes colour (255, 0, 0) with opacity 128.
    setColor({color.r, color.g, color.b});
    setOpacity(color.a);
}

Ptr<LayerGradient> LayerGradient::create(Color4B start, Color4B end, Vec2 vector) {
    return Ptr<LayerGradient>(new LayerGradient(start, end, vector));
}

LayerGradient::LayerGradient(Color4B start, Color4B end, Vec2 vector) : start_(start), end_(end), vector_(vector) {
    setContentSize(Director::instance().getWinSize());
}

}  // namespace eng
