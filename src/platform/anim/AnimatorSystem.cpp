// The once-per-frame evaluation of every live animator (see AnimatorSystem.h).
#include "platform/anim/AnimatorSystem.h"

#include <algorithm>

#include "platform/anim/Animator.h"
#include "platform/runtime/Time.h"

namespace engine {

AnimatorSystem& AnimatorSystem::Instance() {
    // Never destroyed: animators of worlds that outlive static destruction may still leave it.
    static AnimatorSystem* system = new AnimatorSystem();
    return *system;
}

void AnimatorSystem::AfterUpdate() {
    _lastFrame = Time::frameCount();
    _running = true;
    // By index: a hook may enable another animator (appended, evaluated this frame too) or
    // disable one (its slot turns null).
    for (size_t i = 0; i < _animators.size(); ++i) {
        Animator* a = _animators[i];
        if (!a) continue;
        a->Evaluate(a->FrameDelta());
    }
    _running = false;
    if (_holes) {
        std::erase(_animators, nullptr);
        _holes = false;
    }
}

void AnimatorSystem::Add(Animator* animator) {
    if (std::find(_animators.begin(), _animators.end(), animator) == _animators.end()) {
        _animators.push_back(animator);
    }
}

void AnimatorSystem::Remove(Animator* animator) {
    auto it = std::find(_animators.begin(), _animators.end(), animator);
    if (it == _animators.end()) return;
    if (_running) {
        *it = nullptr;
        _holes = true;
    } else {
        _animators.erase(it);
    }
}

size_t AnimatorSystem::animatorCount() const {
    return static_cast<size_t>(std::count_if(_animators.begin(), _animators.end(), [](Animator* a) { return a; }));
}

}  // namespace engine
