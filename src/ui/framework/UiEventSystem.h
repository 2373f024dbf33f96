// UiEventSystem: the switch that blocks UI touches while views animate. Each view that starts
// an animation adds itself as a blocker (SetActive(false, view)) and removes one occurrence when
// the animation ends (SetActive(true, view)); the UI pointer dispatch runs only while no blocker
// is left. The dispatcher is the engine's UiInput, which always exists.
#pragma once

#include <cstddef>

namespace game::ui {

class UiEventSystem {
public:
    // Forgets every blocker and lets touches through again.
    static void Initialize();

    // active = false: `handler` blocks (duplicates allowed, each needs its own release);
    // active = true: one occurrence of `handler` is removed, when present. Afterwards the UI
    // pointer dispatch is enabled exactly when no blocker is left.
    static void SetActive(bool active, const void* handler);

    // Drops every occurrence of `handler` (a view that dies mid-animation must not block forever).
    static void Release(const void* handler);

    static bool IsBlocked();
    static size_t BlockerCount();
};

}  // namespace game::ui
