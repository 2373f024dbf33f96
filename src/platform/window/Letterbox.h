// Letterbox: where a portrait game sits in a window of any shape. A window wider than the game's
// aspect shows the game centred at full height with bars left and right, as phone games do on
// tablets and desktops; a narrower (taller) window is used whole, the layout stretching upwards.
#pragma once

namespace engine {

// Pixels, origin at the bottom-left of the window's drawable area.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 1;
    int height = 1;

    bool operator==(const PixelRect&) const = default;
};

class Letterbox {
public:
    // The screens are laid out for 1080x1920.
    static constexpr float kPortraitAspect = 9.f / 16.f;

    // The game's area in a `width` x `height` window for an aspect of at most `maxAspect`
    // (width / height). Sizes below 1 count as 1.
    static PixelRect Fit(int width, int height, float maxAspect = kPortraitAspect);
};

}  // namespace engine
