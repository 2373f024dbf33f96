// Graphic: the base of everything the canvas draws (Image, Text). It has a colour, may be a
// pointer target (raycastTarget), and carries two run-time multipliers that other components
// drive without touching the authored colour: a tint (buttons) and an alpha (toggle marks).
#pragma once

#include "platform/ui/UiBehaviour.h"

namespace engine {

class UiDrawContext;

class Graphic : public UiBehaviour {
public:
    Color color;
    bool raycastTarget = true;

    UiKind uiKind() const override { return UiKind::Graphic; }
    void Fields(FieldVisitor& v) override {
        v.Field("color", color);
        v.Field("raycastTarget", raycastTarget);
    }

    // Appends this graphic's quads for the context's frame.
    virtual void Populate(UiDrawContext& context) = 0;

    void SetTint(const Color& tint) { _tint = tint; }
    const Color& tint() const { return _tint; }
    void SetAlphaMultiplier(float alpha) { _alphaMultiplier = alpha; }
    float alphaMultiplier() const { return _alphaMultiplier; }

    // `base` times the tint, with alpha times the multiplier and `groupAlpha`.
    Color Shade(const Color& base, float groupAlpha) const {
        return Color(base.r * _tint.r, base.g * _tint.g, base.b * _tint.b,
                     base.a * _tint.a * _alphaMultiplier * groupAlpha);
    }

private:
    Color _tint;
    float _alphaMultiplier = 1.f;
};

}  // namespace engine
