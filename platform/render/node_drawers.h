#pragma once
// The draw dispatch: one drawer per node kind (Node::kind()). A kind without
// a drawer draws nothing of its own, only its children. A facility adds its
// kind by registering a drawer; the built-in ones cover the layers.

#include <functional>
#include <string>

#include "platform/render/draw_context.h"

namespace eng {

class Node;

struct NodeDrawer {
    // Draws the node's own look, with ctx.world() and its displayed colour and opacity.
    std::function<void(const Node& node, DrawContext& ctx)> drawSelf;
    // Optional: wraps the drawing of the node and its children (clipping does).
    std::function<void(const Node& node, DrawContext& ctx, const std::function<void()>& drawNodeAndChildren)> around;
};

class NodeDrawers {
public:
    // Replaces any drawer of that kind.
    static void add(const std::string& kind, NodeDrawer drawer);
    static const NodeDrawer* find(const char* kind);
    static size_t count();
};

}  // namespace eng
