// MeshData: plain vertex and index arrays that generated meshes (spline roads) are built into.
// Renderers copy them into their own buffers through an adapter; nothing here knows about GPUs.
// Triangles are index triples; for a triangle (a, b, c), cross(b - a, c - a) points to its front.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/Math.h"

namespace engine {

struct MeshData {
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<Vector2> uvs;
    std::vector<uint32_t> indices;

    size_t vertexCount() const { return positions.size(); }
    size_t triangleCount() const { return indices.size() / 3; }
    // Empties the arrays but keeps their storage, so rebuilding does not reallocate.
    void Clear() {
        positions.clear();
        normals.clear();
        uvs.clear();
        indices.clear();
    }
};

}  // namespace engine
