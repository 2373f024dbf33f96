// UI helpers shared by the screens: the counting percent label ("NN %") and the check whether
// the pointer is over a UI object on the "UI" layer.
#pragma once

#include <functional>
#include <string>

#include "platform/tween/TweenHandle.h"

namespace engine {
class Text;
}

namespace game {

struct UIHelper {
    // After `delay`, counts `label` from `startValue` to `startValue + addPercent` over
    // `duration`, showing the rounded value (halves to even) and " %" every frame, then calls
    // `onComplete` (may be empty). The tween ends silently if the label is destroyed.
    static engine::TweenHandle TweenPercentText(engine::Text& label, float startValue, float addPercent,
                                                std::function<void()> onComplete, float duration, float delay);
    // True when the top-most UI pointer target under the pointer lies on the layer "UI".
    static bool IsPointerOverUIObject();

    // Round to the nearest integer, halves to even.
    static int RoundHalfEven(float value);
    // "NN%" for a fill in [0, 1].
    static std::string PercentText(float fill);
    // "NN %", the counting form.
    static std::string CountingPercentText(float percent);
};

}  // namespace game
