/*
 * Collects the enabled groups from an object up to the root, then folds them from the outermost
 * inwards into one effect, so an alpha of 0.5 inside another 0.5 gives 0.25.
 */
#include "platform/ui/CanvasGroup.h"

#include <algorithm>

#include "platform/object/GameObject.h"

namespace engine {

void CanvasGroup::Apply(Effect& e) const {
    const float a = std::clamp(alpha, 0.f, 1.f);
    if (ignoreParentGroups) {
        e = Effect{a, interactable, blocksRaycasts};
    } else {
        e.alpha *= a;
        e.interactable = e.interactable && interactable;
        e.blocksRaycasts = e.blocksRaycasts && blocksRaycasts;
    }
}

CanvasGroup::Effect CanvasGroup::Combined(const GameObject& go) {
    // Collect the chain root-first so ignoreParentGroups resets what lies above it.
    constexpr int kMaxDepth = 64;
    const CanvasGroup* groups[kMaxDepth];
    int n = 0;
    // The walk includes `go` itself and ends once 64 groups are held, which keeps the array in
    // bounds.
    for (const Transform* t = &go.transform(); t && n < kMaxDepth; t = t->parent()) {
        const CanvasGroup* g = t->gameObject().GetComponent<CanvasGroup>();
        if (g && g->isActiveAndEnabled()) groups[n++] = g;
    }
    Effect e;
    while (n-- > 0) groups[n]->Apply(e);
    return e;
}

}  // namespace engine
