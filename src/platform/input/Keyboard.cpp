// Keyboard: the per-frame key state behind Keyboard's static functions.
#include "platform/input/Keyboard.h"

namespace engine {

const KeyboardState::State& KeyboardState::Find(Key key) const {
    static const State kNeverPressed{};
    const auto index = static_cast<std::size_t>(key);
    return index < _keys.size() ? _keys[index] : kNeverPressed;
}

void KeyboardState::BeginFrame() {
    for (State& state : _keys) {
        state.down = false;
        state.up = false;
    }
}

void KeyboardState::Feed(Key key, bool down) {
    const auto index = static_cast<std::size_t>(key);
    if (index >= static_cast<std::size_t>(Key::Count)) return;
    State& state = _keys[index];
    if (down) {
        if (!state.held) state.down = true;
        state.held = true;
    } else if (state.held) {
        state.held = false;
        state.up = true;
    }
}

void KeyboardState::ReleaseAll() {
    for (State& state : _keys) {
        if (!state.held) continue;
        state.held = false;
        state.up = true;
    }
}

KeyboardState& Keyboard::State() {
    static KeyboardState state;
    return state;
}

}  // namespace engine
