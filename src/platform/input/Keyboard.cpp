// Keyboard: the per-frame key state behind Keyboard's static functions.
#include "platform/input/Keyboard.h"

#include <algorithm>
#include <vector>

namespace engine {

// A key outside the array reads as a shared, never pressed state, so callers get a valid
// reference.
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
        // Repeated down events for a held key do not count as new presses, and a release without a
        // press is ignored. A press and release within one frame leave down and up set and held
        // clear.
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

// Bit i stands for the key with index i, so sixteen bits cover the indices 0 to 15. DownMask and
// Restore use the same layout.
uint16_t KeyboardState::HeldMask() const {
    uint16_t mask = 0;
    for (std::size_t i = 0; i < _keys.size(); ++i) {
        if (_keys[i].held) mask |= static_cast<uint16_t>(1u << i);
    }
    return mask;
}

uint16_t KeyboardState::DownMask() const {
    uint16_t mask = 0;
    for (std::size_t i = 0; i < _keys.size(); ++i) {
        if (_keys[i].down) mask |= static_cast<uint16_t>(1u << i);
    }
    return mask;
}

void KeyboardState::Restore(uint16_t held, uint16_t down, uint16_t heldBefore) {
    for (std::size_t i = 0; i < _keys.size(); ++i) {
        const uint16_t bit = static_cast<uint16_t>(1u << i);
        State& state = _keys[i];
        state.held = (held & bit) != 0;
        state.down = (down & bit) != 0;
        // The release is derived, not stored: a key is up if it is not held now but was held
        // before or went down this frame. With held 0, down binary 10 and heldBefore binary 01,
        // key 0 reads up and key 1 reads both down and up.
        state.up = !state.held && ((heldBefore & bit) != 0 || state.down);
    }
}

namespace {
std::vector<const void*>& KeyboardBlockers() {
    static std::vector<const void*> blockers;
    return blockers;
}
}  // namespace

void Keyboard::Block(const void* owner) {
    std::vector<const void*>& blockers = KeyboardBlockers();
    // An owner is listed once, so blocking twice is undone by a single Unblock. The pointer serves
    // only as an identity and is not dereferenced.
    if (std::find(blockers.begin(), blockers.end(), owner) == blockers.end()) blockers.push_back(owner);
}

void Keyboard::Unblock(const void* owner) { std::erase(KeyboardBlockers(), owner); }

// Blocking lasts until the last owner has unblocked.
bool Keyboard::Blocked() { return !KeyboardBlockers().empty(); }

// The blockers live outside KeyboardState, so they need clearing separately.
void Keyboard::ResetForTests() {
    State().Reset();
    KeyboardBlockers().clear();
}

KeyboardState& Keyboard::State() {
    static KeyboardState state;
    return state;
}

}  // namespace engine
