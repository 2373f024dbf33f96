#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/UiDrawContext.h"

namespace engine {

void Image::Fields(FieldVisitor& v) {
    Graphic::Fields(v);
    v.Field("sprite", sprite);
    v.Field("imageType", imageType);
    v.Field("fillCenter", fillCenter);
    v.Field("fillMethod", fillMethod);
    v.Field("fillOrigin", fillOrigin);
    v.Field("fillAmount", fillAmount);
    v.Field("fillClockwise", fillClockwise);
    v.Field("preserveAspect", preserveAspect);
    v.Field("pixelsPerUnitMultiplier", pixelsPerUnitMultiplier);
}

void Image::SetTexture(TextureId texture, Vector4 border) {
    _runtime = SpriteInfo{};
    _runtime.texture = texture;
    _runtime.border = border;
    if (const TextureData* data = Textures::Get(texture)) _runtime.size = {float(data->width), float(data->height)};
}

const SpriteInfo* Image::activeSprite() {
    if (_runtime.texture != 0) return &_runtime;
    if (sprite.empty()) return nullptr;
    if (sprite != _resolvedName || (_resolved && !Textures::Get(_resolved->texture))) {
        _resolvedName = sprite;
        _resolved = Sprites::Find(sprite);
    }
    return _resolved;
}

void Image::Populate(UiDrawContext& ctx) {
    UiRect r = ctx.rect();
    if (r.width <= 0.f || r.height <= 0.f) return;
    const Color c = Shade(color, ctx.alpha());
    if (c.a <= 0.f) return;
    const SpriteInfo* s = activeSprite();
    const TextureId tex = s ? s->texture : 0;

    if (preserveAspect && s && imageType != ImageType::Sliced && s->size.x > 0.f && s->size.y > 0.f) {
        const float aspect = s->size.x / s->size.y;
        if (r.width / r.height > aspect) {
            const float w = r.height * aspect;
            r.x += (r.width - w) * 0.5f;
            r.width = w;
        } else {
            const float h = r.width / aspect;
            r.y += (r.height - h) * 0.5f;
            r.height = h;
        }
    }
    switch (imageType) {
        case ImageType::Simple: DrawSimple(ctx, r, c, tex); break;
        case ImageType::Sliced:
            if (s && (s->border.x > 0.f || s->border.y > 0.f || s->border.z > 0.f || s->border.w > 0.f)) {
                DrawSliced(ctx, r, c, *s);
            } else {
                DrawSimple(ctx, r, c, tex);
            }
            break;
        case ImageType::Filled: DrawFilled(ctx, r, c, tex); break;
    }
}

void Image::DrawSimple(UiDrawContext& ctx, const UiRect& r, const Color& c, TextureId tex) {
    ctx.AddQuad(r, {0.f, 0.f}, {1.f, 1.f}, c, tex);
}

void Image::DrawSliced(UiDrawContext& ctx, const UiRect& r, const Color& c, const SpriteInfo& s) {
    // Borders in canvas units, shrunk together when the rect cannot hold them.
    const float ppu = pixelsPerUnitMultiplier > 0.f ? pixelsPerUnitMultiplier : 1.f;
    float l = s.border.x / ppu, b = s.border.y / ppu, rt = s.border.z / ppu, t = s.border.w / ppu;
    float k = 1.f;
    if (s.fitBordersToHeight && b + t > 0.f) k = r.height / (b + t);
    if (l + rt > 0.f) k = std::min(k, r.width / (l + rt));
    if (b + t > 0.f) k = std::min(k, r.height / (b + t));
    if (!s.fitBordersToHeight) k = std::min(k, 1.f);
    l *= k, b *= k, rt *= k, t *= k;

    const float xs[4] = {r.xMin(), r.xMin() + l, r.xMax() - rt, r.xMax()};
    const float ys[4] = {r.yMin(), r.yMin() + b, r.yMax() - t, r.yMax()};  // up
    const float sw = std::max(s.size.x, 1.f), sh = std::max(s.size.y, 1.f);
    const float us[4] = {0.f, s.border.x / sw, 1.f - s.border.z / sw, 1.f};
    const float vs[4] = {1.f, 1.f - s.border.y / sh, s.border.w / sh, 0.f};  // texture rows run down
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            if (i == 1 && j == 1 && !fillCenter) continue;
            const float w = xs[i + 1] - xs[i], h = ys[j + 1] - ys[j];
            if (w <= 0.f || h <= 0.f) continue;
            ctx.AddQuad(UiRect(xs[i], ys[j], w, h), {us[i], vs[j + 1]}, {us[i + 1], vs[j]}, c, s.texture);
        }
    }
}

