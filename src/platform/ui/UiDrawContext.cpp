/*
 * Maps local shapes through the frame's toScreen matrix and appends them, with the current clip,
 * to the draw list as screen-space quads.
 */
#include "platform/ui/UiDrawContext.h"

#include <cmath>

namespace engine {

float UiDrawContext::pixelsPerUnit() const {
    // The determinant is the area scale, so scales of 2 and 8 give sqrt(16) = 4; fabs covers a map
    // that flips y.
    const Affine2D& m = _frame.toScreen;
    return std::sqrt(std::fabs(m.a * m.d - m.b * m.c));
}

void UiDrawContext::AddQuad(const UiRect& r, Vector2 uvMin, Vector2 uvMax, const Color& color, TextureId texture) {
    UiQuad q;
    const Affine2D& m = _frame.toScreen;
    q.corners[0] = m.Apply({r.xMin(), r.yMax()});
    q.corners[1] = m.Apply({r.xMax(), r.yMax()});
    q.corners[2] = m.Apply({r.xMax(), r.yMin()});
    q.corners[3] = m.Apply({r.xMin(), r.yMin()});
    q.uvMin = uvMin;
    q.uvMax = uvMax;
    // The context's alpha is not applied here; the colour goes in as the caller gave it.
    q.color = color;
    q.texture = texture;
    q.clip = _clip;
    _list.Add(q);
}

void UiDrawContext::AddRightTriangle(Vector2 a, Vector2 r, Vector2 b, Vector2 uvA, Vector2 uvB, const Color& color,
                                     TextureId texture) {
    UiQuad q;
    const Affine2D& m = _frame.toScreen;
    q.corners[0] = m.Apply(a);
    q.corners[1] = m.Apply(r);
    q.corners[2] = m.Apply(b);
    q.corners[3] = q.corners[2];
    q.uvMin = uvA;
    q.uvMax = uvB;
    q.color = color;
    q.texture = texture;
    q.clip = _clip;
    _list.Add(q);
}

}  // namespace engine
