/*
 * Keeps one shared list of the enabled canvases and turns the screen size into each canvas's
 * scale, rectangle and root frame. The list is in enabling order, not sorted by sortingOrder.
 * rect() and RootFrame() both build on scale(), which reads Screen afresh on each call.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/object/GameObject.h"
#include "platform/ui/Screen.h"

namespace engine {

namespace {
std::vector<Canvas*>& CanvasRegistry() {
    static std::vector<Canvas*> canvases;
    return canvases;
}
}  // namespace

void Canvas::Fields(FieldVisitor& v) {
    v.Field("sortingOrder", sortingOrder);
    v.Field("scaleMode", scaleMode);
    v.Field("referenceResolution", referenceResolution);
    v.Field("matchWidthOrHeight", matchWidthOrHeight);
    v.Field("scaleFactor", scaleFactor);
}

void Canvas::OnEnable() { CanvasRegistry().push_back(this); }

void Canvas::OnDisable() { std::erase(CanvasRegistry(), this); }

const std::vector<Canvas*>& Canvas::All() { return CanvasRegistry(); }

float Canvas::scale() const {
    constexpr float kMin = 1e-4f;
    if (scaleMode == CanvasScaleMode::ConstantPixelSize) return std::max(scaleFactor, kMin);
    const float rw = std::max(referenceResolution.x, 1.f);
    const float rh = std::max(referenceResolution.y, 1.f);
    // Blending logarithms lets opposite ratios cancel: width ratio 2 and height ratio 0.5 at match
    // 0.5 give 1 and -1, so scale 1.
    const float logW = std::log2(float(Screen::width()) / rw);
    const float logH = std::log2(float(Screen::height()) / rh);
    const float m = std::clamp(matchWidthOrHeight, 0.f, 1.f);
    return std::max(std::exp2(logW + (logH - logW) * m), kMin);
}

UiRect Canvas::rect() const {
    const float s = scale();
    const float w = float(Screen::width()) / s, h = float(Screen::height()) / s;
    return UiRect(-w * 0.5f, -h * 0.5f, w, h);
}

UiFrame Canvas::RootFrame() const {
    const float s = scale();
    UiFrame f;
    f.rect = rect();
    // The canvas origin is the screen centre and y is flipped: at scale 2 on 800x600, (0, 150)
    // lands on (400, 0).
    f.toScreen = {s, 0.f, 0.f, -s, float(Screen::width()) * 0.5f, float(Screen::height()) * 0.5f};
    return f;
}

bool Canvas::isRootCanvas() const {
    for (const Transform* t = transform().parent(); t; t = t->parent()) {
        if (t->gameObject().GetComponent<Canvas>()) return false;
    }
    return true;
}

}  // namespace engine
