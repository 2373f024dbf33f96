#include "platform/window/SdlWindowBackend.h"

#include <SDL.h>
#include <epoxy/gl.h>
#include <spdlog/spdlog.h>

#include "platform/input/Input.h"
#include "platform/input/SdlInput.h"
#include "platform/runtime/Application.h"
#include "platform/ui/Screen.h"
#include "platform/window/PointerBridge.h"

namespace engine {

// SDL's own guess can land on a driver that opens no visible window; choose from what the
// environment offers, and keep a driver the caller set (offscreen for screenshots).
static bool ChooseVideoDriver(std::string& error) {
    const char* chosen = SDL_getenv("SDL_VIDEODRIVER");
    if (chosen && *chosen) return true;
    const char* display = SDL_getenv("DISPLAY");
    const char* wayland = SDL_getenv("WAYLAND_DISPLAY");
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

std::unique_ptr<SdlWindowBackend> SdlWindowBackend::Create(const WindowSettings& settings, std::string& error) {
    if (!ChooseVideoDriver(error)) return nullptr;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("SDL video could not start: ") + SDL_GetError();
        return nullptr;
    }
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

    std::unique_ptr<SdlWindowBackend> backend(new SdlWindowBackend());
    backend->_gles = settings.gles;
    backend->_window =
        SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.width,
                         settings.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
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
    backend->RefreshDrawableSize();
    backend->_lastPresent = backend->Now();
    spdlog::info("window: {}x{} drawable, {} {}", backend->_drawableWidth, backend->_drawableHeight,
                 reinterpret_cast<const char*>(glGetString(GL_VERSION)), backend->_vsync ? "vsync" : "no vsync");
    return backend;
}

SdlWindowBackend::~SdlWindowBackend() {
    if (_context) SDL_GL_DeleteContext(_context);
    if (_window) SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void SdlWindowBackend::RefreshDrawableSize() {
    SDL_GL_GetDrawableSize(_window, &_drawableWidth, &_drawableHeight);
    _area = Letterbox::Fit(_drawableWidth, _drawableHeight);
}

void SdlWindowBackend::PollEvents() {
    Input::BeginFrame();
    int windowW = 0, windowH = 0;
    SDL_GetWindowSize(_window, &windowW, &windowH);
    const float pixelScale = windowW > 0 ? static_cast<float>(_drawableWidth) / static_cast<float>(windowW) : 1.f;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (!(_filter && _filter(e))) {
            FeedSdlEvent(e, windowW, windowH, pixelScale, static_cast<float>(_area.x), static_cast<float>(_area.y));
        }
        switch (e.type) {
            case SDL_QUIT: Application::RequestQuit(); break;
            case SDL_APP_WILLENTERBACKGROUND: Application::NotifyFocus(false); break;
            case SDL_APP_DIDENTERFOREGROUND: Application::NotifyFocus(true); break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) Application::NotifyFocus(true);
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Application::NotifyFocus(false);
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) RefreshDrawableSize();
                break;
            default: break;
        }
    }
    Screen::SetSize(_area.width, _area.height);
    if (_driver) _driver();
    PublishPointerToUi(_area.height);
}

double SdlWindowBackend::Now() {
    return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

void SdlWindowBackend::Present() {
    glViewport(0, 0, _drawableWidth, _drawableHeight);
    SDL_GL_SwapWindow(_window);
    glClearColor(_clear.r, _clear.g, _clear.b, _clear.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Held even with vsync on: some drivers accept the swap interval and do not wait.
    const int fps = Application::targetFrameRate();
    if (fps > 0) {
        const double frame = 1.0 / fps;
        const double wait = _lastPresent + frame - Now();
        if (wait > 0) SDL_Delay(static_cast<Uint32>(wait * 1000.0));
    }
    _lastPresent = Now();
}

}  // namespace engine
