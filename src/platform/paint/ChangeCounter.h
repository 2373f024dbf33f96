// ChangeCounter: how much of a paint surface (or of a region of it) matches a reference, the
// reference being a colour, optionally multiplied by a texture stretched over the whole surface.
// A texel matches when each of its red, green and blue values is within the tolerance of the
// reference's (alpha is not compared). The counter keeps one flag per counted texel and recounts
// only the texels a stamp changed, so reading the shares every frame costs nothing; setting a new
// reference or region recounts the region once.
//
//   ChangeCounter counter(face);
//   counter.SetReference(lipstickColor, lipstickTexture);
//   counter.SetRegionUv({0.3f, 0.1f}, {0.7f, 0.3f});  // the lips
//   float painted = counter.MatchingShare();
#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/Math.h"
#include "platform/render/Texture.h"
#include "platform/runtime/Event.h"

namespace engine {

class PaintSurface;

class ChangeCounter {
public:
    // Counts over `surface`'s texture and follows its stamps. The counter may outlive the surface:
    // it reads the texture by id and simply stops following.
    explicit ChangeCounter(PaintSurface& surface);
    // It follows the surface through a handler bound to this object, so it stays where it is.
    ChangeCounter(const ChangeCounter&) = delete;
    ChangeCounter& operator=(const ChangeCounter&) = delete;

    // The colour to match, times `texture` when one is given (0: the colour alone), and how far
    // a channel may be off, in 0..1. Recounts.
    void SetReference(const Color& color, TextureId texture = 0, float tolerance = kDefaultTolerance);
    // Counts only texels inside the rectangle (clipped to the surface); an empty one counts the
    // whole surface. Recounts.
    void SetRegion(const TexelRect& region);
    // The same in mesh uvs (v up), from one corner to the other.
    void SetRegionUv(const Vector2& uvMin, const Vector2& uvMax);
    // Counts only texels where `mask` (stretched over the surface) has alpha of at least half;
    // 0 lifts the mask. Combines with the region. Recounts.
    void SetMask(TextureId mask);

    // Counted texels that match the reference, and all counted texels.
    int matching() const { return _matching; }
    int total() const { return _total; }
    // matching / total; 0 when nothing is counted.
    float MatchingShare() const;
    // The rest: the share that still differs from the reference (1 when nothing is counted, so an
    // empty region never reads as done).
    float DifferingShare() const;

    // Recounts everything, for pixels changed behind the surface's back.
    void Recount();

    static constexpr float kDefaultTolerance = 0.05f;

private:
    void Recount(const TexelRect& rect);
    bool Counted(int x, int y) const;
    bool Matches(const TextureData& data, int x, int y) const;

    TextureId _texture = 0;
    Color _color{1.f, 1.f, 1.f, 1.f};
    TextureId _referenceTexture = 0;
    TextureId _mask = 0;
    int _tolerance = 13;  // in channel steps of 255
    TexelRect _regionAsked;
    TexelRect _region;  // clipped to the surface
    int _width = 0;
    std::vector<uint8_t> _flags;  // per texel of _region: 0 not counted, 1 differs, 2 matches
    int _matching = 0;
    int _total = 0;
    Subscription _onChanged;
};

}  // namespace engine
