/*
 * Builds a plot's two rectangles and tests probe points against them. The rectangles overlap: for
 * a plot at (200, 100) touches cover y 90 to 160 and water y 110 to 180.
 */
#include "activities/watering_probe.h"

namespace garden {

namespace {
constexpr float kPlotWidth = 113, kPlotHeight = 70, kLeftOfPlot = 55;
constexpr float kTouchBelow = 10, kWaterAbove = 10;
constexpr float kProbeBox = 3;
}  // namespace

eng::Rect touchRect(eng::Vec2 plot) { return {plot.x - kLeftOfPlot, plot.y - kTouchBelow, kPlotWidth, kPlotHeight}; }

eng::Rect wateringRect(eng::Vec2 plot) {
    return {plot.x - kLeftOfPlot, plot.y + kWaterAbove, kPlotWidth, kPlotHeight};
}

bool probesWater(const std::vector<eng::Vec2>& probes, const eng::Rect& area) {
    for (eng::Vec2 probe : probes) {
        // Centred on the probe, so it reaches 1.5 points each way.
        const eng::Rect box{probe.x - kProbeBox / 2, probe.y - kProbeBox / 2, kProbeBox, kProbeBox};
        if (box.intersectsRect(area)) return true;
    }
    return false;
}

}  // namespace garden
