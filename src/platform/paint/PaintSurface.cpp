/*
 * Paints round stamps into a texture's pixels in memory and tracks which texels changed. StrokeTo
 * spaces stamps along the path and Stamp blends each one; a stamp that alters a pixel, like a
 * Fill, widens the pending rectangle and raises OnChanged at once. Publish later hands the united
 * rectangle over under a new version number and empties it. The texture is looked up by id on each
 * call, and nothing is painted while its data is unusable.
 */
#include "platform/paint/PaintSurface.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace engine {

namespace {
constexpr float kPaintSurfaceMinRadius = 0.5f;
// Stamps a quarter radius apart overlap enough that a stroke reads as one band.
constexpr float kPaintSurfaceSpacing = 0.25f;

uint8_t PaintSurfaceByte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }

// The brush texture's alpha at (s, t) in 0..1 across the stamp's square, nearest texel.
int PaintSurfaceMaskAlpha(const TextureData& mask, float s, float t) {
    const int x = std::clamp(static_cast<int>(s * static_cast<float>(mask.width)), 0, mask.width - 1);
    const int y = std::clamp(static_cast<int>(t * static_cast<float>(mask.height)), 0, mask.height - 1);
    return mask.rgba[(static_cast<size_t>(y) * mask.width + x) * 4 + 3];
}

bool PaintSurfaceUsable(const TextureData* data) {
    return data && data->width > 0 && data->height > 0 &&
           data->rgba.size() >= static_cast<size_t>(data->width) * data->height * 4;
}

// The paint mask's alpha over texel (x, y) of a w x h surface, nearest.
int PaintSurfaceCoverAlpha(const TextureData& mask, int x, int y, int w, int h) {
    const int mx = std::min(mask.width - 1, static_cast<int>(static_cast<int64_t>(x) * mask.width / w));
    const int my = std::min(mask.height - 1, static_cast<int>(static_cast<int64_t>(y) * mask.height / h));
    return mask.rgba[(static_cast<size_t>(my) * mask.width + mx) * 4 + 3];
}
}  // namespace

PaintSurface::PaintSurface(TextureId texture) : _texture(texture) {}

int PaintSurface::width() const {
    const TextureData* d = Textures::Get(_texture);
    return PaintSurfaceUsable(d) ? d->width : 0;
}

int PaintSurface::height() const {
    const TextureData* d = Textures::Get(_texture);
    return PaintSurfaceUsable(d) ? d->height : 0;
}

// Texel space has its origin at the top left while v runs up, hence the flip. On a 400 x 200
// surface, uv (0.25, 0.75) gives (100, 50).
Vector2 PaintSurface::UvToTexel(const Vector2& uv) const {
    return Vector2(uv.x * static_cast<float>(width()), (1.f - uv.y) * static_cast<float>(height()));
}

TexelRect PaintSurface::Stamp(const Vector2& texel, const Brush& brush, float radiusTexels) {
    TextureData* data = Textures::GetMutable(_texture);
    if (!PaintSurfaceUsable(data)) return {};
    const float r = std::max(radiusTexels, kPaintSurfaceMinRadius);
    // Must precede the casts to int below, which are undefined for NaN or infinity. std::max lets
    // a NaN radius through, so r is tested after it.
    if (!std::isfinite(texel.x) || !std::isfinite(texel.y) || !std::isfinite(r)) return {};
    const TextureData* mask = brush.texture != 0 ? Textures::Get(brush.texture) : nullptr;
    if (mask && !PaintSurfaceUsable(mask)) mask = nullptr;
    const TextureData* cover = _paintMask != 0 ? Textures::Get(_paintMask) : nullptr;
    const size_t texelBytes = static_cast<size_t>(data->width) * data->height * 4;
    // The snapshot is indexed like the surface, so a size that no longer fits would read out of
    // bounds; the stamp then paints unmasked.
    if (cover && (!PaintSurfaceUsable(cover) || _maskedBase.size() != texelBytes)) cover = nullptr;

    // Texels whose centre lies within r of the stamp's centre.
    const TexelRect box{
        static_cast<int>(std::ceil(texel.x - r - 0.5f)), static_cast<int>(std::ceil(texel.y - r - 0.5f)),
        static_cast<int>(std::floor(texel.x + r - 0.5f)) + 1, static_cast<int>(std::floor(texel.y + r - 0.5f)) + 1};
    // The box is half open: centre 10 with r = 2 gives ceil(7.5) = 8 and floor(11.5) + 1 = 12, so
    // texels 8 to 11, with centres 8.5 to 11.5.
    const TexelRect area = box.Intersect({0, 0, data->width, data->height});
    if (area.empty()) return {};

    const int cr = PaintSurfaceByte(brush.color.r), cg = PaintSurfaceByte(brush.color.g),
              cb = PaintSurfaceByte(brush.color.b), ca = PaintSurfaceByte(brush.color.a);
    const float r2 = r * r, inv2r = 1.f / (2.f * r);
    TexelRect changed;
    for (int y = area.y0; y < area.y1; ++y) {
        const float dy = static_cast<float>(y) + 0.5f - texel.y;
        uint8_t* row = data->rgba.data() + static_cast<size_t>(y) * data->width * 4;
        for (int x = area.x0; x < area.x1; ++x) {
            const float dx = static_cast<float>(x) + 0.5f - texel.x;
            if (dx * dx + dy * dy > r2) continue;
            int a = ca;
            // Maps offsets from -r to r onto 0 to 1 across the brush texture.
            if (mask) a = a * PaintSurfaceMaskAlpha(*mask, (dx + r) * inv2r, (dy + r) * inv2r) / 255;
            if (a == 0) continue;
            uint8_t* p = row + static_cast<size_t>(x) * 4;
            // Straight "over": the colour by its alpha, the surface keeps the rest. Under a paint
            // mask the stamp moves the texel towards the most paint it takes instead.
            int tr = cr, tg = cg, tb = cb, ta = 255;
            // The target is mixed from the snapshot, not from the current pixel, so repeated
            // stamps approach a fixed limit instead of building up to full colour. With base 100,
            // colour 200 and mask 128 the target is 100 + 100 * 128 / 255 = 150, however often the
            // stroke passes.
            if (cover) {
                const int m = PaintSurfaceCoverAlpha(*cover, x, y, data->width, data->height);
                if (m == 0) continue;
                const uint8_t* b = _maskedBase.data() + (static_cast<size_t>(y) * data->width + x) * 4;
                tr = b[0] + (cr - b[0]) * m / 255;
                tg = b[1] + (cg - b[1]) * m / 255;
                tb = b[2] + (cb - b[2]) * m / 255;
                ta = b[3] + (255 - b[3]) * m / 255;
            }
            // Integer division truncates towards zero, so the result stays between the old value
            // and the target and fits a byte.
            const uint8_t nr = static_cast<uint8_t>(p[0] + (tr - p[0]) * a / 255);
            const uint8_t ng = static_cast<uint8_t>(p[1] + (tg - p[1]) * a / 255);
            const uint8_t nb = static_cast<uint8_t>(p[2] + (tb - p[2]) * a / 255);
            const uint8_t na = static_cast<uint8_t>(p[3] + (ta - p[3]) * a / 255);
            // Unaltered texels stay out of the rectangle, so a stamp with no effect raises no
            // event.
            if (nr == p[0] && ng == p[1] && nb == p[2] && na == p[3]) continue;
            p[0] = nr;
            p[1] = ng;
            p[2] = nb;
            p[3] = na;
            changed.Include({x, y, x + 1, y + 1});
        }
    }
    // Raised after the whole stamp is written, because handlers such as ChangeCounter read the
    // pixels back from the texture.
    if (!changed.empty()) {
        _pending.Include(changed);
        OnChanged.Raise(changed);
    }
    return changed;
}

