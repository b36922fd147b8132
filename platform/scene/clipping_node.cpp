/*
 * Draws a node's subtree through a stencil and passes enter, exit and cleanup on to a stencil that
 * has no parent. A parented stencil is only drawn, not driven. The enter and exit calls also check
 * isRunning(), so neither is delivered twice.
 */
#include "platform/scene/clipping_node.h"

#include "platform/scene/canvas.h"

namespace eng {

Ptr<ClippingNode> ClippingNode::create() { return Ptr<ClippingNode>(new ClippingNode()); }

Ptr<ClippingNode> ClippingNode::create(const Ptr<Node>& stencil) {
    Ptr<ClippingNode> node = create();
    node->setStencil(stencil);
    return node;
}

void ClippingNode::setStencil(const Ptr<Node>& stencil) {
    if (stencil == stencil_.get()) return;
    // The old stencil exits while stencil_ still holds it, because the assignment may drop its
    // last reference.
    if (isRunning() && stencilIsOwn() && stencil_->isRunning()) stencil_->onExit();
    stencil_ = stencil;
    if (isRunning() && stencilIsOwn() && !stencil_->isRunning()) stencil_->onEnter();
}

void ClippingNode::drawSubtree(Canvas& canvas) const {
    if (!stencil_) {
        canvas.drawNodeAndChildren(*this);
        return;
    }
    // A copy, since the canvas holds the transform of whichever node is drawing.
    const AffineTransform world = canvas.world();
    canvas.clip([&] { canvas.visit(*stencil_, world); }, inverted_ ? ClipSense::Outside : ClipSense::Inside,
                alphaThreshold_, [&] { canvas.drawNodeAndChildren(*this); });
}

Rect ClippingNode::getStencilRectIn(const Node* space) const {
    if (!stencil_) return {};
    const Size size = stencil_->getContentSize();
    // The stencil's own transform applies first, then this node's, then the step from the world
    // into the given space.
    AffineTransform toSpace = nodeToWorldTransform().concat(stencil_->nodeToParentTransform());
    if (space) toSpace = space->worldToNodeTransform().concat(toSpace);
    return toSpace.applyToRect({0, 0, size.width, size.height});
}

void ClippingNode::onEnter() {
    Node::onEnter();
    if (stencilIsOwn() && !stencil_->isRunning()) stencil_->onEnter();
}

void ClippingNode::onExit() {
    if (stencilIsOwn() && stencil_->isRunning()) stencil_->onExit();
    Node::onExit();
}

void ClippingNode::cleanup() {
    Node::cleanup();
    if (stencilIsOwn()) stencil_->cleanup();
}

}  // namespace eng
