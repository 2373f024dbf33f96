// Keyboard: the keys the game reacts to, as game code reads them (Keyboard::GetKey(Key::Left),
// Keyboard::GetKeyDown(Key::Escape)), over one process-wide KeyboardState that the platform
// feeds like the pointer: Keyboard::BeginFrame() once per frame, then the frame's key events
// (FeedKey, or FeedSdlEvent in SdlInput.h). A front-end maps its own key codes onto Key; keys
// the game has no use for are never fed. Auto-repeat is not a new press. While a modal view
// (the consent question, the rate-us prompt) blocks the keyboard, the game reads no key at all,
// so a key never presses what lies beneath such a view.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace engine {

enum class Key {
    Escape,
    Back,  // the phone's or the remote's back button; the game treats it as Escape
    Enter,
    Space,
    Left,
    Right,
    A,
    D,
    Count
};
static_assert(static_cast<int>(Key::Count) <= 16, "the key masks (recordings) hold 16 keys");

class KeyboardState {
public:
    // Clears this frame's presses and releases; held keys stay held.
    void BeginFrame();
    // `down`: pressed (a repeat of a held key changes nothing) or released.
    void Feed(Key key, bool down);
    // Releases every held key (the window lost focus: its key-up events go to another window).
    void ReleaseAll();
    void Reset() { *this = KeyboardState{}; }

    // The keys as bits (1 << Key): held at the end of the frame, and pressed during it; what a
    // replay records, and puts back with Restore (a release is a bit held before and not now,
    // or pressed and not held).
    uint16_t HeldMask() const;
    uint16_t DownMask() const;
    void Restore(uint16_t held, uint16_t down, uint16_t heldBefore);

    bool key(Key key) const { return Find(key).held; }
    bool keyDown(Key key) const { return Find(key).down; }
    bool keyUp(Key key) const { return Find(key).up; }

private:
    struct State {
        bool held = false;
        bool down = false;
        bool up = false;
    };
    // Keys outside the enum read as never pressed.
    const State& Find(Key key) const;

    std::array<State, static_cast<std::size_t>(Key::Count)> _keys{};
};

class Keyboard {
public:
    static bool GetKey(Key key) { return !Blocked() && State().key(key); }
    static bool GetKeyDown(Key key) { return !Blocked() && State().keyDown(key); }
    static bool GetKeyUp(Key key) { return !Blocked() && State().keyUp(key); }

    // A view that takes the keyboard from the game while it is up; blocks nest by owner, and
    // blocking or unblocking twice for the same owner counts once.
    static void Block(const void* owner);
    static void Unblock(const void* owner);
    static bool Blocked();

    // --- the feed, for platform backends ---
    static void BeginFrame() { State().BeginFrame(); }
    static void FeedKey(Key key, bool down) { State().Feed(key, down); }

    static KeyboardState& State();
    static void ResetForTests();
};

}  // namespace engine
