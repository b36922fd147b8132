#pragma once
// Where the garden's touches and water land: a plot's tap rectangle, its
// watering rectangle just above it, and whether the can's invisible probes
// fall on a watering rectangle.

#include <vector>

#include "platform/base/geometry.h"

namespace garden {

// From the plot's position: origin (x − 55, y − 10), 113 by 70.
eng::Rect touchRect(eng::Vec2 plot);
// From the plot's position: origin (x − 55, y + 10), 113 by 70.
eng::Rect wateringRect(eng::Vec2 plot);

// True when the 3 by 3 box around some probe point meets `area`.
bool probesWater(const std::vector<eng::Vec2>& probes, const eng::Rect& area);

}  // namespace garden
