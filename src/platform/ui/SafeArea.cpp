/*
 * Converts the safe area from pixels to anchor fractions; an axis that does not conform keeps the
 * full 0 to 1 span.
 */
#include "platform/ui/SafeArea.h"

#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"

namespace engine {

void SafeArea::DrivenAnchors(Vector2& aMin, Vector2& aMax) const {
    const float w = float(Screen::width()), h = float(Screen::height());
    const UiRect a = Screen::safeArea();
    aMin = {0.f, 0.f};
    aMax = {1.f, 1.f};
    if (conformX) {
        aMin.x = a.xMin() / w;
        aMax.x = a.xMax() / w;
    }
    if (conformY) {
        // Screen pixels run down; anchors run up.
        aMin.y = 1.f - a.yMax() / h;
        // The top pixel edge gives the upper anchor: yMin 48 on a height of 960 gives 0.95.
        aMax.y = 1.f - a.yMin() / h;
    }
}

void SafeArea::Apply(RectTransform& rect) {
    DrivenAnchors(rect.anchorMin, rect.anchorMax);
    rect.anchoredPosition = {0.f, 0.f};
    rect.sizeDelta = {0.f, 0.f};
    _safeArea = Screen::safeArea();
}

}  // namespace engine
