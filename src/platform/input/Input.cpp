// Input: the pointer state machine behind the Input facade.
#include "platform/input/Input.h"

#include <cmath>
#include <set>
#include <string>

#include <spdlog/spdlog.h>

namespace engine {

namespace {
bool InputFinite(Vector2 p) { return std::isfinite(p.x) && std::isfinite(p.y); }
}  // namespace

InputState& Input::State() {
    static InputState state;
    return state;
}

// Null for a button outside 0 to 2. The callers test this before they index _buttons or read a
// flag.
const InputState::Button* InputState::Find(int button) const {
    if (button < 0 || button >= ButtonCount) return nullptr;
    return &_buttons[static_cast<size_t>(button)];
}

void InputState::BeginFrame() {
    for (Button& b : _buttons) b.down = b.up = false;
    _delta = {0.f, 0.f};
}

void InputState::PointerDown(Vector2 position, int button) {
    if (!InputFinite(position) || !Find(button)) return;
    // The position is set without touching _delta, and even when the button is already held.
    _position = position;
    Button& b = _buttons[static_cast<size_t>(button)];
    if (b.held) return;  // a second press without a release (lost event): still one press
    b.held = true;
    b.down = true;
}

void InputState::PointerMove(Vector2 position) {
    if (!InputFinite(position)) return;
    // Steps add up over the frame: from x = 10, moves to 14 and then 20 leave a delta of 10.
    _delta += position - _position;
    _position = position;
}

void InputState::PointerUp(Vector2 position, int button) {
    if (!Find(button)) return;
    // The button is checked first, so an unknown one does not move the pointer. A non-finite
    // position skips the movement, yet the button is still released.
    PointerMove(position);
    Button& b = _buttons[static_cast<size_t>(button)];
    if (!b.held) return;
    b.held = false;
    b.up = true;
}

void InputState::ReleaseAll() {
    // Releasing at the current position adds no movement, and PointerUp passes over buttons that
    // are not held.
    for (int i = 0; i < ButtonCount; ++i) PointerUp(_position, i);
}

void InputState::Reset() { *this = InputState(); }

bool InputState::buttonDown(int button) const {
    const Button* b = Find(button);
    return b && b->down;
}

bool InputState::button(int button) const {
    const Button* b = Find(button);
    return b && b->held;
}

bool InputState::buttonUp(int button) const {
    const Button* b = Find(button);
    return b && b->up;
}

void InputState::SetSensitivity(float sensitivity) {
    if (!std::isfinite(sensitivity) || sensitivity < 0.f) {
        spdlog::error("Input: sensitivity {} is not a number of 0 or more; kept {}", sensitivity, _sensitivity);
        return;
    }
    _sensitivity = sensitivity;
}

float InputState::Axis(std::string_view name) const {
    if (name == "Mouse X") return _delta.x * _sensitivity;
    if (name == "Mouse Y") return _delta.y * _sensitivity;
    // The set is shared by all InputState objects and outlives Reset(), so a name is reported once
    // per process. The transparent comparator lets find() take the string_view without building a
    // string.
    static std::set<std::string, std::less<>> reported;
    if (reported.find(name) == reported.end()) {
        reported.emplace(name);
        spdlog::error("Input: no axis named \"{}\" (there are \"Mouse X\" and \"Mouse Y\"); it reads 0", name);
    }
    return 0.f;
}

}  // namespace engine
