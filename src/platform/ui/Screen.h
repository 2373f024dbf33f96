// Screen: the size of the surface the UI is laid out on, in pixels, its density and the safe
// area (the part not covered by notches or rounded corners). The window backend sets it each
// frame; headless runs and tests keep the default portrait 540x960 at 160 dpi.
#pragma once

#include "platform/ui/UiGeometry.h"

namespace engine {

class Screen {
public:
    static constexpr int kDefaultWidth = 540;
    static constexpr int kDefaultHeight = 960;
    static constexpr float kDefaultDpi = 160.f;

    static int width();
    static int height();
    static float dpi();
    // Pixels, origin top-left, y down; the whole screen unless a safe area was set.
    static UiRect safeArea();

    // Sets the size; the safe area becomes the whole screen. Sizes below 1 are raised to 1.
    static void SetSize(int width, int height);
    static void SetDpi(float dpi);
    // Clamped to the screen.
    static void SetSafeArea(const UiRect& pixels);
    // Back to 540x960 at 160 dpi, whole-screen safe area.
    static void Reset();
};

}  // namespace engine
