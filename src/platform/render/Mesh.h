// Mesh: triangle geometry in the engine's coordinates (+Y up, +Z forward, X right), with optional
// uvs, vertex colours, sub-meshes and bone weights. Built-in primitives by name ("Box", "Sphere",
// ...) and meshes made by code (Mesh::Create). Backends upload a mesh again when its version moves.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Math.h"

namespace engine {

struct Bounds {
    Vector3 center{0.f};
    Vector3 extents{0.f};  // half size
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
};

// A range of the index list drawn with one material slot.
struct SubMesh {
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
};

class Mesh;
using MeshPtr = std::shared_ptr<Mesh>;

class Mesh {
public:
    Mesh();
    Mesh(const Mesh& other);
    Mesh& operator=(const Mesh&) = delete;

    std::string name;
    // Triangles wind clockwise seen from their front (the side the normals face), as in the
    // editor the content was designed in; back faces are culled unless the material is two-sided.
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;  // empty: computed by MarkChanged
    std::vector<Vector2> uvs;      // empty: (0, 0)
    std::vector<Color> colors;     // empty: white
    std::vector<uint32_t> indices;
    std::vector<SubMesh> subMeshes;  // empty: the whole index list is sub-mesh 0
    // Skinning: up to four bones per vertex, and each bone's bind pose (mesh space to bone space).
    std::vector<Vector4> boneWeights;
    std::vector<glm::u8vec4> boneIndices;
    std::vector<Matrix4> bindPoses;
    // Names of the bones the bind poses belong to, when the mesh came with them (a model file):
    // a renderer without bones of its own binds them by these names.
    std::vector<std::string> boneNames;

    // Call after changing the arrays: computes missing normals and the bounds, bumps the version.
    void MarkChanged();
    void RecalculateNormals();

    // Unique for the life of the process, so backends can cache by it.
    uint64_t id() const { return _id; }
    uint32_t version() const { return _version; }
    const Bounds& bounds() const { return _bounds; }
    size_t subMeshCount() const { return subMeshes.empty() ? 1 : subMeshes.size(); }
    SubMesh subMesh(size_t index) const;
    size_t triangleCount() const { return indices.size() / 3; }
    bool isSkinned() const { return !boneWeights.empty() && !bindPoses.empty(); }

    // A mesh made by code from plain arrays (a road strip, a generated shape). Normals are
    // computed when not given. Indices must name existing vertices; bad ones are dropped with an
    // error line naming the mesh.
    static MeshPtr Create(std::string name, std::vector<Vector3> positions, std::vector<uint32_t> indices,
                          std::vector<Vector3> normals = {}, std::vector<Vector2> uvs = {},
                          std::vector<Color> colors = {});

    // Built-in meshes, shared, made on first use:
    //   "Box"      1 x 1 x 1, centred.           "Sphere"   diameter 1.
    //   "Capsule"  height 2, radius 0.5, along Y. "Cylinder" height 2, radius 0.5, along Y.
    //   "Rod", "Ball" a capsule and a sphere of the same sizes with eight sides (48 and 64
    //                 triangles), for props repeated many times.
    //   "Plane"    10 x 10 in XZ, facing up.      "Quad"     1 x 1 in XY, facing -Z (towards a camera looking +Z).
    //   "SkinnedColumn" a column of height 2 (y 0..2), radius 0.25, skinned to 4 bones spaced 0.5
    //                   up Y (bone i bound at y = 0.5 i): a ready-made figure to test skinning.
    //   "Disc", "Star", "Torus", "Arrow", "Ramp"  the props' shapes (PropShapes.h).
    // Also any mesh registered with Register, and a mesh of a model file by "<path>.glb#<node>"
    // (GltfModel). Null (and one error line) for unknown names.
    static MeshPtr Find(std::string_view name);
    static bool Exists(std::string_view name);
    static void Register(const std::string& name, MeshPtr mesh);
    static std::vector<std::string> BuiltinNames();

private:
    uint64_t _id;
    uint32_t _version = 0;
    Bounds _bounds;
};

}  // namespace engine
