/*
 * Counts how many texels of a paint texture match a reference colour and keeps that count current
 * while the surface is painted. The setters store their values and end in the full Recount(),
 * which clips the region, lets the mask decide which texels count, then compares them. The
 * surface's change event runs only the comparison, over the changed rectangle. Both share the
 * per-texel flags, so the shares are read without touching pixels.
 */
#include "platform/paint/ChangeCounter.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/paint/PaintSurface.h"

namespace engine {

namespace {
bool ChangeCounterUsable(const TextureData* data) {
    return data && data->width > 0 && data->height > 0 &&
           data->rgba.size() >= static_cast<size_t>(data->width) * data->height * 4;
}

// The texel of `other` (any size) over texel (x, y) of a w x h surface, nearest.
const uint8_t* ChangeCounterSample(const TextureData& other, int x, int y, int w, int h) {
    // The 64-bit product keeps x * width from overflowing int. Texel 300 of a 400-wide surface
    // reads column 75 of a 100-wide texture.
    const int ox = std::min(other.width - 1, static_cast<int>(static_cast<int64_t>(x) * other.width / w));
    const int oy = std::min(other.height - 1, static_cast<int>(static_cast<int64_t>(y) * other.height / h));
    return other.rgba.data() + (static_cast<size_t>(oy) * other.width + ox) * 4;
}
}  // namespace

ChangeCounter::ChangeCounter(PaintSurface& surface) : _texture(surface.texture()) {
    _onChanged = surface.OnChanged.Subscribe([this](const TexelRect& rect) { Recount(rect); });
    Recount();
}

void ChangeCounter::SetReference(const Color& color, TextureId texture, float tolerance) {
    _color = color;
    _referenceTexture = texture;
    // A NaN would pass through clamp into lround, so non-finite values take the default. The
    // result is in whole byte steps: 0.05 * 255 = 12.75 becomes 13.
    const float t = std::isfinite(tolerance) ? std::clamp(tolerance, 0.f, 1.f) : kDefaultTolerance;
    _tolerance = static_cast<int>(std::lround(t * 255.f));
    Recount();
}

void ChangeCounter::SetRegion(const TexelRect& region) {
    _regionAsked = region;
    Recount();
}

void ChangeCounter::SetRegionUv(const Vector2& uvMin, const Vector2& uvMax) {
    const TextureData* data = Textures::Get(_texture);
    const float w = ChangeCounterUsable(data) ? static_cast<float>(data->width) : 0.f;
    const float h = ChangeCounterUsable(data) ? static_cast<float>(data->height) : 0.f;
    const float u0 = std::min(uvMin.x, uvMax.x), u1 = std::max(uvMin.x, uvMax.x);
    // Sorted, so the corners may come in either order. The flip below swaps the ends: v 0.1 to 0.3
    // on 100 rows gives y0 = 70 and y1 = 90, with row 90 excluded.
    const float v0 = std::min(uvMin.y, uvMax.y), v1 = std::max(uvMin.y, uvMax.y);
    // Texels whose centre lies inside; v runs up, rows run down.
    SetRegion({static_cast<int>(std::lround(u0 * w)), static_cast<int>(std::lround((1.f - v1) * h)),
               static_cast<int>(std::lround(u1 * w)), static_cast<int>(std::lround((1.f - v0) * h))});
}

void ChangeCounter::SetMask(TextureId mask) {
    _mask = mask;
    Recount();
}

float ChangeCounter::MatchingShare() const {
    return _total > 0 ? static_cast<float>(_matching) / static_cast<float>(_total) : 0.f;
}

float ChangeCounter::DifferingShare() const { return 1.f - MatchingShare(); }

// Expects usable surface data, which Recount() checks before calling. An unusable mask excludes
// nothing.
bool ChangeCounter::Counted(int x, int y) const {
    const TextureData* mask = _mask != 0 ? Textures::Get(_mask) : nullptr;
    if (!ChangeCounterUsable(mask)) return true;
    const TextureData* data = Textures::Get(_texture);
    return ChangeCounterSample(*mask, x, y, data->width, data->height)[3] >= 128;
}

bool ChangeCounter::Matches(const TextureData& data, int x, int y) const {
    const uint8_t* p = data.rgba.data() + (static_cast<size_t>(y) * data.width + x) * 4;
    float ref[3] = {_color.r, _color.g, _color.b};
    const TextureData* tex = _referenceTexture != 0 ? Textures::Get(_referenceTexture) : nullptr;
    if (ChangeCounterUsable(tex)) {
        const uint8_t* t = ChangeCounterSample(*tex, x, y, data.width, data.height);
        for (int c = 0; c < 3; ++c) ref[c] *= static_cast<float>(t[c]) / 255.f;
    }
    for (int c = 0; c < 3; ++c) {
        // Rounded to a byte first, and the tolerance is inclusive: with 13, a wanted 200 accepts
        // 187 to 213.
        const int want = static_cast<int>(std::lround(std::clamp(ref[c], 0.f, 1.f) * 255.f));
        if (std::abs(static_cast<int>(p[c]) - want) > _tolerance) return false;
    }
    return true;
}

void ChangeCounter::Recount() {
    const TextureData* data = Textures::Get(_texture);
    _matching = 0;
    _total = 0;
    // Empty flags make partial recounts return at once, so after an early return below the counts
    // stay 0 until the next full recount.
    _flags.clear();
    _region = {};
    _width = 0;
    if (!ChangeCounterUsable(data)) return;
    const TexelRect all{0, 0, data->width, data->height};
    _region = _regionAsked.empty() ? all : _regionAsked.Intersect(all);
    if (_region.empty()) return;
    _width = _region.width();
    _flags.assign(static_cast<size_t>(_region.width()) * _region.height(), 0);
    for (int y = _region.y0; y < _region.y1; ++y) {
        for (int x = _region.x0; x < _region.x1; ++x) {
            if (Counted(x, y)) _flags[static_cast<size_t>(y - _region.y0) * _width + (x - _region.x0)] = 1;
        }
    }
    for (uint8_t f : _flags) _total += f != 0 ? 1 : 0;
    // Counted flags start at 1 (differs) and _matching at 0, so this pass adds one for each match.
    Recount(_region);
}

void ChangeCounter::Recount(const TexelRect& rect) {
    const TextureData* data = Textures::Get(_texture);
    if (!ChangeCounterUsable(data) || _flags.empty()) return;
    if (_region.x1 > data->width || _region.y1 > data->height) {
        Recount();  // the texture was replaced by a smaller one
        return;
    }
    const TexelRect area = rect.Intersect(_region);
    for (int y = area.y0; y < area.y1; ++y) {
        uint8_t* row = _flags.data() + static_cast<size_t>(y - _region.y0) * _width;
        for (int x = area.x0; x < area.x1; ++x) {
            uint8_t& f = row[x - _region.x0];
            if (f == 0) continue;
            const uint8_t now = Matches(*data, x, y) ? 2 : 1;
            if (now == f) continue;
            // The flag has just switched between 1 and 2, so one step keeps _matching equal to the
            // number of 2s.
            _matching += now == 2 ? 1 : -1;
            f = now;
        }
    }
}

}  // namespace engine
