/*
 * Opens an SDL window with a GL context and runs its frames: PollEvents turns SDL events into
 * input and Application calls, and Present swaps, clears and paces. Create does the set-up in a
 * fixed order, from video driver through SDL, GL attributes and window to context, and any failure
 * there ends in null with a reason. The drawable size and the game area derived from it are shared
 * state: resizes and full-screen switches refresh them, and PollEvents uses them to place the
 * pointer and size Screen.
 */
#include "platform/window/SdlWindowBackend.h"

#include <SDL.h>
#include <epoxy/gl.h>
#include <spdlog/spdlog.h>
#include <stb_image.h>

#include "platform/input/Input.h"
#include "platform/input/Keyboard.h"
#include "platform/input/SdlInput.h"
#include "platform/runtime/Application.h"
#include "platform/ui/Screen.h"
#include "platform/window/PointerBridge.h"

namespace engine {

// SDL's own guess can land on a driver that opens no visible window; choose from what the
// environment offers, and keep a driver the caller set (offscreen for screenshots).
static bool ChooseVideoDriver(std::string& error) {
    // A variable set to an empty string counts as unset, here and below.
    const char* chosen = SDL_getenv("SDL_VIDEODRIVER");
    if (chosen && *chosen) return true;
    const char* display = SDL_getenv("DISPLAY");
    const char* wayland = SDL_getenv("WAYLAND_DISPLAY");
    // X11 wins when both displays are offered. The choice travels through the environment, so it
    // has to be made before SDL's video subsystem starts.
    if (display && *display) {
        SDL_setenv("SDL_VIDEODRIVER", "x11", 1);
    } else if (wayland && *wayland) {
        SDL_setenv("SDL_VIDEODRIVER", "wayland", 1);
    } else {
        error = "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
        return false;
    }
    return true;
}

// A remembered corner is used only when the window's middle lands on a display that is still
// there (a monitor may have been unplugged since).
static bool OnSomeDisplay(int x, int y, int width, int height) {
    // A 540x960 window at (1700, 100) has its middle at (1970, 580), so on a lone 1920x1080
    // display it counts as off screen and the caller centres it.
    const SDL_Point middle{x + width / 2, y + height / 2};
    const int displays = SDL_GetNumVideoDisplays();
    for (int i = 0; i < displays; ++i) {
        SDL_Rect bounds;
        if (SDL_GetDisplayBounds(i, &bounds) == 0 && SDL_PointInRect(&middle, &bounds)) return true;
    }
    return false;
}

std::unique_ptr<SdlWindowBackend> SdlWindowBackend::Create(const WindowSettings& settings, std::string& error) {
    if (!ChooseVideoDriver(error)) return nullptr;
    // Failing here returns before a backend exists, so the destructor's matching SDL_QuitSubSystem
    // does not run.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("SDL video could not start: ") + SDL_GetError();
        return nullptr;
    }
    // SDL reads these attributes when it creates the window and context, so they must be set
    // before both.
    if (settings.gles) {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    } else {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    }
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    // From here on the backend owns what is created: an early return destroys it, and its
    // destructor releases whichever of window and context exist and then the SDL subsystems.
    std::unique_ptr<SdlWindowBackend> backend(new SdlWindowBackend());
    backend->_gles = settings.gles;
    int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
    // Both coordinates must be given; with only one, the window is centred.
    if (settings.x && settings.y && OnSomeDisplay(*settings.x, *settings.y, settings.width, settings.height)) {
        x = *settings.x;
        y = *settings.y;
    }
    backend->_window = SDL_CreateWindow(settings.title.c_str(), x, y, settings.width, settings.height,
                                        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!backend->_window) {
        error = std::string("no window: ") + SDL_GetError();
        return nullptr;
    }
    backend->_context = SDL_GL_CreateContext(backend->_window);
    if (!backend->_context) {
        error = std::string("no OpenGL context: ") + SDL_GetError();
        return nullptr;
    }
    // Some servers (Xvfb) refuse vsync; the frame-rate sleep covers for it.
    backend->_vsync = SDL_GL_SetSwapInterval(1) == 0;
    if (!settings.icon.empty()) backend->SetIcon(settings.icon);
    // Taken before the switch to full screen, so a game that starts full screen still has a
    // windowed position and size to report.
    backend->RememberWindowedGeometry();
    if (settings.fullscreen) backend->SwitchFullscreen(true);
    SdlWindowBackend* raw = backend.get();
    // The switch holds a plain pointer to the backend, which the destructor revokes. Application
    // also gets the state actually reached, which stays windowed if full screen was refused above.
    Application::SetFullscreenSwitch([raw](bool on) { return raw->SwitchFullscreen(on); }, backend->_fullscreen);
    backend->RefreshDrawableSize();
    backend->_lastPresent = backend->Now();
    spdlog::info("window: {}x{} drawable, {} {}", backend->_drawableWidth, backend->_drawableHeight,
                 reinterpret_cast<const char*>(glGetString(GL_VERSION)), backend->_vsync ? "vsync" : "no vsync");
    return backend;
}

