#pragma once
// The drawers of the kinds the renderer knows itself, one file per kind.

#include <string>
#include <utility>
#include <vector>

#include "platform/render/node_drawers.h"

namespace eng {

std::vector<std::pair<std::string, NodeDrawer>> builtinDrawers();

// Per kind; each lives in its own file.
NodeDrawer layerColorDrawer();
NodeDrawer layerGradientDrawer();
NodeDrawer spriteDrawer();
NodeDrawer progressTimerDrawer();
NodeDrawer clippingNodeDrawer();
NodeDrawer labelDrawer();
NodeDrawer labelLetterDrawer();
NodeDrawer particleSystemDrawer();
NodeDrawer skeletonDrawer();

}  // namespace eng
