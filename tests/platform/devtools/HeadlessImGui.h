// A Dear ImGui context without a window or renderer, and a scripted pointer and keyboard that
// press, drag and type into what the developer panel drew (found through its item rects).
#pragma once

#ifdef STYLESPRINT_DEVTOOLS

#include <functional>
#include <string>

#include <gtest/gtest.h>
#include <imgui.h>

#include "platform/devtools/imgui/DevItemRects.h"

namespace devtest {

// ImGui's legacy key map wants slots in its key array; any free index will do.
constexpr int kEnterSlot = 13;

class HeadlessImGui {
public:
    HeadlessImGui() {
        _context = ImGui::CreateContext();
        ImGui::SetCurrentContext(_context);
        ImGuiIO& io = ImGui::GetIO();
        io.IniFilename = nullptr;
        io.DisplaySize = ImVec2(540.f, 960.f);
        io.DeltaTime = 1.f / 60.f;
        io.KeyMap[ImGuiKey_Enter] = kEnterSlot;
        unsigned char* pixels = nullptr;
        int w = 0, h = 0;
        io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
    }
    ~HeadlessImGui() { ImGui::DestroyContext(_context); }
    HeadlessImGui(const HeadlessImGui&) = delete;
    HeadlessImGui& operator=(const HeadlessImGui&) = delete;

    // One frame: `draw` runs between NewFrame and Render.
    void Frame(const std::function<void()>& draw) {
        ImGui::SetCurrentContext(_context);
        ImGui::NewFrame();
        draw();
        ImGui::Render();
    }

    void MoveTo(float x, float y) { ImGui::GetIO().MousePos = ImVec2(x, y); }
    void SetDown(bool down) { ImGui::GetIO().MouseDown[0] = down; }

    // Hover, press and release over the centre of `path`; `draw` is each frame's drawing and
    // `rects` where it records its items. Fails the test when nothing was drawn at `path`.
    bool Click(const std::string& path, const engine::DevItemRects& rects, const std::function<void()>& draw) {
        const auto rect = rects.Find(path);
        if (!rect) {
            ADD_FAILURE() << "nothing was drawn at '" << path << "'";
            return false;
        }
        MoveTo(rect->centerX(), rect->centerY());
        Frame(draw);
        SetDown(true);
        Frame(draw);
        SetDown(false);
        Frame(draw);
        return true;
    }

    // Presses on `path`, moves the pointer by (dx, dy) over a few frames and lets go.
    bool Drag(const std::string& path, float dx, float dy, const engine::DevItemRects& rects,
              const std::function<void()>& draw) {
        const auto rect = rects.Find(path);
        if (!rect) {
            ADD_FAILURE() << "nothing was drawn at '" << path << "'";
            return false;
        }
        const float x = rect->centerX(), y = rect->centerY();
        MoveTo(x, y);
        Frame(draw);
        SetDown(true);
        Frame(draw);
        constexpr int kSteps = 5;
        for (int i = 1; i <= kSteps; ++i) {
            MoveTo(x + dx * i / kSteps, y + dy * i / kSteps);
            Frame(draw);
        }
        SetDown(false);
        Frame(draw);
        return true;
    }

    // Types `text` into the focused field over one frame, then presses Enter over another.
    void Type(const std::string& text, const std::function<void()>& draw, bool enter) {
        ImGuiIO& io = ImGui::GetIO();
        for (char c : text) io.AddInputCharacter(static_cast<unsigned>(static_cast<unsigned char>(c)));
        Frame(draw);
        if (!enter) return;
        io.KeysDown[kEnterSlot] = true;
        Frame(draw);
        io.KeysDown[kEnterSlot] = false;
        Frame(draw);
    }

private:
    ImGuiContext* _context = nullptr;
};

}  // namespace devtest

#endif