void Image::DrawFilled(UiDrawContext& ctx, const UiRect& r, const Color& c, TextureId tex) {
    const float amount = std::clamp(fillAmount, 0.f, 1.f);
    if (amount <= 0.f) return;
    if (fillMethod == FillMethod::Horizontal) {
        const float w = r.width * amount;
        if (fillOrigin == 1) {
            ctx.AddQuad(UiRect(r.xMax() - w, r.y, w, r.height), {1.f - amount, 0.f}, {1.f, 1.f}, c, tex);
        } else {
            ctx.AddQuad(UiRect(r.x, r.y, w, r.height), {0.f, 0.f}, {amount, 1.f}, c, tex);
        }
    } else if (fillMethod == FillMethod::Vertical) {
        const float h = r.height * amount;
        if (fillOrigin == 1) {
            ctx.AddQuad(UiRect(r.x, r.yMax() - h, r.width, h), {0.f, 0.f}, {1.f, amount}, c, tex);
        } else {
            ctx.AddQuad(UiRect(r.x, r.y, r.width, h), {0.f, 1.f - amount}, {1.f, 1.f}, c, tex);
        }
    } else {
        DrawRadial(ctx, r, c, tex, amount);
    }
}

// Radial fill: the rect splits into four quadrant boxes around its centre. The sweep starts on
// a quadrant edge, so each box is full, empty, or covered from one of its edges up to an angle;
// such a part is a right triangle with axis-aligned legs, plus a rectangle once the sweep
// passes the box's diagonal. Both map onto UiQuads with exact texture coordinates.
void Image::DrawRadial(UiDrawContext& ctx, const UiRect& r, const Color& c, TextureId tex, float amount) {
    const Vector2 center = r.center();
    const float hw = r.width * 0.5f, hh = r.height * 0.5f;
    auto uvOf = [&](Vector2 p) { return Vector2((p.x - r.x) / r.width, 1.f - (p.y - r.y) / r.height); };
    auto quad = [&](float x0, float y0, float x1, float y1) {
        const float lx = std::min(x0, x1), ly = std::min(y0, y1);
        const UiRect q(lx, ly, std::fabs(x1 - x0), std::fabs(y1 - y0));
        if (q.width <= 0.f || q.height <= 0.f) return;
        ctx.AddQuad(q, uvOf({q.xMin(), q.yMax()}), uvOf({q.xMax(), q.yMin()}), c, tex);
    };
    // A right triangle given by its right-angle corner and two leg ends; sorted so that the
    // first leg end shares y with the corner.
    auto triangle = [&](Vector2 a, Vector2 rc, Vector2 b) {
        if (a.y != rc.y) std::swap(a, b);
        ctx.AddRightTriangle(a, rc, b, uvOf(a), uvOf(b), c, tex);
    };

    // Sweep directions in the y-up local frame, starting at the origin, 90 degrees per step.
    static const Vector2 kAxes[4] = {{0.f, -1.f}, {1.f, 0.f}, {0.f, 1.f}, {-1.f, 0.f}};  // bottom, right, top, left
    const int origin = std::clamp(fillOrigin, 0, 3);
    float remaining = amount * 4.f;  // in quadrants
    for (int step = 0; step < 4 && remaining > 0.f; ++step) {
        const float part = std::min(remaining, 1.f);
        remaining -= part;
        // The quadrant spans from axis `from` to axis `to` (clockwise on screen is a
        // clockwise turn in y-up too, seen from the viewer).
        const int from = fillClockwise ? (origin + 4 - step) % 4 : (origin + step) % 4;
        const int to = fillClockwise ? (from + 3) % 4 : (from + 1) % 4;
        // Clockwise in y-up goes bottom -> left -> top -> right; kAxes runs bottom, right, top,
        // left counter-clockwise, so clockwise walks it backwards.
        const Vector2 u = kAxes[from], w = kAxes[to];
        const float lu = (u.x != 0.f) ? hw : hh;  // box extent along u
        const float lw = (w.x != 0.f) ? hw : hh;  // box extent along w
        auto at = [&](float su, float sw) { return center + u * su + w * sw; };
        if (part >= 1.f) {
            const Vector2 p0 = at(0.f, 0.f), p1 = at(lu, lw);
            quad(p0.x, p0.y, p1.x, p1.y);
            continue;
        }
        // Angle from u towards w, measured in the box scaled to a unit square so that a
        // half-filled quadrant ends on the box diagonal, whatever the rect's aspect.
        const float angle = part * 1.57079633f;
        const float t = std::tan(angle);  // (sw / lw) / (su / lu) along the boundary
        if (t <= 1.f) {
            // The edge hit is the far edge across u (su = lu), at sw = t * lw.
            triangle(at(0.f, 0.f), at(lu, 0.f), at(lu, t * lw));
        } else {
            // The edge hit is the far edge across w (sw = lw), at su = lu / t.
            const float su = lu / t;
            triangle(at(0.f, 0.f), at(su, 0.f), at(su, lw));
            quad(at(su, 0.f).x, at(su, 0.f).y, at(lu, lw).x, at(lu, lw).y);
        }
    }
}

}  // namespace engine
