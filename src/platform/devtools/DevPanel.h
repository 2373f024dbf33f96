// DevPanel: the developer panel's registry. Game code registers controls in named sections (a
// button, a slider over a float or an int, a drop-down over a list or an enumeration, a colour
// picker, a separator, a text input, a toggle, and a painter that draws world-space lines while it
// is on); the panel's view (devtools/imgui, developer builds only) draws them over the game.
//
// The registry exists in every build, so registering code needs no build switch; in a release
// build nothing draws it and nothing can open it (Available() is false).
//
// Controls belong to a DevControls group and leave the panel when the group is destroyed, so a
// scene object that registers cheats takes them with it. What a control does runs from
// RunPending() in the frame's game work, never while the panel is being drawn: a cheat may load a
// level or destroy the objects the panel is showing.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/assets/Reflection.h"
#include "platform/math/Math.h"

namespace engine {

class DevPanel;

enum class DevControlKind { Button, SliderFloat, SliderInt, Dropdown, ColorPicker, Separator, Input, Toggle, Painter };

// A line in world space, drawn over the frame by the panel's view.
struct DevLine {
    Vector3 from{0.f};
    Vector3 to{0.f};
    Color color{1.f, 1.f, 1.f, 1.f};
};

struct DevControl {
    uint64_t id = 0;
    uint64_t group = 0;
    DevControlKind kind = DevControlKind::Button;
    std::string section;
    std::string label;

    std::function<void()> press;  // Button
    std::function<float()> getFloat;
    std::function<void(float)> setFloat;
    float minFloat = 0.f, maxFloat = 1.f;
    // SliderInt reads and writes the value; Dropdown the value of the chosen entry.
    std::function<int64_t()> getInt;
    std::function<void(int64_t)> setInt;
    int64_t minInt = 0, maxInt = 0;
    std::vector<std::pair<int64_t, std::string>> choices;  // Dropdown
    std::function<Color()> getColor;
    std::function<void(Color)> setColor;
    std::function<std::string()> getText;
    // Input: applies the text, or returns why it cannot (shown under the field); empty: applied.
    std::function<std::string(const std::string&)> setText;
    std::function<bool()> getBool;
    std::function<void(bool)> setBool;
    std::function<void(std::vector<DevLine>&)> paint;  // Painter
    bool painting = false;                             // Painter: switched on in the panel
    std::string error;                                 // Input: the last refusal
};

// A group of controls in one section; they leave the panel with the group.
class DevControls {
public:
    DevControls() = default;
    DevControls(DevPanel& panel, std::string section);
    ~DevControls();
    DevControls(DevControls&& other) noexcept;
    DevControls& operator=(DevControls&& other) noexcept;
    DevControls(const DevControls&) = delete;
    DevControls& operator=(const DevControls&) = delete;

    DevControls& Button(std::string label, std::function<void()> press);
    DevControls& Slider(std::string label, float min, float max, std::function<float()> get,
                        std::function<void(float)> set);
    DevControls& IntSlider(std::string label, int64_t min, int64_t max, std::function<int64_t()> get,
                           std::function<void(int64_t)> set);
    // A drop-down over named entries; `get` and `set` deal in the entries' values.
    DevControls& Dropdown(std::string label, std::vector<std::pair<int64_t, std::string>> choices,
                          std::function<int64_t()> get, std::function<void(int64_t)> set);
    // A drop-down over the names of an enumeration (see EnumNames).
    template <NamedEnum E>
    DevControls& Dropdown(std::string label, std::function<E()> get, std::function<void(E)> set) {
        std::vector<std::pair<int64_t, std::string>> choices;
        for (const auto& [value, name] : EnumInfoOf<E>()->values) choices.emplace_back(value, name);
        return Dropdown(
            std::move(label), std::move(choices), [get] { return static_cast<int64_t>(get()); },
            [set](int64_t v) { set(static_cast<E>(v)); });
    }
    DevControls& ColorPicker(std::string label, std::function<Color()> get, std::function<void(Color)> set);
    DevControls& Separator();
    DevControls& Input(std::string label, std::function<std::string()> get,
                       std::function<std::string(const std::string&)> set);
    DevControls& Toggle(std::string label, std::function<bool()> get, std::function<void(bool)> set);
    // Draws the lines `paint` gives, every frame, while the toggle is on.
    DevControls& Painter(std::string label, std::function<void(std::vector<DevLine>&)> paint);

    bool empty() const { return _panel == nullptr; }
    const std::string& section() const { return _section; }

private:
    DevControl& Add(DevControlKind kind, std::string label);

    DevPanel* _panel = nullptr;
    std::string _section;
    uint64_t _group = 0;
};

class DevPanel {
public:
    DevPanel() = default;
    DevPanel(const DevPanel&) = delete;
    DevPanel& operator=(const DevPanel&) = delete;

    // The game's panel.
    static DevPanel& Main();
    // True in developer builds, where the panel can be drawn and opened.
    static constexpr bool Available() {
#ifdef STYLESPRINT_DEVTOOLS
        return true;
#else
        return false;
#endif
    }

    // A new group of controls in `section` (sections are shown in the order first used).
    DevControls Section(std::string section) { return DevControls(*this, std::move(section)); }

    const std::vector<DevControl>& controls() const { return _controls; }
    std::vector<DevControl>& controls() { return _controls; }
    std::vector<std::string> Sections() const;
    // The first control with this section and label, or null.
    DevControl* Find(std::string_view section, std::string_view label);

    DevControl* FindById(uint64_t id);

    // Runs `action` at the next RunPending() (the panel's view queues every change it makes).
    void Queue(std::function<void()> action) { _pending.push_back(std::move(action)); }
    // Runs `action` on the control at the next RunPending(), if the control is still registered.
    void QueueFor(uint64_t controlId, std::function<void(DevControl&)> action);
    // Runs the queued actions in order; actions they queue wait for the next call.
    void RunPending();
    size_t pendingCount() const { return _pending.size(); }

    // The lines of every painter that is on.
    void CollectLines(std::vector<DevLine>& out);

    // The stored progress, shown as an editable tree: a function that visits its fields, and one
    // queued after a frame in which the developer edited it (so the services that keep copies of
    // stored values take the edit instead of saving their old copies over it).
    void SetProgressSource(std::function<void(FieldVisitor&)> source, std::function<void()> edited = {}) {
        _progress = std::move(source);
        _progressEdited = std::move(edited);
    }
    const std::function<void(FieldVisitor&)>& progressSource() const { return _progress; }
    const std::function<void()>& progressEdited() const { return _progressEdited; }

    // Whether the panel is open (the launcher button toggles it).
    bool open = false;
    // Where the launcher sits, in window pixels from the top left; negative: its default place.
    float launcherX = -1.f, launcherY = -1.f;
    // The object the scene explorer shows when it first exists, by name (a command-line convenience).
    std::string selectOnStart;

private:
    friend class DevControls;
    uint64_t NewGroup() { return ++_lastGroup; }
    DevControl& Add(uint64_t group, std::string section, DevControlKind kind, std::string label);
    void RemoveGroup(uint64_t group);

    std::vector<DevControl> _controls;
    std::vector<std::function<void()>> _pending;
    std::function<void(FieldVisitor&)> _progress;
    std::function<void()> _progressEdited;
    uint64_t _lastGroup = 0;
    uint64_t _lastId = 0;
};

}  // namespace engine
