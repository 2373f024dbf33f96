// ShowState / HideState: turning an animator state's enter, play-through and exit into two
// events (see ViewStateHooks.h).
#include "ui/framework/ViewStateHooks.h"

#include "platform/object/GameObject.h"

namespace game::ui {

// Joins the animator's callbacks with a per-frame time check; both ways of leaving a state meet in
// Exit, where _wasExited lets just the first one raise the event.
bool ViewStateHook::Accepts(const std::string& stateName) const {
    engine::Animator* owner = _animator.Get();
    return owner && stateName == state && GetComponent<engine::Animator>() == owner;
}

void ViewStateHook::OnStateEnter(const std::string& stateName) {
    if (!Accepts(stateName)) return;
    _inside = true;
    _wasExited = false;
    RaiseEntered();
}

void ViewStateHook::OnStateExit(const std::string& stateName) {
    if (!Accepts(stateName)) return;
    Exit();
}

void ViewStateHook::LateUpdate() {
    if (!_inside || _wasExited) return;
    engine::Animator* owner = _animator.Get();
    if (!owner || owner->currentStateName() != state) return;
    // Ends a state that has played through even while the animator stays in it.
    if (owner->normalizedTime() > 1.f) Exit();
}

void ViewStateHook::Exit() {
    _inside = false;
    if (_wasExited) return;
    // Set before raising, so a handler that leads back here cannot raise again.
    _wasExited = true;
    RaiseExited();
}

}  // namespace game::ui
