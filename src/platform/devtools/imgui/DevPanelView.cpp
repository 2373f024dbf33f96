/*
 * Draws the launcher, the panel and the painters' lines from the registry, anew each frame. Cheat
 * widgets edit local copies of the values their getters give; a change is queued under the
 * control's id and reaches the setter at the next RunPending(), so until then a getter may still
 * show the old value. Painter switches are the exception and change at once. Drawn items leave
 * their rectangles in one map, which is emptied at the start of Draw. An unfinished text entry, a
 * requested tab and a launcher drag are carried from frame to frame.
 */
#include "platform/devtools/imgui/DevPanelView.h"

#include <algorithm>

#include <imgui.h>
#include <imgui_stdlib.h>

#include "platform/devtools/imgui/FieldEditor.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/render/Camera.h"

namespace engine {

namespace {

void RectOfLastPanelItem(DevItemRects& rects, const std::string& path) {
    const ImVec2 a = ImGui::GetItemRectMin();
    const ImVec2 b = ImGui::GetItemRectMax();
    rects.Set(path, DevRect{a.x, a.y, b.x, b.y});
}

ImU32 PanelLineColor(const Color& c) { return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a)); }

}  // namespace

void DevPanelView::Draw(World* world) {
    // An item not drawn this frame, such as a control under a closed header, then has no rectangle
    // instead of a stale one.
    _rects.Clear();
    if (world && !_panel.selectOnStart.empty()) PickStartSelection(*world);
    DrawLines();
    DrawLauncher();
    if (_panel.open) DrawPanel(world);
}

void DevPanelView::PickStartSelection(World& world) {
    // The name is cleared only once an object is found, so a name that does not exist yet is
    // looked up again on the next Draw.
    if (GameObject* object = world.Find(_panel.selectOnStart)) {
        _explorer.Select(object);
        _panel.selectOnStart.clear();
        ShowTab(DevTab::Scene);
    }
}

void DevPanelView::DrawLauncher() {
    const ImGuiIO& io = ImGui::GetIO();
    // A negative value in either coordinate sets both: in a 1280 by 720 window the launcher starts
    // at 1210, 360.
    if (_panel.launcherX < 0.f || _panel.launcherY < 0.f) {
        _panel.launcherX = io.DisplaySize.x - 70.f;
        _panel.launcherY = io.DisplaySize.y * 0.5f;
    }
    // Kept on screen when the window shrinks.
    _panel.launcherX = std::clamp(_panel.launcherX, 0.f, std::max(0.f, io.DisplaySize.x - 40.f));
    // std::clamp needs a lower bound no greater than the upper one, which the inner max ensures: a
    // height of 20 gives the range 0 to 0, not 0 to -10.
    _panel.launcherY = std::clamp(_panel.launcherY, 0.f, std::max(0.f, io.DisplaySize.y - 30.f));
    ImGui::SetNextWindowPos(ImVec2(_panel.launcherX, _panel.launcherY), ImGuiCond_Always);
    ImGui::SetNextWindowBgAlpha(0.6f);
    const ImGuiWindowFlags flags = ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize |
                                   ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoSavedSettings |
                                   ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoFocusOnAppearing;
    if (ImGui::Begin("##DevLauncher", nullptr, flags)) {
        const bool released = ImGui::Button(_panel.open ? "DEV x" : "DEV");
        RectOfLastPanelItem(_rects, "Launcher");
        // A drag moves the button; only a press that did not drag opens or closes the panel.
        if (ImGui::IsItemActive() && ImGui::IsMouseDragging(ImGuiMouseButton_Left)) {
            _panel.launcherX += io.MouseDelta.x;
            _panel.launcherY += io.MouseDelta.y;
            _launcherDragged = true;
        }
        if (released && !_launcherDragged) _panel.open = !_panel.open;
        // Cleared after the test above, because ImGui reports the release in a frame where the
        // button is no longer active; clearing it first would turn the end of a drag into a press.
        if (!ImGui::IsItemActive()) _launcherDragged = false;
    }
    ImGui::End();
}

