/*
 * Keeps size, density and safe area in one shared static that the getters read and the setters
 * write, with SetSafeArea called after SetSize because a new size resets the area.
 */
#include "platform/ui/Screen.h"

#include <algorithm>

namespace engine {

namespace {
struct ScreenState {
    int width = Screen::kDefaultWidth;
    int height = Screen::kDefaultHeight;
    float dpi = Screen::kDefaultDpi;
    UiRect safeArea{0.f, 0.f, float(Screen::kDefaultWidth), float(Screen::kDefaultHeight)};
};
ScreenState& ScreenShared() {
    static ScreenState state;
    return state;
}
}  // namespace

int Screen::width() { return ScreenShared().width; }
int Screen::height() { return ScreenShared().height; }
float Screen::dpi() { return ScreenShared().dpi; }
UiRect Screen::safeArea() { return ScreenShared().safeArea; }

void Screen::SetSize(int width, int height) {
    ScreenState& s = ScreenShared();
    s.width = std::max(1, width);
    s.height = std::max(1, height);
    s.safeArea = UiRect(0.f, 0.f, float(s.width), float(s.height));
}

// A density of 1 or less, or NaN, selects the default.
void Screen::SetDpi(float dpi) { ScreenShared().dpi = dpi > 1.f ? dpi : kDefaultDpi; }

void Screen::SetSafeArea(const UiRect& pixels) {
    ScreenState& s = ScreenShared();
    const float x0 = std::clamp(pixels.x, 0.f, float(s.width));
    const float y0 = std::clamp(pixels.y, 0.f, float(s.height));
    // The lower limit is the clamped near edge, so a negative width gives an empty area: x 100 and
    // width -50 end as x1 = 100, width 0.
    const float x1 = std::clamp(pixels.x + pixels.width, x0, float(s.width));
    const float y1 = std::clamp(pixels.y + pixels.height, y0, float(s.height));
    s.safeArea = UiRect(x0, y0, x1 - x0, y1 - y0);
}

void Screen::Reset() { ScreenShared() = ScreenState{}; }

}  // namespace engine
