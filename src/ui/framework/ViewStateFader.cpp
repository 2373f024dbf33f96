// ViewStateFader: alpha and scale from the animator's state (see ViewStateFader.h).
#include "ui/framework/ViewStateFader.h"

#include <algorithm>

#include "platform/anim/Animator.h"
#include "platform/object/GameObject.h"
#include "platform/tween/Ease.h"

namespace game::ui {

// Works out the whole look afresh on each call from the animator's state name and time, and keeps
// no progress of its own.
void ViewStateFader::Apply() {
    const engine::Animator* animator = GetComponent<engine::Animator>();
    if (!animator) return;
    const std::string& current = animator->currentStateName();
    const float t = std::clamp(animator->normalizedTime(), 0.f, 1.f);
    // A state matching none of the three names keeps these defaults: opaque and full size.
    float alpha = 1.f;
    float grow = 1.f;  // 0: hidden look, 1: shown look
    if (current == showState) {
        alpha = engine::EaseValue(engine::Ease::OutQuad, t);
        grow = engine::EaseValue(engine::Ease::OutBack, t);
    } else if (current == hideState) {
        alpha = 1.f - engine::EaseValue(engine::Ease::InQuad, t);
        grow = 1.f - engine::EaseValue(engine::Ease::InBack, t);
    } else if (current.empty() || current == hiddenState) {
        alpha = 0.f;
        grow = 0.f;
    }
    if (engine::CanvasGroup* g = group.Get()) g->alpha = alpha;
    if (engine::Transform* p = panel.Get()) {
        // grow is not clamped, so the back easing may carry it past 1: with hiddenScale 0.85, a
        // grow of 1.1 gives 0.85 + 0.15 * 1.1 = 1.015.
        const float s = hiddenScale + (1.f - hiddenScale) * grow;
        p->SetLocalScale({s, s, 1.f});
    }
}

}  // namespace game::ui
