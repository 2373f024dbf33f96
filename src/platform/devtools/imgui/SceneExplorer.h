// SceneExplorer: the panel's live scene explorer. The scene tree of the world (the loaded scene and
// the objects kept across loads); the selected object's name, active flag and transform; and each
// of its components with the fields it lists (Fields()), editable while the game runs.
//
// Field edits are written while drawing (they are plain values); what starts or stops behaviour
// (an object's active flag, a component's enabled flag) is queued on the panel and happens in
// the frame's game work.
#pragma once

#include <string>

#include "platform/devtools/imgui/DevItemRects.h"
#include "platform/object/Ref.h"

namespace engine {

class DevPanel;
class GameObject;
class World;

class SceneExplorer {
public:
    explicit SceneExplorer(DevPanel& panel) : _panel(panel) {}

    // Draws the tree and the selection's details into the current ImGui window.
    void Draw(World& world, DevItemRects& rects);

    GameObject* selected() const;
    // Selects `object` and opens the tree down to it.
    void Select(GameObject* object);

private:
    void DrawTree(GameObject& object, DevItemRects& rects, const std::string& parentPath);
    void DrawDetails(GameObject& object, DevItemRects& rects);

    DevPanel& _panel;
    Ref<GameObject> _selected;
    bool _reveal = false;  // open the tree down to the selection on the next draw
};

}  // namespace engine
