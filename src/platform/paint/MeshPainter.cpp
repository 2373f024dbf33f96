#include "platform/paint/MeshPainter.h"

#include <algorithm>
#include <cmath>

#include "platform/paint/PaintSurface.h"

namespace engine {

namespace {
// The sweep between two samples takes a step per radius of texel distance between their hits
// (the stroke fills the rest), and a fixed number of probes when one end missed the mesh.
constexpr int kMeshPainterMaxSteps = 128;
constexpr int kMeshPainterProbeSteps = 16;
// Halvings that place an edge (where the sweep leaves the mesh or meets a seam): 1/1024 of a step.
constexpr int kMeshPainterEdgeSteps = 10;
// Two neighbouring steps whose hits lie much further apart in the texture than on the mesh
// crossed a uv seam: the stroke restarts on the other side instead of joining them.
constexpr float kMeshPainterSeamFactor = 4.f;
}  // namespace

MeshPainter::MeshPainter(PaintSurface& surface, MeshPtr mesh) : _surface(surface), _mesh(std::move(mesh)) {}

float MeshPainter::RadiusInTexels(const MeshHit& hit, const Brush& brush) const {
    if (hit.worldPerUv <= 0.f) return 0.f;
    return brush.radius / hit.worldPerUv * TexelsPerUv();
}

float MeshPainter::TexelsPerUv() const { return static_cast<float>(std::max(_surface.width(), _surface.height())); }

bool MeshPainter::Cast(const Ray& ray, MeshHit& hit) const {
    return _mesh && MeshRaycast::Cast(*_mesh, _model, ray, hit);
}

bool MeshPainter::Joins(const MeshHit& a, const MeshHit& b, float radius) const {
    const float texelGap = glm::length(_surface.UvToTexel(a.uv) - _surface.UvToTexel(b.uv));
    const float worldGap = glm::length(a.point - b.point);
    const float texelsPerWorld = b.worldPerUv > 0.f ? TexelsPerUv() / b.worldPerUv : 0.f;
    return texelGap <= kMeshPainterSeamFactor * worldGap * texelsPerWorld + 2.f * radius + 1.f;
}

void MeshPainter::StrokeAt(const MeshHit& hit, const Brush& brush) {
    _surface.StrokeTo(_surface.UvToTexel(hit.uv), brush, RadiusInTexels(hit, brush));
}

namespace {
Ray MeshPainterLerp(const Ray& a, const Ray& b, float t) {
    return Ray{a.origin + (b.origin - a.origin) * t, a.direction + (b.direction - a.direction) * t};
}
}  // namespace

bool MeshPainter::PaintRay(const Ray& ray, const Brush& brush) {
    if (!_lastRay) {
        _lastRay = ray;
        MeshHit hit;
        _lastHit.reset();
        if (!Cast(ray, hit)) return false;
        StrokeAt(hit, brush);
        _lastHit = hit;
        return true;
    }
    const Ray from = *_lastRay;
    _lastRay = ray;
    // How finely to sweep: a step per radius of the way the two ends lie apart, in the texture or
    // on the mesh, whichever is longer (a path over a seam is short in the texture).
    int steps = kMeshPainterProbeSteps;
    MeshHit end;
    if (_lastHit && Cast(ray, end)) {
        const float radius = std::max(RadiusInTexels(end, brush), 1.f);
        const float texelGap = glm::length(_surface.UvToTexel(end.uv) - _surface.UvToTexel(_lastHit->uv));
        const float worldGap =
            end.worldPerUv > 0.f ? glm::length(end.point - _lastHit->point) / end.worldPerUv * TexelsPerUv() : 0.f;
        steps = std::clamp(static_cast<int>(std::ceil(std::max(texelGap, worldGap) / radius)), 1, kMeshPainterMaxSteps);
    }
    std::optional<MeshHit> previous = _lastHit;
    float previousT = 0.f;
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        MeshHit hit;
        const bool ok = Cast(MeshPainterLerp(from, ray, t), hit);
        const float radius = ok ? RadiusInTexels(hit, brush) : 0.f;
        if (previous && ok && Joins(*previous, hit, radius)) {
            StrokeAt(hit, brush);
            previous = hit;
            previousT = t;
            continue;
        }
        // Between the previous step and this one the sweep left the mesh, came onto it, or
        // crossed a seam: find the edges by halving, so the paint reaches them on both sides.
        if (previous) {
            float lo = previousT, hi = t;
            MeshHit edge = *previous;
            for (int k = 0; k < kMeshPainterEdgeSteps; ++k) {
                const float mid = (lo + hi) * 0.5f;
                MeshHit m;
                if (Cast(MeshPainterLerp(from, ray, mid), m) && Joins(edge, m, RadiusInTexels(m, brush))) {
                    edge = m;
                    lo = mid;
                } else {
                    hi = mid;
                }
            }
            StrokeAt(edge, brush);
        }
        _surface.EndStroke();
        if (ok) {
            float lo = previousT, hi = t;
            MeshHit edge = hit;
            for (int k = 0; k < kMeshPainterEdgeSteps; ++k) {
                const float mid = (lo + hi) * 0.5f;
                MeshHit m;
                if (Cast(MeshPainterLerp(from, ray, mid), m) && Joins(m, edge, radius)) {
                    edge = m;
                    hi = mid;
                } else {
                    lo = mid;
                }
            }
            StrokeAt(edge, brush);
            StrokeAt(hit, brush);
            previous = hit;
        } else {
            previous.reset();
        }
        previousT = t;
    }
    _lastHit = previous;
    return _lastHit.has_value();
}

void MeshPainter::EndStroke() {
    _surface.EndStroke();
    _lastRay.reset();
    _lastHit.reset();
}

}  // namespace engine
