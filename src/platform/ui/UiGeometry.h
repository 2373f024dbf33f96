// Value types of UI layout: UiRect (a rectangle by its min corner and size) and Affine2D (a 2D
// affine map). Layout works in canvas units with y up; every element carries the map from its
// local frame (origin at its pivot) to screen pixels (origin top-left, y down).
#pragma once

#include <algorithm>
#include <cmath>

#include "platform/math/Math.h"

namespace engine {

struct UiRect {
    float x = 0.f, y = 0.f, width = 0.f, height = 0.f;

    constexpr UiRect() = default;
    constexpr UiRect(float x_, float y_, float w_, float h_) : x(x_), y(y_), width(w_), height(h_) {}

    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    Vector2 min() const { return {x, y}; }
    Vector2 max() const { return {x + width, y + height}; }
    Vector2 size() const { return {width, height}; }
    Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    bool Contains(Vector2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    bool operator==(const UiRect&) const = default;
};

// x' = a x + c y + tx, y' = b x + d y + ty.
struct Affine2D {
    float a = 1.f, b = 0.f, c = 0.f, d = 1.f, tx = 0.f, ty = 0.f;

    Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vector2 ApplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    // (this * o)(p) = this(o(p)).
    Affine2D operator*(const Affine2D& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    bool Inverse(Affine2D& out) const {
        const float det = a * d - b * c;
        if (std::fabs(det) < 1e-12f) return false;
        const float inv = 1.f / det;
        out.a = d * inv;
        out.b = -b * inv;
        out.c = -c * inv;
        out.d = a * inv;
        out.tx = -(out.a * tx + out.c * ty);
        out.ty = -(out.b * tx + out.d * ty);
        return true;
    }
    // Translation, then rotation by `degrees` counter-clockwise (y up), then scale.
    static Affine2D TranslateRotateScale(Vector2 t, float degrees, Vector2 s) {
        float cs = 1.f, sn = 0.f;
        if (degrees != 0.f) {
            const float r = glm::radians(degrees);
            cs = std::cos(r);
            sn = std::sin(r);
        }
        return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
    }
};

}  // namespace engine
