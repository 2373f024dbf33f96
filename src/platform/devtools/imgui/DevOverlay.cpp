/*
 * Feeds one ImGui context from three places: window events through a filter, drawing through the
 * renderer's overlay callback, and queued panel actions through AfterUpdate. Create starts the
 * context and both backends before it installs the two callbacks; the destructor removes the
 * callbacks first and then takes the rest down. Both callbacks hold a plain pointer to the
 * overlay, and the destructor uses the window and the renderer, so those two must outlive it.
 */
#include "platform/devtools/imgui/DevOverlay.h"

#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include "platform/render/RenderSystem.h"
#include "platform/window/SdlWindowBackend.h"

namespace engine {

namespace {

bool OverlayWantsEvent(const SDL_Event& e) {
    // ImGui set these flags at its last NewFrame, so they describe the panel as it stood then.
    const ImGuiIO& io = ImGui::GetIO();
    switch (e.type) {
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEWHEEL:
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: return io.WantCaptureMouse;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
        case SDL_TEXTINPUT: return io.WantCaptureKeyboard;
        default: return false;
    }
}

}  // namespace

std::unique_ptr<DevOverlay> DevOverlay::Create(SdlWindowBackend& window, RenderSystem& render, DevPanel& panel,
                                               World& world, bool gles, std::string& error) {
    std::unique_ptr<DevOverlay> overlay(new DevOverlay(window, render, panel, world));
    IMGUI_CHECKVERSION();
    overlay->_context = ImGui::CreateContext();
    ImGui::SetCurrentContext(overlay->_context);
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // the panel's layout is not worth a file in the player's data
    ImGui::StyleColorsDark();
    overlay->_sdlStarted = ImGui_ImplSDL2_InitForOpenGL(window.window(), window.glContext());
    if (!overlay->_sdlStarted) {
        error = "the panel's SDL input backend did not start";
        // Returning destroys the half-built overlay; the started flags tell its destructor which
        // backends to shut down.
        return nullptr;
    }
    overlay->_glStarted = ImGui_ImplOpenGL3_Init(gles ? "#version 300 es" : "#version 330 core");
    if (!overlay->_glStarted) {
        error = "the panel's OpenGL renderer did not start";
        return nullptr;
    }
    DevOverlay* self = overlay.get();
    window.SetEventFilter([self](const SDL_Event& e) {
        ImGui::SetCurrentContext(self->_context);
        // ImGui gets the event before the decision, so it also sees those it does not claim.
        ImGui_ImplSDL2_ProcessEvent(&e);
        return OverlayWantsEvent(e);
    });
    render.SetOverlay([self] { self->DrawFrame(); });
    return overlay;
}

DevOverlay::~DevOverlay() {
    _window.SetEventFilter({});
    _render.SetOverlay({});
    if (!_context) return;
    ImGui::SetCurrentContext(_context);
    // The backends work on the current context, so they shut down before it is destroyed.
    if (_glStarted) ImGui_ImplOpenGL3_Shutdown();
    if (_sdlStarted) ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext(_context);
}

void DevOverlay::AfterUpdate() { _panel.RunPending(); }

void DevOverlay::DrawFrame() {
    ImGui::SetCurrentContext(_context);
    // The backends go first: ImGui::NewFrame needs the display size and time step that the SDL
    // backend sets.
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    _view.Draw(&_world);
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

}  // namespace engine
