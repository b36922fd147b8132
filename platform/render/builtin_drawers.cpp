#include "platform/render/builtin_drawers.h"

namespace eng {

std::vector<std::pair<std::string, NodeDrawer>> builtinDrawers() {
    std::vector<std::pair<std::string, NodeDrawer>> drawers;
    drawers.emplace_back("LayerColor", layerColorDrawer());
    drawers.emplace_back("LayerGradient", layerGradientDrawer());
    return drawers;
}

}  // namespace eng
