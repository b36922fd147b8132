/*
 * Draws a node's subtree through a stencil shape by handing the stencil and the content to the
 * context's clip as two callbacks.
 */
#include "platform/render/builtin_drawers.h"
#include "platform/scene/clipping_node.h"

namespace eng {

NodeDrawer clippingNodeDrawer() {
    return {nullptr, [](const Node& node, DrawContext& ctx, const std::function<void()>& drawNodeAndChildren) {
                const auto* clip = dynamic_cast<const ClippingNode*>(&node);
                const Node* stencil = clip ? clip->getStencil() : nullptr;
                if (!stencil) {
                    // With no stencil, or a node of another type, the subtree is drawn unclipped.
                    drawNodeAndChildren();
                    return;
                }
                const AffineTransform world = ctx.world();
                // The stencil is placed like a child, in the clipping node's own space.
                ctx.clip([&] { ctx.visit(*stencil, world); },
                         clip->isInverted() ? ClipSense::Outside : ClipSense::Inside, clip->getAlphaThreshold(),
                         drawNodeAndChildren);
            }};
}

}  // namespace eng