SdlWindowBackend::~SdlWindowBackend() {
    // Revoked first, so Application cannot call into a window that is being torn down.
    Application::SetFullscreenSwitch(nullptr, false);
    // The context goes before the window it was made for.
    if (_context) SDL_GL_DeleteContext(_context);
    if (_window) SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void SdlWindowBackend::RefreshDrawableSize() {
    SDL_GL_GetDrawableSize(_window, &_drawableWidth, &_drawableHeight);
    _area = Letterbox::Fit(_drawableWidth, _drawableHeight);
}

bool SdlWindowBackend::SwitchFullscreen(bool on) {
    // The desktop's own resolution: no mode change, and the portrait game letterboxes as in a window.
    if (SDL_SetWindowFullscreen(_window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        spdlog::warn("window: full screen {} refused: {}", on ? "on" : "off", SDL_GetError());
        // The unchanged state tells the caller that the switch did not happen.
        return _fullscreen;
    }
    _fullscreen = on;
    RefreshDrawableSize();
    return _fullscreen;
}

void SdlWindowBackend::RememberWindowedGeometry() {
    // In these states the window's size and position are not the ones to restore, so the last
    // plain windowed values stay.
    if (_fullscreen || (SDL_GetWindowFlags(_window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_MAXIMIZED)) != 0) return;
    SDL_GetWindowPosition(_window, &_windowed.x, &_windowed.y);
    SDL_GetWindowSize(_window, &_windowed.width, &_windowed.height);
}

void SdlWindowBackend::SetIcon(const std::filesystem::path& png) {
    int w = 0, h = 0, channels = 0;
    // Asking for 4 channels makes stb_image expand any PNG to RGBA, which the surface's 32 bits
    // per pixel and row pitch of w * 4 rely on.
    stbi_uc* pixels = stbi_load(png.string().c_str(), &w, &h, &channels, 4);
    if (!pixels) {
        spdlog::warn("window: icon {}: not a readable PNG ({}); the system's icon is used", png.string(),
                     stbi_failure_reason());
        return;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels, w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
    if (surface) {
        SDL_SetWindowIcon(_window, surface);
        SDL_FreeSurface(surface);
    }
    // The surface only borrowed these pixels, so they are freed here, after the surface is gone
    // and also when it could not be made.
    stbi_image_free(pixels);
}

void SdlWindowBackend::PollEvents() {
    Input::BeginFrame();
    Keyboard::BeginFrame();
    int windowW = 0, windowH = 0;
    SDL_GetWindowSize(_window, &windowW, &windowH);
    // SDL reports the mouse in window units while the game area is in drawable pixels: a 540 wide
    // window with a 1080 wide drawable gives 2. A zero width falls back to 1 to avoid the
    // division.
    const float pixelScale = windowW > 0 ? static_cast<float>(_drawableWidth) / static_cast<float>(windowW) : 1.f;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // The filter's answer only decides whether the input service gets the event; the switch
        // below runs either way.
        if (!(_filter && _filter(e))) {
            FeedSdlEvent(e, windowW, windowH, pixelScale, static_cast<float>(_area.x), static_cast<float>(_area.y));
        }
        switch (e.type) {
            case SDL_QUIT: Application::RequestQuit(); break;
            case SDL_KEYDOWN: {
                const bool altEnter = (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) &&
                                      (e.key.keysym.mod & KMOD_ALT) != 0;
                // Key repeats are skipped, or holding the key would flip the mode back and forth.
                if (!e.key.repeat && (e.key.keysym.sym == SDLK_F11 || altEnter)) Application::ToggleFullscreen();
                break;
            }
            case SDL_APP_WILLENTERBACKGROUND: Application::NotifyFocus(false); break;
            case SDL_APP_DIDENTERFOREGROUND: Application::NotifyFocus(true); break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) Application::NotifyFocus(true);
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Application::NotifyFocus(false);
                // Some window managers minimise without taking the focus first.
                if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) Application::NotifyFocus(false);
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) RefreshDrawableSize();
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_MOVED) {
                    RememberWindowedGeometry();
                }
                break;
            default: break;
        }
    }
    // Set after the event loop, so a resize in this frame already counts when the driver runs and
    // the pointer is published.
    Screen::SetSize(_area.width, _area.height);
    if (_driver) _driver();
    // Comes last so that the UI also gets what the driver fed. The height is the game area's, the
    // same one Screen was just given.
    PublishPointerToUi(_area.height);
}

double SdlWindowBackend::Now() {
    return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

void SdlWindowBackend::Present() {
    // Covers the whole drawable, not just the game area.
    glViewport(0, 0, _drawableWidth, _drawableHeight);
    SDL_GL_SwapWindow(_window);
    // Clearing right after the swap prepares the back buffer for the next frame's drawing.
    glClearColor(_clear.r, _clear.g, _clear.b, _clear.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Held even with vsync on: some drivers accept the swap interval and do not wait.
    const int fps = Application::targetFrameRate();
    if (fps > 0) {
        const double frame = 1.0 / fps;
        // At 60 fps a frame lasts about 16.7 ms; if the last one ended 10 ms ago, 6.7 ms remain
        // and the cast makes it a 6 ms sleep. A late frame gives a negative wait and no sleep.
        const double wait = _lastPresent + frame - Now();
        if (wait > 0) SDL_Delay(static_cast<Uint32>(wait * 1000.0));
    }
    // Measured after the sleep, so the next frame is paced from here and lost time is not caught
    // up by shorter frames.
    _lastPresent = Now();
}

}  // namespace engine
