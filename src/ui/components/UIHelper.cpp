/*
 * Turns progress values into percent labels, set at once or counted by a tween, and tests whether
 * the pointer is over the UI. Both label forms share one rounding rule, so they agree on the same
 * value.
 */
#include "ui/components/UIHelper.h"

#include <cmath>

#include "platform/object/GameObject.h"
#include "platform/physics/Physics.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiInput.h"

namespace game {

using namespace engine;

// Ties go to the even neighbour: 12.5 gives 12 and 13.5 gives 14.
int UIHelper::RoundHalfEven(float value) {
    // nearbyint follows the current rounding mode, which is round-half-to-even by default.
    return static_cast<int>(std::nearbyint(value));
}

// Takes a fraction, so 0.25 becomes "25%".
std::string UIHelper::PercentText(float fill) { return std::to_string(RoundHalfEven(fill * 100.f)) + "%"; }

// Takes a value already in percent, so 25 becomes "25 %".
std::string UIHelper::CountingPercentText(float percent) { return std::to_string(RoundHalfEven(percent)) + " %"; }

TweenHandle UIHelper::TweenPercentText(Text& label, float startValue, float addPercent,
                                       std::function<void()> onComplete, float duration, float delay) {
    Ref<Text> target(&label);
    // The getter returns the given start, not the label's text, so the count runs from startValue
    // by addPercent: 25 and 51 end at 76. The weak handle lets the setter skip a destroyed label.
    TweenHandle tween = Tweens::To([startValue] { return startValue; },
                                   [target](float v) {
                                       if (Text* t = target.Get()) t->SetText(CountingPercentText(v));
                                   },
                                   startValue + addPercent, duration)
                            .SetDelay(delay)
                            .SetTarget(&label);
    if (onComplete) tween.OnComplete(std::move(onComplete));
    return tween;
}

bool UIHelper::IsPointerOverUIObject() {
    const GameObject* hit = UiInput::Raycast(UiInput::pointer().position);
    if (!hit) return false;
    // The sign check makes a negative layer number, as for an undefined name, count as not over
    // the UI.
    const int uiLayer = LayerMask::NameToLayer("UI");
    return uiLayer >= 0 && hit->layer() == uiLayer;
}

}  // namespace game
