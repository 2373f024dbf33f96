/*
 * Carries the window's geometry between runs through the preference store. Recall belongs before
 * the window is created, as it only fills the settings; Remember reads a living window.
 */
#include "app/WindowMemory.h"

#include <climits>

#include "platform/prefs/PreferenceStore.h"
#include "platform/window/SdlWindowBackend.h"

namespace app {

namespace {
constexpr const char* kWindowX = "Window.X";
constexpr const char* kWindowY = "Window.Y";
constexpr const char* kWindowWidth = "Window.Width";
constexpr const char* kWindowHeight = "Window.Height";
constexpr const char* kWindowFullscreen = "Window.Fullscreen";
// Read as int64 so a value too large for an int is refused rather than wrapped.
constexpr int64_t kWindowUnset = INT64_MIN;
}  // namespace

void WindowMemory::Recall(const engine::PreferenceStore& prefs, engine::WindowSettings& settings) {
    const int64_t width = prefs.GetInt64(kWindowWidth, kWindowUnset);
    const int64_t height = prefs.GetInt64(kWindowHeight, kWindowUnset);
    // Width and height are taken together or not at all. A missing value reads as INT64_MIN and
    // fails the lower bound.
    if (width >= MinSide && width <= MaxSide && height >= MinSide && height <= MaxSide) {
        settings.width = static_cast<int>(width);
        settings.height = static_cast<int>(height);
    }
    const int64_t x = prefs.GetInt64(kWindowX, kWindowUnset);
    const int64_t y = prefs.GetInt64(kWindowY, kWindowUnset);
    constexpr int64_t reach = 4 * static_cast<int64_t>(MaxSide);
    // The limit is 65536 either way; negative positions are valid on displays left of or above the
    // main one.
    if (x >= -reach && x <= reach && y >= -reach && y <= reach) {
        settings.x = static_cast<int>(x);
        settings.y = static_cast<int>(y);
    }
    // Only turns full screen on; a stored 0 leaves the setting as the caller had it.
    if (prefs.GetInt(kWindowFullscreen, 0) == 1) settings.fullscreen = true;
}

void WindowMemory::Remember(engine::PreferenceStore& prefs, const engine::SdlWindowBackend& window) {
    const engine::WindowGeometry& geometry = window.windowedGeometry();
    // Without a usable windowed size the values stored earlier are kept.
    if (geometry.width > 0 && geometry.height > 0) {
        prefs.SetInt(kWindowX, geometry.x);
        prefs.SetInt(kWindowY, geometry.y);
        prefs.SetInt(kWindowWidth, geometry.width);
        prefs.SetInt(kWindowHeight, geometry.height);
    }
    prefs.SetInt(kWindowFullscreen, window.fullscreen() ? 1 : 0);
}

}  // namespace app
