// UiDrawContext: what a graphic gets to draw itself: its layout frame, the alpha and clip of
// the groups and masks above it, and helpers that map local rectangles (canvas units, y up)
// to screen-space quads appended to the frame's DrawList2D.
#pragma once

#include "platform/render/DrawList2D.h"
#include "platform/ui/RectTransform.h"

namespace engine {

class UiDrawContext {
public:
    UiDrawContext(DrawList2D& list, const UiFrame& frame, float alpha, const ClipRect& clip)
        : _list(list), _frame(frame), _alpha(alpha), _clip(clip) {}

    const UiFrame& frame() const { return _frame; }
    const UiRect& rect() const { return _frame.rect; }
    float alpha() const { return _alpha; }
    const ClipRect& clip() const { return _clip; }
    // Screen pixels per local unit (the frame's mean scale).
    float pixelsPerUnit() const;

    // A local axis-aligned rectangle; uvMin goes with its top-left corner, uvMax with bottom-right.
    void AddQuad(const UiRect& local, Vector2 uvMin, Vector2 uvMax, const Color& color, TextureId texture);
    // A right triangle whose legs follow the local axes: `a` shares y with the right-angle
    // corner `r`, `b` shares x with it; uvA and uvB are the texture coordinates of a and b.
    // It is sent as the quad (a, r, b, b): renderers split quads into triangles (0,1,2) and
    // (0,2,3), so the second is empty and the first is textured exactly.
    void AddRightTriangle(Vector2 a, Vector2 r, Vector2 b, Vector2 uvA, Vector2 uvB, const Color& color,
                          TextureId texture);

private:
    DrawList2D& _list;
    const UiFrame& _frame;
    float _alpha;
    ClipRect _clip;
};

}  // namespace engine
