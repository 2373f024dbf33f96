// MeshRaycast: where a ray meets a mesh's triangles, and the texture coordinates there. The
// pointer's ray is cast against the painted mesh itself (not a collider), so a stroke lands on
// the exact texel under the finger; the hit also reports how many texels one world unit spans
// there, which is how a brush radius given in world units becomes a stamp size.
#pragma once

#include <cstddef>

#include "platform/math/Math.h"

namespace engine {

class Mesh;

struct Ray {
    Vector3 origin{0.f};
    Vector3 direction{0.f, 0.f, 1.f};  // need not be unit length
};

struct MeshHit {
    float distance = 0.f;                // along the ray, in units of the ray's direction length
    Vector3 point{0.f};                  // world position
    size_t triangle = 0;                 // index of the triangle (indices[3 * triangle ...])
    Vector3 barycentric{1.f, 0.f, 0.f};  // weights of the triangle's three corners
    Vector2 uv{0.f};                     // interpolated mesh uv (v up)
    // World length per unit of uv at the hit (square root of the world area over the uv area of
    // the triangle); 0 when the triangle has no uv area.
    float worldPerUv = 0.f;
};

class MeshRaycast {
public:
    // The nearest hit in front of the ray's origin on either face of `mesh` posed by `model`.
    // False when the ray misses (or the mesh has no triangles). Meshes without uvs report (0, 0).
    static bool Cast(const Mesh& mesh, const Matrix4& model, const Ray& ray, MeshHit& hit);
    // The ray-triangle test itself (Moller-Trumbore): true with the distance and the weights of
    // b and c when the ray meets the triangle abc at a distance above 0.
    static bool Triangle(const Ray& ray, const Vector3& a, const Vector3& b, const Vector3& c, float& distance,
                         float& u, float& v);
};

}  // namespace engine
