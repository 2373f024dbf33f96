// ViewStateFader: the look of a view's show and hide animations. The screen controllers play
// timing-only states, so this follows the animator on its own object each frame: during the
// show state the canvas group fades in and the panel grows with a small overshoot, during the
// hide state both run back; before the first show (and once hidden) the view is transparent.
#pragma once

#include <string>

#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/object/Transform.h"
#include "platform/ui/CanvasGroup.h"

namespace game::ui {

class ViewStateFader : public engine::Component {
public:
    engine::Ref<engine::CanvasGroup> group;  // faded; unset: none
    engine::Ref<engine::Transform> panel;    // scaled; unset: none
    std::string showState = "Show";
    std::string hideState = "Hide";
    std::string hiddenState = "Hidden";
    float hiddenScale = 0.85f;  // panel scale at the start of the show and the end of the hide

    void Fields(engine::FieldVisitor& v) override {
        v.Field("group", group);
        v.Field("panel", panel);
        v.Field("showState", showState);
        v.Field("hideState", hideState);
        v.Field("hiddenState", hiddenState);
        v.Field("hiddenScale", hiddenScale);
    }

    void OnEnable() override { Apply(); }
    void LateUpdate() override { Apply(); }

    // Sets alpha and scale for the animator's current state and time.
    void Apply();
};

}  // namespace game::ui
