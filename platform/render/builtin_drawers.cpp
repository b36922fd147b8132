/*
 * Builds the table that pairs each built-in kind's name with its drawer, in a fixed order.
 */
#include "platform/render/builtin_drawers.h"

namespace eng {

// The string is the key to a drawer, so it has to equal the node's kind(), as "ParticleSystem"
// does for the emitter.
std::vector<std::pair<std::string, NodeDrawer>> builtinDrawers() {
    std::vector<std::pair<std::string, NodeDrawer>> drawers;
    drawers.emplace_back("LayerColor", layerColorDrawer());
    drawers.emplace_back("LayerGradient", layerGradientDrawer());
    drawers.emplace_back("Sprite", spriteDrawer());
    drawers.emplace_back("ProgressTimer", progressTimerDrawer());
    drawers.emplace_back("ClippingNode", clippingNodeDrawer());
    drawers.emplace_back("Label", labelDrawer());
    drawers.emplace_back("LabelLetter", labelLetterDrawer());
    drawers.emplace_back("ParticleSystem", particleSystemDrawer());
    drawers.emplace_back("Skeleton", skeletonDrawer());
    return drawers;
}

}  // namespace eng
