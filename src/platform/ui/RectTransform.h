// RectTransform: the rectangle of a UI object, laid out inside its parent's rectangle (the
// canvas at the root) from anchors, pivot, anchored position and size delta, then scaled and
// rotated about its pivot by the object's Transform local scale (x, y) and z rotation.
// Canvas units, y up; anchors and pivot are fractions of the parent, (0, 0) = bottom-left.
#pragma once

#include "platform/ui/UiBehaviour.h"
#include "platform/ui/UiGeometry.h"

namespace engine {

// One element's layout: `rect` is in its own local frame (origin at the pivot), `toScreen`
// maps that frame to screen pixels (origin top-left, y down).
struct UiFrame {
    Affine2D toScreen;
    UiRect rect;
};

class RectTransform : public UiBehaviour {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition{0.f, 0.f};
    Vector2 sizeDelta{100.f, 100.f};

    UiKind uiKind() const override { return UiKind::RectTransform; }
    void Fields(FieldVisitor& v) override;

    // Computed now from the parent chain up to the root canvas (a screen-sized frame at scale 1
    // when there is no canvas above). Local rect: x = -pivot.x * width, y = -pivot.y * height.
    UiRect rect() const;
    Vector2 size() const { return rect().size(); }
    UiFrame frame() const;
    // Screen pixels: the four corners (top-left, top-right, bottom-right, bottom-left of the
    // unrotated rect) and their bounding box.
    void GetScreenCorners(Vector2 out[4]) const;
    UiRect screenRect() const;
    // Bounds in the root canvas's frame (canvas units, y up, canvas centre at the origin).
    UiRect canvasRect() const;

    // Stretch to the parent with no margins.
    void SetStretch();

    // The layout step: a child's frame inside its parent's frame.
    static UiFrame ChildFrame(const UiFrame& parent, const RectTransform& child, const Transform& transform);
    static UiFrame ChildFrame(const UiFrame& parent, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot,
                              Vector2 anchoredPosition, Vector2 sizeDelta, const Transform& transform);
    // The frame of any UI object (objects without a RectTransform take their parent's frame).
    static UiFrame FrameOf(const GameObject& go);
    static void Corners(const UiFrame& frame, Vector2 out[4]);
    static UiRect Bounds(const Vector2 corners[4]);
    // Z rotation of a local rotation, degrees.
    static float ZRotation(const Quaternion& q);
};

}  // namespace engine
