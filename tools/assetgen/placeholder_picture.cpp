#include "placeholder_picture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace assetgen {
namespace {

uint32_t fnv1a(const std::string& text) {
    uint32_t hash = 2166136261u;
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 16777619u;
    }
    return hash;
}

uint8_t channel(double value) { return static_cast<uint8_t>(std::clamp(std::lround(value * 255.0), 0L, 255L)); }

}  // namespace

Rgba colourForName(const std::string& name, int alpha) {
    const uint32_t hash = fnv1a(name);
    // Light, fairly saturated colours: readable with dark text.
    const double hue = static_cast<double>(hash % 360u) / 60.0;
    const double saturation = 0.35 + static_cast<double>((hash >> 9) % 30u) / 100.0;
    const double value = 0.80 + static_cast<double>((hash >> 17) % 18u) / 100.0;
    const double c = value * saturation;
    const double x = c * (1.0 - std::fabs(std::fmod(hue, 2.0) - 1.0));
    const double m = value - c;
    double r = 0, g = 0, b = 0;
    switch (static_cast<int>(hue)) {
        case 0: r = c; g = x; break;
        case 1: r = x; g = c; break;
        case 2: g = c; b = x; break;
        case 3: g = x; b = c; break;
        case 4: r = x; b = c; break;
        default: r = c; b = x; break;
    }
    return Rgba{channel(r + m), channel(g + m), channel(b + m), static_cast<uint8_t>(std::clamp(alpha, 0, 255))};
}

std::string labelForName(const std::string& name) {
    std::string label = name.substr(name.find_last_of('/') + 1);
    const size_t dot = label.find_last_of('.');
    if (dot != std::string::npos && dot > 0) label.resize(dot);
    return label;
}

Image drawPlaceholder(const std::string& name, int width, int height, int alpha, LabelPainter& painter) {
    Image image(width, height);
    const Rgba fill = colourForName(name, alpha);
    image.fill(fill);
    const Rgba border{static_cast<uint8_t>(fill.r * 11 / 20), static_cast<uint8_t>(fill.g * 11 / 20),
                      static_cast<uint8_t>(fill.b * 11 / 20), static_cast<uint8_t>(std::min(255, alpha + 80))};
    image.frame(0, 0, width, height, border);
    painter.paint(image, 1, 1, width - 2, height - 2, labelForName(name), Rgba{40, 30, 30, 255});
    return image;
}

}  // namespace assetgen
