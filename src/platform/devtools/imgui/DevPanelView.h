// DevPanelView: draws the developer panel into the current Dear ImGui frame: the draggable
// launcher button that opens and closes it, and the panel with three tabs: the registered cheats
// (one header per section), the scene explorer, and the stored progress as an editable tree.
// World-space lines of the painters that are on are drawn over the game behind the panel.
//
// It needs only an ImGui context, not a window: the tests run it headless.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/devtools/DevPanel.h"
#include "platform/devtools/imgui/DevItemRects.h"
#include "platform/devtools/imgui/SceneExplorer.h"

namespace engine {

class World;

enum class DevTab { Cheats, Scene, Progress };

class DevPanelView {
public:
    explicit DevPanelView(DevPanel& panel) : _panel(panel), _explorer(panel) {}

    // One frame of the launcher and, when open, the panel. `world` may be null (no scene tab).
    void Draw(World* world);

    // Where each control was drawn in the last Draw (see DevItemRects).
    const DevItemRects& rects() const { return _rects; }
    SceneExplorer& explorer() { return _explorer; }
    // Brings a tab to the front on the next Draw.
    void ShowTab(DevTab tab) { _requestedTab = static_cast<int>(tab); }

private:
    void DrawLauncher();
    void DrawPanel(World* world);
    void DrawCheats();
    void DrawControl(DevControl& control, const std::string& path);
    void DrawProgress();
    void DrawLines();
    void PickStartSelection(World& world);

    DevPanel& _panel;
    SceneExplorer _explorer;
    DevItemRects _rects;
    std::vector<DevLine> _lines;
    std::map<uint64_t, std::string> _typing;  // Input controls being typed in
    int _requestedTab = -1;
    bool _launcherDragged = false;
};

}  // namespace engine
