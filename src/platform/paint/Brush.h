// Brush: what a paint stroke lays down. A colour, an optional brush texture whose alpha shapes
// each stamp (a soft dot, a bristle pattern), and a radius. The radius is in world units when
// painting through a mesh (MeshPainter turns it into texels at the hit) and in texels when a
// caller stamps a PaintSurface directly.
#pragma once

#include "platform/math/Math.h"
#include "platform/render/Texture.h"

namespace engine {

struct Brush {
    Color color{1.f, 1.f, 1.f, 1.f};
    // 0: a hard round stamp. Otherwise its alpha, stretched over the stamp's square, multiplies
    // the colour's alpha (outside the stamp's circle nothing is painted either way).
    TextureId texture = 0;
    float radius = 0.05f;
};

}  // namespace engine
