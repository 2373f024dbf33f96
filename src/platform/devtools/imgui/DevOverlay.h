// DevOverlay: the developer panel in the game's window. Owns the Dear ImGui context with its
// SDL2 and OpenGL3 backends; takes the window's pointer and key events while the panel is under
// the pointer or being typed in; draws the panel over each finished frame (so screenshots show
// it); and runs what the panel queued in the frame's game work (AfterUpdate).
//
// Only in developer builds, and only with a window: headless runs have no panel.
#pragma once

#include <memory>
#include <string>

#include "platform/devtools/imgui/DevPanelView.h"
#include "platform/runtime/FrameLoop.h"

struct ImGuiContext;

namespace engine {

class RenderSystem;
class SdlWindowBackend;
class World;

class DevOverlay final : public IFrameSystem {
public:
    // Null, with the reason in `error`, when ImGui cannot start on the window's GL context.
    static std::unique_ptr<DevOverlay> Create(SdlWindowBackend& window, RenderSystem& render, DevPanel& panel,
                                              World& world, bool gles, std::string& error);
    ~DevOverlay() override;
    DevOverlay(const DevOverlay&) = delete;
    DevOverlay& operator=(const DevOverlay&) = delete;

    void AfterUpdate() override;

    DevPanelView& view() { return _view; }

private:
    DevOverlay(SdlWindowBackend& window, RenderSystem& render, DevPanel& panel, World& world)
        : _window(window), _render(render), _panel(panel), _world(world), _view(panel) {}
    void DrawFrame();

    SdlWindowBackend& _window;
    RenderSystem& _render;
    DevPanel& _panel;
    World& _world;
    DevPanelView _view;
    ImGuiContext* _context = nullptr;
    bool _sdlStarted = false;
    bool _glStarted = false;
};

}  // namespace engine
