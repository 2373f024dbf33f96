// CanvasGroup: fades and gates a whole subtree. Its alpha multiplies every graphic below it;
// not interactable means buttons, toggles and pointer handlers below ignore the pointer (a hit
// is still taken, so nothing behind reacts either); not blocking raycasts makes the subtree
// transparent to the pointer. Nested groups combine unless ignoreParentGroups is set.
#pragma once

#include "platform/ui/UiBehaviour.h"

namespace engine {

class CanvasGroup : public UiBehaviour {
public:
    float alpha = 1.f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    UiKind uiKind() const override { return UiKind::CanvasGroup; }
    void Fields(FieldVisitor& v) override {
        v.Field("alpha", alpha);
        v.Field("interactable", interactable);
        v.Field("blocksRaycasts", blocksRaycasts);
        v.Field("ignoreParentGroups", ignoreParentGroups);
    }

    // What the groups from `go` up to the root allow (enabled groups only).
    struct Effect {
        float alpha = 1.f;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    static Effect Combined(const GameObject& go);
    // Folds this group into an effect inherited from the parents.
    void Apply(Effect& effect) const;
};

}  // namespace engine
