// SafeArea: drives its object's RectTransform to cover the screen's safe area, so screens put
// inside it keep clear of notches and rounded corners. Place it on a full-screen child of the
// canvas; anchors are set from Screen::safeArea() at each layout, offsets become zero.
#pragma once

#include "platform/ui/UiBehaviour.h"
#include "platform/ui/UiGeometry.h"

namespace engine {

class SafeArea : public UiBehaviour {
public:
    bool conformX = true;
    bool conformY = true;

    UiKind uiKind() const override { return UiKind::SafeArea; }
    void Fields(FieldVisitor& v) override {
        v.Field("conformX", conformX);
        v.Field("conformY", conformY);
    }

    // The anchors that cover the safe area (fractions of the screen, y up).
    void DrivenAnchors(Vector2& anchorMin, Vector2& anchorMax) const;
    // Writes them into the RectTransform and remembers the area used.
    void Apply(RectTransform& rect);
    const UiRect& appliedArea() const { return _safeArea; }

private:
    UiRect _safeArea;  // screen pixels last applied
};

}  // namespace engine
