/*
 * Keeps a flat list of controls that groups fill and clear, and a queue of actions that run apart
 * from drawing. A DevControls group reaches its panel through a pointer and tags what it adds with
 * its group number, so removal is a single filter over the list. References and pointers to
 * controls point into a vector, so they last only until a control is added or removed; work meant
 * for later carries the control's id instead.
 */
#include "platform/devtools/DevPanel.h"

#include <algorithm>

namespace engine {

DevControls::DevControls(DevPanel& panel, std::string section)
    : _panel(&panel), _section(std::move(section)), _group(panel.NewGroup()) {}

DevControls::~DevControls() {
    if (_panel) _panel->RemoveGroup(_group);
}

// The exchange leaves `other` without a panel, so its destructor removes nothing and the controls
// now belong to this group alone.
DevControls::DevControls(DevControls&& other) noexcept
    : _panel(std::exchange(other._panel, nullptr)), _section(std::move(other._section)), _group(other._group) {}

DevControls& DevControls::operator=(DevControls&& other) noexcept {
    // Without this check, self-assignment would remove the group's own controls.
    if (this != &other) {
        // The controls held so far leave the panel before the other group's number is taken over,
        // since nothing would remember the old number afterwards.
        if (_panel) _panel->RemoveGroup(_group);
        _panel = std::exchange(other._panel, nullptr);
        _section = std::move(other._section);
        _group = other._group;
    }
    return *this;
}

DevControl& DevControls::Add(DevControlKind kind, std::string label) {
    // A default-constructed group belongs to no panel; registering into it is a programming error
    // the panel cannot show, so it lands in a throw-away control.
    static thread_local DevControl nowhere;
    if (!_panel) {
        // Reset on each use, so nothing written by an earlier caller on this thread, such as a
        // captured callback, stays behind.
        nowhere = DevControl{};
        return nowhere;
    }
    return _panel->Add(_group, _section, kind, std::move(label));
}

DevControls& DevControls::Button(std::string label, std::function<void()> press) {
    Add(DevControlKind::Button, std::move(label)).press = std::move(press);
    return *this;
}

DevControls& DevControls::Slider(std::string label, float min, float max, std::function<float()> get,
                                 std::function<void(float)> set) {
    DevControl& c = Add(DevControlKind::SliderFloat, std::move(label));
    // Swapped bounds are put in order: min 10 and max 2 are stored as 2 and 10.
    c.minFloat = std::min(min, max);
    c.maxFloat = std::max(min, max);
    c.getFloat = std::move(get);
    c.setFloat = std::move(set);
    return *this;
}

DevControls& DevControls::IntSlider(std::string label, int64_t min, int64_t max, std::function<int64_t()> get,
                                    std::function<void(int64_t)> set) {
    DevControl& c = Add(DevControlKind::SliderInt, std::move(label));
    c.minInt = std::min(min, max);
    c.maxInt = std::max(min, max);
    c.getInt = std::move(get);
    c.setInt = std::move(set);
    return *this;
}

DevControls& DevControls::Dropdown(std::string label, std::vector<std::pair<int64_t, std::string>> choices,
                                   std::function<int64_t()> get, std::function<void(int64_t)> set) {
    DevControl& c = Add(DevControlKind::Dropdown, std::move(label));
    c.choices = std::move(choices);
    c.getInt = std::move(get);
    c.setInt = std::move(set);
    return *this;
}

DevControls& DevControls::ColorPicker(std::string label, std::function<Color()> get, std::function<void(Color)> set) {
    DevControl& c = Add(DevControlKind::ColorPicker, std::move(label));
    c.getColor = std::move(get);
    c.setColor = std::move(set);
    return *this;
}

DevControls& DevControls::Separator() {
    Add(DevControlKind::Separator, {});
    return *this;
}

DevControls& DevControls::Input(std::string label, std::function<std::string()> get,
                                std::function<std::string(const std::string&)> set) {
    DevControl& c = Add(DevControlKind::Input, std::move(label));
    c.getText = std::move(get);
    c.setText = std::move(set);
    return *this;
}

DevControls& DevControls::Toggle(std::string label, std::function<bool()> get, std::function<void(bool)> set) {
    DevControl& c = Add(DevControlKind::Toggle, std::move(label));
    c.getBool = std::move(get);
    c.setBool = std::move(set);
    return *this;
}

DevControls& DevControls::Painter(std::string label, std::function<void(std::vector<DevLine>&)> paint) {
    Add(DevControlKind::Painter, std::move(label)).paint = std::move(paint);
    return *this;
}

DevPanel& DevPanel::Main() {
    static DevPanel panel;
    return panel;
}

std::vector<std::string> DevPanel::Sections() const {
    std::vector<std::string> sections;
    for (const DevControl& c : _controls) {
        // Repeats are skipped: controls in A, B, A give A, B. A section with no controls left
        // drops out of the result.
        if (std::find(sections.begin(), sections.end(), c.section) == sections.end()) sections.push_back(c.section);
    }
    return sections;
}

DevControl* DevPanel::Find(std::string_view section, std::string_view label) {
    for (DevControl& c : _controls) {
        if (c.section == section && c.label == label) return &c;
    }
    return nullptr;
}

DevControl* DevPanel::FindById(uint64_t id) {
    for (DevControl& c : _controls) {
        if (c.id == id) return &c;
    }
    return nullptr;
}

void DevPanel::QueueFor(uint64_t controlId, std::function<void(DevControl&)> action) {
    // The lambda holds the id and not a pointer, because the vector may have moved by the time it
    // runs. If the control was removed meanwhile, the lookup gives null and the action is skipped.
    Queue([this, controlId, action = std::move(action)] {
        if (DevControl* c = FindById(controlId)) action(*c);
    });
}

DevControl& DevPanel::Add(uint64_t group, std::string section, DevControlKind kind, std::string label) {
    DevControl& c = _controls.emplace_back();
    // Ids start at 1 and are not reused, so a queued action cannot reach a later control by
    // mistake.
    c.id = ++_lastId;
    c.group = group;
    c.kind = kind;
    c.section = std::move(section);
    c.label = std::move(label);
    return c;
}

void DevPanel::RemoveGroup(uint64_t group) {
    std::erase_if(_controls, [group](const DevControl& c) { return c.group == group; });
}

void DevPanel::RunPending() {
    // Swapped out first: an action may queue more (or register and remove controls).
    std::vector<std::function<void()>> actions;
    actions.swap(_pending);
    for (auto& action : actions) action();
}

// Appends to `out` without clearing it, so the caller empties it between frames. A painter removed
// by an earlier one in the same call still runs, from its copy.
void DevPanel::CollectLines(std::vector<DevLine>& out) {
    // Copied first: a painter may register or remove controls.
    std::vector<std::function<void(std::vector<DevLine>&)>> painters;
    for (const DevControl& c : _controls) {
        if (c.kind == DevControlKind::Painter && c.painting && c.paint) painters.push_back(c.paint);
    }
    for (auto& paint : painters) paint(out);
}

}  // namespace engine
