// SdlWindowBackend: the desktop window. Implements: an SDL2 window (portrait 540x960 by
// default, resizable, high-DPI aware; a wider window letterboxes the portrait game) with an OpenGL 3.3 core context (or OpenGL ES 3.0),
// window focus, background and quit events mapped to Application, the frame clock, buffer
// swaps with vsync when available and a sleep that holds the target frame rate otherwise; full
// screen (at start, by Application::SetFullscreen, and on F11 or Alt+Enter), a window icon from
// a PNG, and the windowed size and position to remember (a remembered position that lies on no
// display is dropped for a centred window).
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/math/Math.h"
#include "platform/window/IWindowBackend.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

struct WindowSettings {
    std::string title = "Style Sprint";
    int width = 540;
    int height = 960;
    bool gles = false;  // ask for an OpenGL ES 3.0 context
    bool fullscreen = false;
    std::optional<int> x, y;     // the window's top-left corner on the desktop; unset: centred
    std::filesystem::path icon;  // a PNG; empty or unreadable (logged): the system's default icon
};

// Where a window stands on the desktop when it is not full screen (SDL window coordinates).
struct WindowGeometry {
    int x = 0, y = 0, width = 0, height = 0;
};

class SdlWindowBackend final : public IWindowBackend {
public:
    ~SdlWindowBackend() override;

    // Null, with the reason in `error`, when no window or GL context can be had.
    static std::unique_ptr<SdlWindowBackend> Create(const WindowSettings& settings, std::string& error);

    void PollEvents() override;
    double Now() override;
    void Present() override;

    // Colour the frame is cleared to before drawing.
    void SetClearColor(const Color& color) { _clear = color; }
    int drawableWidth() const override { return _drawableWidth; }
    int drawableHeight() const override { return _drawableHeight; }
    // The part of the drawable the game draws to and takes the pointer in (drawable pixels,
    // bottom-left origin); Screen has its size.
    const PixelRect& gameArea() const override { return _area; }
    bool gles() const override { return _gles; }
    // Called each frame after the window's events, to feed pointer events computed from the
    // game itself (a built-in player, e.g. for screenshots of a level in play); empty for none.
    void SetPointerDriver(std::function<void()> driver) override { _driver = std::move(driver); }
    // Sees every window event first; returning true keeps a pointer or key event from the game
    // (an overlay under the pointer took it). Quit, focus and size events always reach the game.
    void SetEventFilter(std::function<bool(const SDL_Event&)> filter) { _filter = std::move(filter); }
    SDL_Window* window() const { return _window; }
    // The last size and position the window had while not full screen, to start there next time.
    const WindowGeometry& windowedGeometry() const { return _windowed; }
    bool fullscreen() const { return _fullscreen; }
    void* glContext() const { return _context; }
    // Frames advance the game by the loop's fixed step instead of the clock's time, so a
    // screenshot of frame N shows the same moment however busy the machine is.
    void SetFixedFrameTime(bool fixed) override { _fixedFrameTime = fixed; }
    bool FixedFrameTime() const override { return _fixedFrameTime; }

private:
    SdlWindowBackend() = default;
    void RefreshDrawableSize();
    bool SwitchFullscreen(bool on);
    void RememberWindowedGeometry();
    void SetIcon(const std::filesystem::path& png);

    std::function<void()> _driver;
    std::function<bool(const SDL_Event&)> _filter;
    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    bool _vsync = false;
    bool _gles = false;
    bool _fixedFrameTime = false;
    bool _fullscreen = false;
    WindowGeometry _windowed;
    double _lastPresent = 0.0;
    int _drawableWidth = 0;
    int _drawableHeight = 0;
    PixelRect _area;
    Color _clear{0.55f, 0.78f, 0.96f, 1.f};
};

}  // namespace engine
