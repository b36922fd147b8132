#pragma once
// Shows its children only where its stencil draws (or, inverted, only where
// it does not). The stencil is drawn with the clipping node's transform; it
// may also be a node drawn elsewhere in the tree. Fragments of the stencil
// with alpha at or below the threshold do not count, except that a threshold
// of 1 (the default) counts the whole stencil, transparent or not. Clipping
// never changes hit tests.

#include "platform/scene/node.h"

namespace eng {

class ClippingNode : public Node {
public:
    [[nodiscard]] static Ptr<ClippingNode> create();
    [[nodiscard]] static Ptr<ClippingNode> create(const Ptr<Node>& stencil);
    const char* kind() const override { return "ClippingNode"; }

    void setStencil(const Ptr<Node>& stencil);
    Node* getStencil() const { return stencil_.get(); }
    void setInverted(bool inverted) { inverted_ = inverted; }
    bool isInverted() const { return inverted_; }
    void setAlphaThreshold(float threshold) { alphaThreshold_ = threshold; }
    float getAlphaThreshold() const { return alphaThreshold_; }

    // The stencil's content rectangle as drawn here, in the space of `space`
    // (a layer, say); the window when space is null. Empty without a stencil.
    Rect getStencilRectIn(const Node* space) const;

    void drawSubtree(Canvas& canvas) const override;
    void onEnter() override;
    void onExit() override;
    void cleanup() override;

private:
    ClippingNode() = default;
    // A stencil outside the tree runs (its actions step) while this node does.
    bool stencilIsOwn() const { return stencil_ && !stencil_->getParent(); }
    Ptr<Node> stencil_;
    bool inverted_ = false;
    float alphaThreshold_ = 1.0f;
};

}  // namespace eng
