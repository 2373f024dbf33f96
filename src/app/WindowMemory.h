// WindowMemory: the window's size, position and full-screen state kept in the preference store
// between runs ("Window.X", "Window.Y", "Window.Width", "Window.Height", "Window.Fullscreen"),
// so the game opens where the player left it. Values that are missing or out of range are
// ignored (the defaults stand); a position that lies on no display is dropped by the backend.
#pragma once

namespace engine {
class PreferenceStore;
class SdlWindowBackend;
struct WindowSettings;
}  // namespace engine

namespace app {

// The window icon under the content root.
inline constexpr const char* WindowIconFile = "Icons/StyleSprint.png";

class WindowMemory {
public:
    static constexpr int MinSide = 160;
    static constexpr int MaxSide = 16384;

    // Puts the remembered geometry into `settings` (unchanged where nothing usable is stored).
    static void Recall(const engine::PreferenceStore& prefs, engine::WindowSettings& settings);
    // Stores the window's last windowed geometry and whether it is full screen.
    static void Remember(engine::PreferenceStore& prefs, const engine::SdlWindowBackend& window);
};

}  // namespace app