void PaintSurface::StrokeTo(const Vector2& texel, const Brush& brush, float radiusTexels) {
    // Rejected before it can reach _last, where it would spoil the next segment.
    if (!std::isfinite(texel.x) || !std::isfinite(texel.y)) return;
    const float r = std::max(radiusTexels, kPaintSurfaceMinRadius);
    if (!_inStroke) {
        _inStroke = true;
        _last = texel;
        _carry = 0.f;
        Stamp(texel, brush, r);
        return;
    }
    // A radius of 10 gives a step of 2.5; small brushes never step less than half a texel.
    const float step = std::max(r * kPaintSurfaceSpacing, kPaintSurfaceMinRadius);
    const Vector2 delta = texel - _last;
    const float length = glm::length(delta);
    if (length <= 0.f) return;
    // Walk the segment: the first stamp comes where the spacing left over from the last one ends.
    float at = step - _carry;
    while (at <= length) {
        Stamp(_last + delta * (at / length), brush, r);
        at += step;
    }
    // Distance walked since the last stamp. With step 2.5 and length 6, stamps fall at 2.5 and 5
    // and 1 is carried, so the next segment starts stamping at 1.5. Moves too short for a stamp
    // add up here.
    _carry = length - (at - step);
    _last = texel;
}

void PaintSurface::Fill(const Color& color) {
    TextureData* data = Textures::GetMutable(_texture);
    if (!PaintSurfaceUsable(data)) return;
    const uint8_t px[4] = {PaintSurfaceByte(color.r), PaintSurfaceByte(color.g), PaintSurfaceByte(color.b),
                           PaintSurfaceByte(color.a)};
    const size_t count = static_cast<size_t>(data->width) * data->height;
    for (size_t i = 0; i < count; ++i) std::copy(px, px + 4, data->rgba.data() + i * 4);
    const TexelRect all{0, 0, data->width, data->height};
    _pending.Include(all);
    OnChanged.Raise(all);
}

// Snapshots the current pixels as the base that masked stamps mix from. Setting a mask again takes
// a new snapshot, so paint already laid down becomes part of the base.
void PaintSurface::SetPaintMask(TextureId mask) {
    _paintMask = mask;
    _maskedBase.clear();
    const TextureData* data = Textures::Get(_texture);
    if (mask == 0 || !PaintSurfaceUsable(data)) return;
    _maskedBase.assign(data->rgba.begin(),
                       data->rgba.begin() + static_cast<std::ptrdiff_t>(data->width) * data->height * 4);
}

bool PaintSurface::Publish() {
    TextureData* data = Textures::GetMutable(_texture);
    if (!data || _pending.empty()) return false;
    // Taken before the increment, so the rectangle describes the step from changedSince to
    // version, for example 7 to 8. Stamps made since the last Publish share this one step.
    data->changedSince = data->version;
    data->changed = _pending;
    ++data->version;
    _pending = {};
    return true;
}

}  // namespace engine
