/*
 * Computes where a UI object lies by rebuilding its frame from the hierarchy on each query;
 * nothing is cached, so a changed anchor or Transform shows in the next call. FrameOf climbs to
 * the outermost Canvas, then applies ChildFrame once per level on the way back down. Corners,
 * bounds and the public rectangles are all derived from the frame it returns. canvasRect also maps
 * the screen corners back through the inverse of the root frame.
 */
#include "platform/ui/RectTransform.h"

#include <array>

#include "platform/object/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/SafeArea.h"
#include "platform/ui/Screen.h"

namespace engine {

void RectTransform::Fields(FieldVisitor& v) {
    v.Field("anchorMin", anchorMin);
    v.Field("anchorMax", anchorMax);
    v.Field("pivot", pivot);
    v.Field("anchoredPosition", anchoredPosition);
    v.Field("sizeDelta", sizeDelta);
}

void RectTransform::SetStretch() {
    anchorMin = {0.f, 0.f};
    anchorMax = {1.f, 1.f};
    anchoredPosition = {0.f, 0.f};
    sizeDelta = {0.f, 0.f};
}

float RectTransform::ZRotation(const Quaternion& q) {
    if (q.x == 0.f && q.y == 0.f && q.z == 0.f) return 0.f;
    return QuatToEuler(q).z;
}

// Anchors pick a span of the parent and sizeDelta is added to that span. With a parent 400 wide
// starting at x = -200, anchors 0 to 1 and sizeDelta -20, the child is 380 wide; pivot 0.5 puts
// its origin at x = 0.
UiFrame RectTransform::ChildFrame(const UiFrame& parent, Vector2 aMinF, Vector2 aMaxF, Vector2 pivot,
                                  Vector2 anchoredPosition, Vector2 sizeDelta, const Transform& transform) {
    const UiRect& p = parent.rect;
    const Vector2 aMin = p.min() + aMinF * p.size();
    const Vector2 aMax = p.min() + aMaxF * p.size();
    const Vector2 size = (aMax - aMin) + sizeDelta;
    const Vector2 pivotPos = aMin + (aMax - aMin) * pivot + anchoredPosition;
    UiFrame f;
    f.rect = UiRect(-pivot.x * size.x, -pivot.y * size.y, size.x, size.y);
    const Vector3& s = transform.localScale();
    f.toScreen =
        parent.toScreen * Affine2D::TranslateRotateScale(pivotPos, ZRotation(transform.localRotation()), {s.x, s.y});
    return f;
}

UiFrame RectTransform::ChildFrame(const UiFrame& parent, const RectTransform& child, const Transform& transform) {
    return ChildFrame(parent, child.anchorMin, child.anchorMax, child.pivot, child.anchoredPosition, child.sizeDelta,
                      transform);
}

namespace {
UiFrame ScreenFrame() {
    const float w = float(Screen::width()), h = float(Screen::height());
    UiFrame f;
    f.rect = UiRect(-w * 0.5f, -h * 0.5f, w, h);
    // Flips y and moves the origin: on a 540x960 screen (0, 0) maps to pixel (270, 480) and the
    // top-left corner (-270, 480) to (0, 0).
    f.toScreen = {1.f, 0.f, 0.f, -1.f, w * 0.5f, h * 0.5f};
    return f;
}
}  // namespace

UiFrame RectTransform::FrameOf(const GameObject& go) {
    // Walk up to the outermost canvas, then lay out downwards.
    constexpr size_t kMaxDepth = 64;
    // Entry 0 is the object itself and higher entries are its ancestors.
    std::array<const GameObject*, kMaxDepth> chain{};
    size_t n = 0;
    size_t rootIndex = SIZE_MAX;  // index in chain of the outermost canvas
    for (const GameObject* g = &go; g && n < kMaxDepth;
         g = g->transform().parent() ? &g->transform().parent()->gameObject() : nullptr) {
        chain[n] = g;
        // Overwritten at each canvas found, so the last one, the outermost, wins.
        if (g->GetComponent<Canvas>()) rootIndex = n;
        ++n;
    }
    UiFrame frame;
    size_t start;
    if (rootIndex != SIZE_MAX) {
        frame = chain[rootIndex]->GetComponent<Canvas>()->RootFrame();
        start = rootIndex;  // the canvas object itself keeps the canvas frame
    } else {
        frame = ScreenFrame();
        start = n;
    }
    // Runs from just below the start down to the object. When the object is itself the root
    // canvas, start is 0 and the loop is skipped.
    for (size_t i = start; i-- > 0;) {
        const GameObject& g = *chain[i];
        const UiParts parts = UiParts::Of(g);
        // The Transform of such an object is skipped too, so its scale and rotation do not reach
        // its children.
        if (!parts.rect) continue;
        if (parts.safeArea && parts.safeArea->enabled()) {
            Vector2 aMin, aMax;
            parts.safeArea->DrivenAnchors(aMin, aMax);
            frame = ChildFrame(frame, aMin, aMax, parts.rect->pivot, {0.f, 0.f}, {0.f, 0.f}, g.transform());
        } else {
            frame = ChildFrame(frame, *parts.rect, g.transform());
        }
    }
    return frame;
}

UiFrame RectTransform::frame() const { return FrameOf(gameObject()); }

UiRect RectTransform::rect() const { return frame().rect; }

void RectTransform::Corners(const UiFrame& f, Vector2 out[4]) {
    const UiRect& r = f.rect;
    // Local y points up, so yMax is the top edge.
    out[0] = f.toScreen.Apply({r.xMin(), r.yMax()});
    out[1] = f.toScreen.Apply({r.xMax(), r.yMax()});
    out[2] = f.toScreen.Apply({r.xMax(), r.yMin()});
    out[3] = f.toScreen.Apply({r.xMin(), r.yMin()});
}

UiRect RectTransform::Bounds(const Vector2 c[4]) {
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (int i = 1; i < 4; ++i) {
        x0 = std::min(x0, c[i].x);
        x1 = std::max(x1, c[i].x);
        y0 = std::min(y0, c[i].y);
        y1 = std::max(y1, c[i].y);
    }
    return UiRect(x0, y0, x1 - x0, y1 - y0);
}

void RectTransform::GetScreenCorners(Vector2 out[4]) const { Corners(frame(), out); }

UiRect RectTransform::screenRect() const {
    Vector2 c[4];
    GetScreenCorners(c);
    return Bounds(c);
}

UiRect RectTransform::canvasRect() const {
    const UiFrame f = frame();
    const Canvas* canvas = nullptr;
    for (const Transform* t = &transform(); t; t = t->parent()) {
        if (const Canvas* c = t->gameObject().GetComponent<Canvas>()) canvas = c;
    }
    // Has to be the same root that FrameOf starts from, or the inverse below would not cancel it.
    const UiFrame root = canvas ? canvas->RootFrame() : ScreenFrame();
    Affine2D fromScreen;
    // A root transform without an inverse cannot be undone, so the local rectangle is returned
    // instead.
    if (!root.toScreen.Inverse(fromScreen)) return f.rect;
    Vector2 c[4];
    Corners(f, c);
    for (auto& p : c) p = fromScreen.Apply(p);
    return Bounds(c);
}

}  // namespace engine
