/*
 * Narrows a wide drawable to the game's aspect and centres it.
 */
#include "platform/window/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace engine {

PixelRect Letterbox::Fit(int width, int height, float maxAspect) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    PixelRect area{0, 0, width, height};
    if (!(maxAspect > 0.f)) return area;
    // For 1920x1080 at 9/16, 607.5 rounds to 608 and x becomes 656.
    const int fitted = std::max(1, static_cast<int>(std::lround(static_cast<double>(height) * maxAspect)));
    if (fitted >= width) return area;
    area.width = fitted;
    area.x = (width - fitted) / 2;
    return area;
}

}  // namespace engine
