/*
 * Shows the objects of a running world as a tree, with the picked object's details below it. Draw
 * walks the active scene and then the persistent one; DrawTree recurses through child transforms
 * and may change _selected, which Draw reads afterwards to call DrawDetails. Transform and field
 * edits are applied while drawing, whereas the active and enabled flags go through the panel's
 * queue. Widgets leave their rectangles in the shared DevItemRects under slash-separated paths.
 */
#include "platform/devtools/imgui/SceneExplorer.h"

#include <typeinfo>

#include <imgui.h>

#include "platform/devtools/DevPanel.h"
#include "platform/devtools/imgui/FieldEditor.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/object/Transform.h"
#include "platform/object/World.h"

namespace engine {

namespace {

// Has to come right after the item it describes, before another widget is submitted.
void RectOfLastExplorerItem(DevItemRects& rects, const std::string& path) {
    const ImVec2 a = ImGui::GetItemRectMin();
    const ImVec2 b = ImGui::GetItemRectMax();
    rects.Set(path, DevRect{a.x, a.y, b.x, b.y});
}

// The name a component is shown under: its registered type, else what the compiler calls it.
std::string ExplorerComponentName(const Component& component) {
    // For an unregistered component, typeid on the reference gives the object's actual class, not
    // Component.
    const std::string& registered = component.TypeName();
    return registered.empty() ? std::string(typeid(component).name()) : registered;
}

}  // namespace

GameObject* SceneExplorer::selected() const { return _selected.Get(); }

// Selecting null clears the selection and requests no reveal. A click in the tree sets _selected
// directly, since a clicked row is already in view.
void SceneExplorer::Select(GameObject* object) {
    _selected = object;
    _reveal = object != nullptr;
}

void SceneExplorer::Draw(World& world, DevItemRects& rects) {
    // The tree takes 35 percent of the height left in the window: 210 of 600 pixels.
    const float treeHeight = ImGui::GetContentRegionAvail().y * 0.35f;
    if (ImGui::BeginChild("SceneTree", ImVec2(0.f, treeHeight), true)) {
        for (Scene* scene : {&world.activeScene(), &world.persistentScene()}) {
            // Both scene nodes use the ID "scene", so the scene's address is pushed to tell them
            // apart.
            ImGui::PushID(scene);
            // Applies only the first time, so a scene the developer folds stays folded.
            ImGui::SetNextItemOpen(true, ImGuiCond_Once);
            const bool open = ImGui::TreeNode("scene", "%s (%zu)", scene->name().c_str(), scene->rootCount());
            RectOfLastExplorerItem(rects, "Scene/" + scene->name());
            if (open) {
                for (const auto& root : scene->rootObjects()) DrawTree(*root, rects, "Scene");
                ImGui::TreePop();
            }
            ImGui::PopID();
        }
    }
    // ImGui requires EndChild whatever BeginChild returned, hence its place outside the if.
    ImGui::EndChild();
    // A reveal lasts one draw; left set, it would force the branches open and scroll back to the
    // selection on every frame.
    _reveal = false;
    // Read after the tree was drawn, so a click shows its details in the same frame.
    if (GameObject* object = _selected.Get()) {
        DrawDetails(*object, rects);
    } else {
        ImGui::TextDisabled("Pick an object in the tree.");
    }
}

void SceneExplorer::DrawTree(GameObject& object, DevItemRects& rects, const std::string& parentPath) {
    const std::string path = parentPath + "/" + object.name();
    Transform& t = object.transform();
    GameObject* selected = _selected.Get();
    ImGuiTreeNodeFlags flags = ImGuiTreeNodeFlags_OpenOnArrow | ImGuiTreeNodeFlags_SpanAvailWidth;
    if (t.childCount() == 0) flags |= ImGuiTreeNodeFlags_Leaf;
    if (selected == &object) flags |= ImGuiTreeNodeFlags_Selected;
    // Only the ancestors of the selection are forced open; the selected node keeps its own open or
    // closed state.
    if (_reveal && selected && selected != &object && selected->transform().IsChildOf(&t)) {
        ImGui::SetNextItemOpen(true);
    }
    if (!object.activeInHierarchy())
        ImGui::PushStyleColor(ImGuiCol_Text, ImGui::GetStyleColorVec4(ImGuiCol_TextDisabled));
    // The object's address is the ID, so siblings with equal names remain separate nodes.
    const bool open = ImGui::TreeNodeEx(&object, flags, "%s", object.name().c_str());
    // This condition must give the same answer as the one before the push, or ImGui's colour stack
    // goes out of balance.
    if (!object.activeInHierarchy()) ImGui::PopStyleColor();
    RectOfLastExplorerItem(rects, path);
    if (_reveal && selected == &object) ImGui::SetScrollHereY();
    // A click on the arrow only folds or unfolds the node and leaves the selection alone.
    if (ImGui::IsItemClicked() && !ImGui::IsItemToggledOpen()) _selected = &object;
    if (open) {
        for (size_t i = 0; i < t.childCount(); ++i) {
            if (Transform* child = t.GetChild(i)) DrawTree(child->gameObject(), rects, path);
        }
        ImGui::TreePop();
    }
}

void SceneExplorer::DrawDetails(GameObject& object, DevItemRects& rects) {
    const std::string base = "Explorer/" + object.name();
    // The labels below are the same for every object, so the address scopes their IDs to this one.
    ImGui::PushID(&object);
    bool active = object.activeSelf();
    if (ImGui::Checkbox("##active", &active)) {
        // The queued work runs later, when the object may be gone; it therefore holds a Ref and
        // checks it again. The new flag is captured by value because the local ends with this
        // call.
        Ref<GameObject> target(&object);
        _panel.Queue([target, active] {
            if (GameObject* go = target.Get()) go->SetActive(active);
        });
    }
    RectOfLastExplorerItem(rects, base + "/active");
    ImGui::SameLine();
    ImGui::Text("%s  (tag %s, layer %d)", object.name().c_str(), object.tag().empty() ? "-" : object.tag().c_str(),
                object.layer());

    if (ImGui::CollapsingHeader("Transform", ImGuiTreeNodeFlags_DefaultOpen)) {
        Transform& t = object.transform();
        Vector3 position = t.localPosition();
        // DragFloat3 edits three floats from x onwards in a local copy, and the setter is called
        // only when the widget reports a change. This relies on x, y and z lying in a row.
        if (ImGui::DragFloat3("position", &position.x, 0.05f)) t.SetLocalPosition(position);
        RectOfLastExplorerItem(rects, base + "/Transform/position");
        Vector3 euler = t.localEulerAngles();
        // Writing only on an edit keeps mere display from passing the rotation through Euler
        // angles and back.
        if (ImGui::DragFloat3("rotation", &euler.x, 0.5f)) t.SetLocalEulerAngles(euler);
        RectOfLastExplorerItem(rects, base + "/Transform/rotation");
        Vector3 scale = t.localScale();
        if (ImGui::DragFloat3("scale", &scale.x, 0.01f)) t.SetLocalScale(scale);
        RectOfLastExplorerItem(rects, base + "/Transform/scale");
    }

    for (const auto& owned : object.components()) {
        Component& component = *owned;
        const std::string name = ExplorerComponentName(component);
        // Two components of the same type share a header name; the address keeps their checkboxes
        // and headers distinct.
        ImGui::PushID(&component);
        bool enabled = component.enabled();
        if (ImGui::Checkbox("##enabled", &enabled)) {
            Ref<Component> target(&component);
            _panel.Queue([target, enabled] {
                if (Component* c = target.Get()) c->SetEnabled(enabled);
            });
        }
        RectOfLastExplorerItem(rects, base + "/" + name + "/enabled");
        ImGui::SameLine();
        // Closed at first, so the object's whole list of components shows at a glance.
        const bool open = ImGui::CollapsingHeader(name.c_str());
        RectOfLastExplorerItem(rects, base + "/" + name);
        if (open) {
            // The editor lives for this one draw, and its prefix puts the field paths beneath the
            // component's own path.
            FieldEditor editor(base + "/" + name, &rects);
            editor.Draw([&component](FieldVisitor& v) { component.Fields(v); });
        }
        ImGui::PopID();
    }
    ImGui::PopID();
}

}  // namespace engine
