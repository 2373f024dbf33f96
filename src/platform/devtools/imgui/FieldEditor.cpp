/*
 * Draws one ImGui widget for each visited field and writes edits back through the references the
 * visitor is handed. Draw clears the change flag and starts the walk; the record then calls the
 * typed methods, which draw a widget, note a change through Edited and store the widget's screen
 * rectangle through Record. Nested, Array and Map hand this same editor on to their contents, so
 * _path acts as a stack of enclosing labels and _slot names elements that have no name of their
 * own. Both are put back before a container method returns.
 */
#include "platform/devtools/imgui/FieldEditor.h"

#include <algorithm>

#include <imgui.h>
#include <imgui_stdlib.h>

#include "platform/object/Component.h"
#include "platform/object/GameObject.h"

namespace engine {

// The flag starts false on each pass and stays true after the first edit, so fields visited before
// the edited one see IsReading() as false and later ones see true. An empty function draws nothing
// and returns false.
bool FieldEditor::Draw(const std::function<void(FieldVisitor&)>& visit) {
    _changed = false;
    if (visit) visit(*this);
    return _changed;
}

std::string FieldEditor::Label(const char* name) const { return name ? std::string(name) : _slot; }

// Must directly follow the field's widget, because ImGui's rectangle getters describe the last
// submitted item. With _path holding "Explorer/Lamp/Light" and "points", the label "[2]" is stored
// as "Explorer/Lamp/Light/points/[2]".
void FieldEditor::Record(const std::string& label) {
    if (!_rects) return;
    std::string path;
    for (const std::string& part : _path) {
        path += part;
        path += '/';
    }
    path += label;
    const ImVec2 a = ImGui::GetItemRectMin();
    const ImVec2 b = ImGui::GetItemRectMax();
    _rects->Set(path, DevRect{a.x, a.y, b.x, b.y});
}

void FieldEditor::Bool(const char* name, bool& value) {
    const std::string label = Label(name);
    Edited(ImGui::Checkbox(label.c_str(), &value));
    Record(label);
}

void FieldEditor::Int(const char* name, int64_t& value, int64_t min, int64_t max) {
    const std::string label = Label(name);
    // Editing a copy keeps out-of-range input from ever reaching the field. With a range of 0 to
    // 255 and a value of 255, typing 300 clamps to 255, which equals the old value and so is no
    // edit.
    int64_t edited = value;
    if (ImGui::InputScalar(label.c_str(), ImGuiDataType_S64, &edited)) {
        // The field's type holds only so much; a typed value outside it is pulled back in.
        edited = std::clamp(edited, min, max);
        if (edited != value) {
            value = edited;
            Edited(true);
        }
    }
    Record(label);
}

void FieldEditor::Float(const char* name, double& value) {
    const std::string label = Label(name);
    Edited(ImGui::DragScalar(label.c_str(), ImGuiDataType_Double, &value, 0.01f));
    Record(label);
}

void FieldEditor::Float32(const char* name, float& value) {
    const std::string label = Label(name);
    Edited(ImGui::DragFloat(label.c_str(), &value, 0.01f));
    Record(label);
}

void FieldEditor::String(const char* name, std::string& value) {
    const std::string label = Label(name);
    Edited(ImGui::InputText(label.c_str(), &value));
    Record(label);
}

void FieldEditor::Enum(const char* name, int64_t& value, const EnumInfo* info) {
    const std::string label = Label(name);
    // Without a table of names the raw number is edited instead.
    if (!info) {
        Edited(ImGui::InputScalar(label.c_str(), ImGuiDataType_S64, &value));
        Record(label);
        return;
    }
    const char* current = info->NameOf(value);
    // A number missing from the table is displayed, for example as "7 (no such value)", and stays
    // as it is until another entry is picked.
    const std::string shown = current ? current : std::to_string(value) + " (no such value)";
    if (ImGui::BeginCombo(label.c_str(), shown.c_str())) {
        for (const auto& [v, n] : info->values) {
            // Selectable also reports a click on the entry already chosen; the second test keeps
            // that from counting as an edit.
            if (ImGui::Selectable(n, v == value) && v != value) {
                value = v;
                Edited(true);
            }
        }
        ImGui::EndCombo();
    }
    Record(label);
}

void FieldEditor::Floats(const char* name, float* values, int count) {
    const std::string label = Label(name);
    // The widget shows one to four components, so values must point to at least one float, and
    // floats past the fourth are not drawn.
    Edited(ImGui::DragScalarN(label.c_str(), ImGuiDataType_Float, values, std::clamp(count, 1, 4), 0.01f));
    Record(label);
}

void FieldEditor::ColorValue(const char* name, Color& value) {
    const std::string label = Label(name);
    // ColorEdit4 takes a pointer to four floats, so this relies on Color storing its channels in a
    // row from r.
    Edited(ImGui::ColorEdit4(label.c_str(), &value.r));
    Record(label);
}

void FieldEditor::Nested(const char* name, RecordAccess& record) {
    const std::string label = Label(name);
    // A closed node skips the visit, so its fields are neither drawn nor recorded. TreePop belongs
    // to an open node only.
    if (ImGui::TreeNode(label.c_str())) {
        _path.push_back(label);
        record.Visit(*this);
        _path.pop_back();
        ImGui::TreePop();
    }
}

void FieldEditor::Array(const char* name, ArrayAccess& array) {
    const std::string label = Label(name);
    // The size is read once, so the title and the loop agree on the count.
    const size_t size = array.Size();
    const std::string title = label + " [" + std::to_string(size) + "]";
    // The ID stays the field's name while the count changes, so the node stays open.
    if (ImGui::TreeNode(label.c_str(), "%s", title.c_str())) {
        _path.push_back(label);
        // An element may itself be an array or map that overwrites _slot. Restoring it on the way
        // out means that after an inner array in element 1, the label is "[1]" again.
        const std::string outer = _slot;
        for (size_t i = 0; i < size; ++i) {
            // Elements often list equally named fields; the index in the ID stack keeps their
            // widgets apart.
            ImGui::PushID(static_cast<int>(i));
            _slot = "[" + std::to_string(i) + "]";
            array.VisitElement(i, *this);
            ImGui::PopID();
        }
        _slot = outer;
        _path.pop_back();
        ImGui::TreePop();
    }
}

void FieldEditor::Map(const char* name, MapAccess& map) {
    const std::string label = Label(name);
    const std::vector<std::string> keys = map.Keys();
    const std::string title = label + " {" + std::to_string(keys.size()) + "}";
    if (ImGui::TreeNode(label.c_str(), "%s", title.c_str())) {
        _path.push_back(label);
        const std::string outer = _slot;
        // The loop runs over the fetched list of keys and reaches each value by its key, which
        // also serves as the ID scope and the label.
        for (const std::string& key : keys) {
            ImGui::PushID(key.c_str());
            _slot = key;
            map.VisitValue(key, *this);
            ImGui::PopID();
        }
        _slot = outer;
        _path.pop_back();
        ImGui::TreePop();
    }
}

void FieldEditor::Reference(const char* name, RefBase& ref, const std::type_info& /*target*/) {
    // References are shown, not re-pointed: the scene explorer's scene tree is where objects are picked.
    const std::string label = Label(name);
    std::string shown = "(none)";
    // A missing object has two readings: a reference that was never assigned stays "(none)", while
    // one that was assigned but no longer yields an object reads "(destroyed)".
    if (Object* object = ref.GetObject()) {
        if (auto* go = dynamic_cast<GameObject*>(object)) {
            shown = go->name();
        } else if (auto* component = dynamic_cast<Component*>(object)) {
            shown = component->name() + " (" + component->TypeName() + ")";
        } else {
            shown = "(object)";
        }
    } else if (!ref.IsUnassigned()) {
        shown = "(destroyed)";
    }
    // The text goes through "%s" so that a percent sign in an object's name is printed and not
    // taken as a format.
    ImGui::LabelText(label.c_str(), "%s", shown.c_str());
    Record(label);
}

void FieldEditor::Asset(const char* name, AssetRefBase& asset) {
    // An asset path changed at run time would not reload what was built from it: shown only.
    const std::string label = Label(name);
    ImGui::LabelText(label.c_str(), "%s", asset.path.empty() ? "(none)" : asset.path.c_str());
    Record(label);
}

}  // namespace engine