void DevPanelView::DrawPanel(World* world) {
    const ImGuiIO& io = ImGui::GetIO();
    ImGui::SetNextWindowPos(ImVec2(8.f, 40.f), ImGuiCond_FirstUseEver);
    // The starting size has a floor of 300 on each side: a 1280 by 720 window gives 1190 by about
    // 446, a 320 by 400 one gives 300 by 300.
    ImGui::SetNextWindowSize(
        ImVec2(std::max(300.f, io.DisplaySize.x - 90.f), std::max(300.f, io.DisplaySize.y * 0.62f)),
        ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowBgAlpha(0.88f);
    bool open = true;
    if (ImGui::Begin("Developer", &open, ImGuiWindowFlags_NoSavedSettings)) {
        if (ImGui::BeginTabBar("DevTabs")) {
            const char* names[] = {"Cheats", "Scene", "Progress"};
            for (int tab = 0; tab < 3; ++tab) {
                // The tab is forced to the front for one frame only: the request is reset below,
                // or the developer could not switch to another tab. If the tab bar is not drawn,
                // the request waits.
                const ImGuiTabItemFlags flags = _requestedTab == tab ? ImGuiTabItemFlags_SetSelected : 0;
                const bool shown = ImGui::BeginTabItem(names[tab], nullptr, flags);
                RectOfLastPanelItem(_rects, std::string("Tab/") + names[tab]);
                if (!shown) continue;
                if (tab == 0) DrawCheats();
                if (tab == 1) {
                    if (world) {
                        _explorer.Draw(*world, _rects);
                    } else {
                        ImGui::TextDisabled("No world is running.");
                    }
                }
                if (tab == 2) DrawProgress();
                ImGui::EndTabItem();
            }
            _requestedTab = -1;
            ImGui::EndTabBar();
        }
    }
    // ImGui wants End() after Begin() whatever Begin() returned, while EndTabBar() and
    // EndTabItem() are called only after a true result.
    ImGui::End();
    if (!open) _panel.open = false;
}

void DevPanelView::DrawCheats() {
    const std::vector<std::string> sections = _panel.Sections();
    if (sections.empty()) ImGui::TextDisabled("Nothing is registered.");
    for (const std::string& section : sections) {
        const bool open = ImGui::CollapsingHeader(section.c_str(), ImGuiTreeNodeFlags_DefaultOpen);
        RectOfLastPanelItem(_rects, "Cheats/" + section);
        if (!open) continue;
        ImGui::PushID(section.c_str());
        // The loop holds references into the panel's vector, so a getter called from DrawControl
        // must not register or remove controls. Queued setters may, since they run later.
        for (DevControl& control : _panel.controls()) {
            if (control.section != section) continue;
            ImGui::PushID(static_cast<int>(control.id));
            DrawControl(control, "Cheats/" + section + "/" + control.label);
            ImGui::PopID();
        }
        ImGui::PopID();
    }
}

void DevPanelView::DrawControl(DevControl& control, const std::string& path) {
    // Labels may repeat within a section; the control's id (pushed by the caller) keeps them apart.
    const char* label = control.label.c_str();
    switch (control.kind) {
        case DevControlKind::Button:
            if (ImGui::Button(label)) {
                _panel.QueueFor(control.id, [](DevControl& c) {
                    if (c.press) c.press();
                });
            }
            break;
        case DevControlKind::SliderFloat: {
            float value = control.getFloat ? control.getFloat() : 0.f;
            if (ImGui::SliderFloat(label, &value, control.minFloat, control.maxFloat, "%.3f",
                                   ImGuiSliderFlags_AlwaysClamp)) {
                _panel.QueueFor(control.id, [value](DevControl& c) {
                    if (c.setFloat) c.setFloat(value);
                });
            }
            break;
        }
        case DevControlKind::SliderInt: {
            int64_t value = control.getInt ? control.getInt() : 0;
            if (ImGui::SliderScalar(label, ImGuiDataType_S64, &value, &control.minInt, &control.maxInt, nullptr,
                                    ImGuiSliderFlags_AlwaysClamp)) {
                _panel.QueueFor(control.id, [value](DevControl& c) {
                    if (c.setInt) c.setInt(value);
                });
            }
            break;
        }
        case DevControlKind::Dropdown: {
            const int64_t current = control.getInt ? control.getInt() : 0;
            // The number is the fallback when no entry matches: with entries 1 and 2, a current
            // value of 3 shows as "3". If two entries share the value, the last name shows.
            std::string shown = std::to_string(current);
            for (const auto& [value, name] : control.choices) {
                if (value == current) shown = name;
            }
            if (ImGui::BeginCombo(label, shown.c_str())) {
                for (const auto& [value, name] : control.choices) {
                    ImGui::PushID(static_cast<int>(value));
                    if (ImGui::Selectable(name.c_str(), value == current)) {
                        const int64_t chosen = value;
                        _panel.QueueFor(control.id, [chosen](DevControl& c) {
                            if (c.setInt) c.setInt(chosen);
                        });
                    }
                    RectOfLastPanelItem(_rects, path + "/" + name);
                    ImGui::PopID();
                }
                ImGui::EndCombo();
            }
            break;
        }
        case DevControlKind::ColorPicker: {
            Color value = control.getColor ? control.getColor() : Color{};
            // ImGui reads and writes four floats in a row starting at `r`, so Color must keep its
            // components together in the order r, g, b, a.
            if (ImGui::ColorEdit4(label, &value.r)) {
                _panel.QueueFor(control.id, [value](DevControl& c) {
                    if (c.setColor) c.setColor(value);
                });
            }
            break;
        }
        case DevControlKind::Separator: ImGui::Separator(); break;
        case DevControlKind::Input: {
            // While the field is being typed in, the typed text is shown; otherwise the value.
            auto typing = _typing.find(control.id);
            std::string text =
                typing != _typing.end() ? typing->second : (control.getText ? control.getText() : std::string{});
            const bool entered = ImGui::InputText(label, &text, ImGuiInputTextFlags_EnterReturnsTrue);
            // Text is kept only while the field is active and Enter has not been pressed. Leaving
            // the field without Enter drops it, and the next frame shows the getter's value again.
            if (ImGui::IsItemActive() && !entered) {
                _typing[control.id] = text;
            } else {
                _typing.erase(control.id);
            }
            if (entered) {
                // The setter's answer replaces the last error, so an accepted text, or a missing
                // setter, clears the message.
                _panel.QueueFor(control.id, [text](DevControl& c) { c.error = c.setText ? c.setText(text) : ""; });
            }
            break;
        }
        case DevControlKind::Toggle: {
            bool value = control.getBool ? control.getBool() : false;
            if (ImGui::Checkbox(label, &value)) {
                _panel.QueueFor(control.id, [value](DevControl& c) {
                    if (c.setBool) c.setBool(value);
                });
            }
            break;
        }
        case DevControlKind::Painter:
            // The painter's switch is the panel's own state: nothing in the game changes.
            ImGui::Checkbox(label, &control.painting);
            break;
    }
    if (control.kind != DevControlKind::Separator) RectOfLastPanelItem(_rects, path);
    if (control.kind == DevControlKind::Input && !control.error.empty()) {
        ImGui::TextColored(ImVec4(1.f, 0.45f, 0.4f, 1.f), "%s", control.error.c_str());
    }
}

void DevPanelView::DrawProgress() {
    const auto& source = _panel.progressSource();
    if (!source) {
        ImGui::TextDisabled("No stored progress is loaded.");
        return;
    }
    FieldEditor editor("Progress", &_rects);
    // The edited callback may be unset; without the second test an empty function would be queued,
    // and RunPending() would throw when calling it.
    if (editor.Draw(source) && _panel.progressEdited()) _panel.Queue(_panel.progressEdited());
}

void DevPanelView::DrawLines() {
    _lines.clear();
    // Painters run here, during drawing, and not from the queue; they run even when there is no
    // camera to project their lines.
    _panel.CollectLines(_lines);
    const Camera* camera = Camera::main();
    if (_lines.empty() || !camera) return;
    ImDrawList* draw = ImGui::GetBackgroundDrawList();
    const float height = ImGui::GetIO().DisplaySize.y;
    for (const DevLine& line : _lines) {
        const Vector3 a = camera->WorldToScreenPoint(line.from);
        const Vector3 b = camera->WorldToScreenPoint(line.to);
        // Behind the camera a point projects mirrored; such lines are left out.
        if (a.z <= 0.f || b.z <= 0.f) continue;
        // Screen points count y upwards and ImGui counts it downwards, so y is flipped: at height
        // 720, a y of 700 becomes 20.
        draw->AddLine(ImVec2(a.x, height - a.y), ImVec2(b.x, height - b.y), PanelLineColor(line.color), 1.5f);
    }
}

}  // namespace engine
