// PaintSurface: pixels that a brush paints into, backed by a texture of the engine's store. The
// texture's own pixels are the CPU copy; stamps change them at once and gather the changed
// rectangle, and Publish (once per frame, before drawing) hands that rectangle to the texture and
// moves its version, so the GPU copy is refreshed once per frame and only where it changed.
// Strokes join pointer samples with evenly spaced stamps, so a fast drag leaves no gaps.
//
//   PaintSurface face(faceTexture);
//   face.StrokeTo(texel, brush, radiusInTexels);  // per pointer sample
//   face.EndStroke();                             // pointer up
//   face.Publish();                               // once per frame
#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/Math.h"
#include "platform/paint/Brush.h"
#include "platform/render/Texture.h"
#include "platform/runtime/Event.h"

namespace engine {

class PaintSurface {
public:
    // Paints into `texture`, which must be a texture of the store (an unknown or released id makes
    // every call a no-op). Several surfaces must not paint the same texture.
    explicit PaintSurface(TextureId texture);
    // One surface per texture: a copy would gather changes the texture never hears of.
    PaintSurface(const PaintSurface&) = delete;
    PaintSurface& operator=(const PaintSurface&) = delete;

    // Raised after each stamp with the texels it changed (clipped to the texture), so a change
    // counter can recount just those.
    Event<const TexelRect&> OnChanged;

    TextureId texture() const { return _texture; }
    int width() const;
    int height() const;

    // Where a mesh uv (v up) lands in texel space (x right, y down; texel (i, j) has its centre at
    // (i + 0.5, j + 0.5)).
    Vector2 UvToTexel(const Vector2& uv) const;

    // One stamp of `brush` centred at `texel` with a radius of `radiusTexels` (at least half a
    // texel). Returns the texels it changed.
    TexelRect Stamp(const Vector2& texel, const Brush& brush, float radiusTexels);
    // Continues the stroke to `texel`: stamps every quarter radius along the way from the last
    // point, carrying the remainder over, so spacing stays even however the samples fall. The
    // first point of a stroke is a single stamp.
    void StrokeTo(const Vector2& texel, const Brush& brush, float radiusTexels);
    // Ends the stroke; the next StrokeTo starts a new one.
    void EndStroke() { _inStroke = false; }
    bool InStroke() const { return _inStroke; }

    // Sets every texel to `color` (a fresh face before the makeup).
    void Fill(const Color& color);

    // Limits where paint sticks and how much of it: `mask` (any size, stretched over the surface)
    // gives each texel the most paint it takes. A texel under mask alpha a ends, however often it
    // is painted over, at its colour of the moment the mask was set mixed with the brush colour
    // by a; alpha 0 keeps it as it was. So lipstick stays on the lips and a soft-edged mask keeps
    // soft edges. 0 lifts the mask (paint then covers fully again).
    void SetPaintMask(TextureId mask);
    TextureId paintMask() const { return _paintMask; }

    // Hands the texels changed since the last Publish to the texture and moves its version.
    // False (and nothing moves) when nothing changed.
    bool Publish();
    // The texels changed since the last Publish.
    const TexelRect& Pending() const { return _pending; }

private:
    TextureId _texture = 0;
    TexelRect _pending;
    bool _inStroke = false;
    Vector2 _last{0.f};
    float _carry = 0.f;  // stroke length walked since the last stamp
    TextureId _paintMask = 0;
    std::vector<uint8_t> _maskedBase;  // the texels as they were when the paint mask was set
};

}  // namespace engine
