#include "platform/paint/MeshRaycast.h"

#include <cmath>
#include <limits>

#include "platform/render/Mesh.h"

namespace engine {

namespace {
// Slab test of the ray against the local bounds (as of the mesh's last MarkChanged), so a miss
// costs no triangle tests.
bool MeshRaycastMeetsBounds(const Ray& ray, const Bounds& bounds) {
    float tMin = 0.f, tMax = std::numeric_limits<float>::max();
    // A little slack, so a flat mesh (zero thickness) is not missed by rounding.
    const Vector3 pad(1e-4f * (1.f + glm::length(bounds.extents)));
    const Vector3 lo = bounds.min() - pad, hi = bounds.max() + pad;
    for (int i = 0; i < 3; ++i) {
        const float d = ray.direction[i];
        if (std::fabs(d) < 1e-12f) {
            if (ray.origin[i] < lo[i] || ray.origin[i] > hi[i]) return false;
            continue;
        }
        float t0 = (lo[i] - ray.origin[i]) / d, t1 = (hi[i] - ray.origin[i]) / d;
        if (t0 > t1) std::swap(t0, t1);
        tMin = std::max(tMin, t0);
        tMax = std::min(tMax, t1);
        if (tMax < tMin) return false;
    }
    return true;
}
}  // namespace

bool MeshRaycast::Triangle(const Ray& ray, const Vector3& a, const Vector3& b, const Vector3& c, float& distance,
                           float& u, float& v) {
    const Vector3 ab = b - a, ac = c - a;
    const Vector3 p = glm::cross(ray.direction, ac);
    const float det = glm::dot(ab, p);
    if (std::fabs(det) < 1e-12f) return false;  // parallel to the plane, or a degenerate triangle
    const float inv = 1.f / det;
    const Vector3 s = ray.origin - a;
    u = glm::dot(s, p) * inv;
    if (u < 0.f || u > 1.f) return false;
    const Vector3 q = glm::cross(s, ab);
    v = glm::dot(ray.direction, q) * inv;
    if (v < 0.f || u + v > 1.f) return false;
    distance = glm::dot(ac, q) * inv;
    return distance > 0.f;
}

bool MeshRaycast::Cast(const Mesh& mesh, const Matrix4& model, const Ray& ray, MeshHit& hit) {
    // Test in the mesh's own space: the ray is moved there once instead of every vertex out.
    // An affine map keeps the ray's parameter, so distances compare as they are.
    // A mesh scaled to nothing (a part shrunk away) has no surface to meet.
    if (std::fabs(glm::determinant(model)) < 1e-12f) return false;
    const Matrix4 toLocal = glm::inverse(model);
    Ray local;
    local.origin = Vector3(toLocal * Vector4(ray.origin, 1.f));
    local.direction = Vector3(toLocal * Vector4(ray.direction, 0.f));
    if (mesh.positions.empty() || mesh.indices.size() < 3) return false;
    if (!MeshRaycastMeetsBounds(local, mesh.bounds())) return false;

    bool found = false;
    float best = std::numeric_limits<float>::max();
    size_t bestTriangle = 0;
    float bestU = 0.f, bestV = 0.f;
    const size_t count = mesh.positions.size();
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const uint32_t i0 = mesh.indices[t], i1 = mesh.indices[t + 1], i2 = mesh.indices[t + 2];
        if (i0 >= count || i1 >= count || i2 >= count) continue;
        float d = 0.f, u = 0.f, v = 0.f;
        if (!Triangle(local, mesh.positions[i0], mesh.positions[i1], mesh.positions[i2], d, u, v)) continue;
        if (d < best) {
            best = d;
            bestTriangle = t / 3;
            bestU = u;
            bestV = v;
            found = true;
        }
    }
    if (!found) return false;

    hit.distance = best;
    hit.point = ray.origin + ray.direction * best;
    hit.triangle = bestTriangle;
    hit.barycentric = Vector3(1.f - bestU - bestV, bestU, bestV);
    const uint32_t i0 = mesh.indices[bestTriangle * 3], i1 = mesh.indices[bestTriangle * 3 + 1],
                   i2 = mesh.indices[bestTriangle * 3 + 2];
    hit.uv = Vector2(0.f);
    hit.worldPerUv = 0.f;
    if (mesh.uvs.size() == count) {
        const Vector2 ta = mesh.uvs[i0], tb = mesh.uvs[i1], tc = mesh.uvs[i2];
        hit.uv = ta * hit.barycentric.x + tb * hit.barycentric.y + tc * hit.barycentric.z;
        const Vector2 e1 = tb - ta, e2 = tc - ta;
        const float uvArea = std::fabs(e1.x * e2.y - e1.y * e2.x) * 0.5f;
        const Vector3 wa = Vector3(model * Vector4(mesh.positions[i0], 1.f));
        const Vector3 wb = Vector3(model * Vector4(mesh.positions[i1], 1.f));
        const Vector3 wc = Vector3(model * Vector4(mesh.positions[i2], 1.f));
        const float worldArea = glm::length(glm::cross(wb - wa, wc - wa)) * 0.5f;
        if (uvArea > 1e-12f) hit.worldPerUv = std::sqrt(worldArea / uvArea);
    }
    return true;
}

}  // namespace engine
