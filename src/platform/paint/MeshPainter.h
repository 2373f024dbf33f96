// MeshPainter: paints a PaintSurface through the uvs of the mesh it is drawn on. Each pointer
// sample is a ray from the camera; where it meets the mesh the brush is stamped at the hit's
// texel, sized from the brush's world radius and the texel density there. Between two samples the
// ray is swept in small steps and each step's hit joins the stroke, so a fast drag over a curved
// face leaves a continuous band and a jump across a uv seam does not draw a line through the
// texture.
#pragma once

#include <optional>

#include "platform/paint/Brush.h"
#include "platform/paint/MeshRaycast.h"
#include "platform/render/Mesh.h"

namespace engine {

class PaintSurface;

class MeshPainter {
public:
    // The surface must outlive the painter; the mesh is shared.
    MeshPainter(PaintSurface& surface, MeshPtr mesh);

    // The mesh's pose in the world (its transform's local-to-world matrix), before the rays.
    void SetModel(const Matrix4& model) { _model = model; }
    const Matrix4& model() const { return _model; }

    // One pointer sample while the pointer is down: continues the stroke from the previous sample
    // to this ray. True when this ray meets the mesh.
    bool PaintRay(const Ray& ray, const Brush& brush);
    // Pointer up: the next sample starts a new stroke.
    void EndStroke();

    // The last hit of the stroke, if the last sample met the mesh.
    const std::optional<MeshHit>& LastHit() const { return _lastHit; }

private:
    bool Cast(const Ray& ray, MeshHit& hit) const;
    // Whether two nearby hits lie on one stretch of the texture (not across a uv seam).
    bool Joins(const MeshHit& a, const MeshHit& b, float radius) const;
    void StrokeAt(const MeshHit& hit, const Brush& brush);
    float RadiusInTexels(const MeshHit& hit, const Brush& brush) const;
    float TexelsPerUv() const;

    PaintSurface& _surface;
    MeshPtr _mesh;
    Matrix4 _model{1.f};
    std::optional<Ray> _lastRay;
    std::optional<MeshHit> _lastHit;
};

}  // namespace engine
