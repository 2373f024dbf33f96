/*
 * Builds meshes in code and finds them by name. Small helpers append faces, rings and caps to a
 * mesh's arrays, and the Make functions combine them into built-in shapes. Mesh::Find looks in the
 * library of registered and already built meshes, then in model files, and otherwise builds a
 * shape and stores it. Create and Find finish a new mesh with MarkChanged, which fills in missing
 * normals, recomputes the bounds and raises the version; code that edits positions must call it as
 * well.
 */
#include "platform/render/Mesh.h"

#include <atomic>
#include <cmath>
#include <map>

#include <spdlog/spdlog.h>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/GltfModel.h"
#include "platform/render/PropShapes.h"

namespace engine {

namespace {

// Starts at 1, so 0 is not handed out as an id; atomic, so meshes constructed on different threads
// still get different ids.
std::atomic<uint64_t> g_nextMeshId{1};

constexpr float kMeshPi = 3.14159265358979f;

// A rectangle facing `normal`; `u` lies in it, v = normal x u, so every triangle's
// cross(b - a, c - a) points along the normal (clockwise seen from the front on screen).
void AddFace(Mesh& m, Vector3 center, Vector3 normal, Vector3 u, float halfU, float halfV, int cells = 1) {
    // `normal` and `u` must be perpendicular unit vectors, or the rectangle is skewed or misses
    // its half sizes.
    const Vector3 v = glm::cross(normal, u);
    // Indices count from the vertices already present, so several faces can go into one mesh.
    const uint32_t base = static_cast<uint32_t>(m.positions.size());
    for (int j = 0; j <= cells; ++j) {
        for (int i = 0; i <= cells; ++i) {
            const float fu = static_cast<float>(i) / cells, fv = static_cast<float>(j) / cells;
            m.positions.push_back(center + u * (halfU * (2.f * fu - 1.f)) + v * (halfV * (2.f * fv - 1.f)));
            m.normals.push_back(normal);
            m.uvs.emplace_back(fu, fv);
        }
    }
    const uint32_t row = static_cast<uint32_t>(cells + 1);
    for (uint32_t j = 0; j < static_cast<uint32_t>(cells); ++j) {
        for (uint32_t i = 0; i < static_cast<uint32_t>(cells); ++i) {
            // p1 is one step along u and p3 one step along v; the quad is split along the diagonal
            // from p0 to p2.
            const uint32_t p0 = base + j * row + i, p1 = p0 + 1, p2 = p0 + row + 1, p3 = p0 + row;
            m.indices.insert(m.indices.end(), {p0, p1, p2, p0, p2, p3});
        }
    }
}

// Quads between consecutive rings of a surface of revolution around Y. Each ring holds
// segments + 1 vertices (the seam is doubled for the uvs).
void StitchRings(Mesh& m, uint32_t firstVertex, int rings, int segments) {
    // The rings must lie one after another from firstVertex, lowest first and with equal segment
    // counts. Stacked from the top down, the triangles would face inwards.
    const uint32_t row = static_cast<uint32_t>(segments + 1);
    for (uint32_t r = 0; r + 1 < static_cast<uint32_t>(rings); ++r) {
        for (uint32_t s = 0; s < static_cast<uint32_t>(segments); ++s) {
            const uint32_t p0 = firstVertex + r * row + s, p1 = p0 + 1, p2 = p0 + row + 1, p3 = p0 + row;
            m.indices.insert(m.indices.end(), {p0, p1, p2, p0, p2, p3});
        }
    }
}

// Appends one ring, starting at +Z and turning towards +X. The last vertex repeats the first
// position but has u = 1 instead of 0, or the texture would run backwards across the final
// segment. The normal is the outward direction times normalScale, with normalY as its height: a
// cylinder wall passes 1 and 0, a sphere the cosine and sine of the latitude.
void AddRing(Mesh& m, float radius, float y, Vector3 normalScale, float normalY, int segments, float v) {
    for (int s = 0; s <= segments; ++s) {
        const float a = 2.f * kMeshPi * static_cast<float>(s) / segments;
        const Vector3 dir(std::sin(a), 0.f, std::cos(a));
        m.positions.emplace_back(dir.x * radius, y, dir.z * radius);
        m.normals.push_back(glm::normalize(Vector3(dir.x * normalScale.x, normalY, dir.z * normalScale.z)));
        m.uvs.emplace_back(static_cast<float>(s) / segments, v);
    }
}

// A fan around a centre vertex. It has a rim of its own because the cap's normals point straight
// up or down; sharing the wall's vertices would shade the edge as if it were round. The winding
// flips along with the normal, so both caps face outwards.
void AddCap(Mesh& m, float radius, float y, bool top, int segments) {
    const uint32_t center = static_cast<uint32_t>(m.positions.size());
    const Vector3 n(0.f, top ? 1.f : -1.f, 0.f);
    m.positions.emplace_back(0.f, y, 0.f);
    m.normals.push_back(n);
    m.uvs.emplace_back(0.5f, 0.5f);
    for (int s = 0; s <= segments; ++s) {
        const float a = 2.f * kMeshPi * static_cast<float>(s) / segments;
        m.positions.emplace_back(std::sin(a) * radius, y, std::cos(a) * radius);
        m.normals.push_back(n);
        m.uvs.emplace_back(0.5f + 0.5f * std::sin(a), 0.5f + 0.5f * std::cos(a));
    }
    for (uint32_t s = 0; s < static_cast<uint32_t>(segments); ++s) {
        const uint32_t a = center + 1 + s, b = a + 1;
        if (top) {
            m.indices.insert(m.indices.end(), {center, a, b});
        } else {
            m.indices.insert(m.indices.end(), {center, b, a});
        }
    }
}

// Six separate faces, 24 vertices in all, so each corner has one normal per face and the edges
// stay hard. Taking the next axis as u (X uses Y, Y uses Z, Z uses X) keeps it perpendicular to
// the normal.
MeshPtr MakeBox() {
    auto m = std::make_shared<Mesh>();
    const Vector3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (int a = 0; a < 3; ++a) {
        for (float sign : {1.f, -1.f}) {
            const Vector3 n = axes[a] * sign;
            const Vector3 u = axes[(a + 1) % 3];
            AddFace(*m, n * 0.5f, n, u, 0.5f, 0.5f);
        }
    }
    return m;
}

// Hemispheres of radius r joined by a cylinder of length `straight` (0: a sphere).
MeshPtr MakeRoundedColumn(float r, float straight, int rings, int segments) {
    auto m = std::make_shared<Mesh>();
    // With rings = 12 each half has 6 steps, so 7 rings: 14 for a capsule, 13 for a sphere, which
    // skips the second equator. Keeping both would put a band of triangles without area between
    // them.
    const int half = rings / 2;
    int ringCount = 0;
    for (int part = 0; part < 2; ++part) {
        // The halves move apart by `straight`; no wall is added for the gap, since StitchRings
        // joins the two equators like any other pair of rings.
        const float offset = part == 0 ? -straight * 0.5f : straight * 0.5f;
        for (int i = 0; i <= half; ++i) {
            if (straight == 0.f && part == 1 && i == 0) continue;  // a sphere needs one equator
            const float phi = part == 0 ? -kMeshPi * 0.5f + kMeshPi * 0.5f * i / half : kMeshPi * 0.5f * i / half;
            const float c = std::cos(phi), s = std::sin(phi);
            const float y = s * r + offset;
            // Height as a fraction of the whole: for a capsule with r = 0.5 and straight = 1, the
            // lower equator at y = -0.5 gets v = 0.25.
            const float v = (y + r + straight * 0.5f) / (2.f * r + straight);
            AddRing(*m, c * r, y, Vector3(c), s, segments, v);
            ++ringCount;
        }
    }
    StitchRings(*m, 0, ringCount, segments);
    return m;
}

MeshPtr MakeCylinder(float r, float height, int segments) {
    auto m = std::make_shared<Mesh>();
    AddRing(*m, r, -height * 0.5f, Vector3(1.f), 0.f, segments, 0.f);
    AddRing(*m, r, height * 0.5f, Vector3(1.f), 0.f, segments, 1.f);
    StitchRings(*m, 0, 2, segments);
    AddCap(*m, r, height * 0.5f, true, segments);
    AddCap(*m, r, -height * 0.5f, false, segments);
    return m;
}

MeshPtr MakePlane() {
    auto m = std::make_shared<Mesh>();
    // A 10 by 10 square in steps of 1, with the uvs running across it once.
    AddFace(*m, Vector3(0.f), Vector3(0, 1, 0), Vector3(1, 0, 0), 5.f, 5.f, 10);
    return m;
}

MeshPtr MakeQuad() {
    auto m = std::make_shared<Mesh>();
    AddFace(*m, Vector3(0.f), Vector3(0, 0, -1), Vector3(1, 0, 0), 0.5f, 0.5f);
    // v runs down in AddFace for this facing; make (0, 0) the bottom-left corner.
    for (auto& uv : m->uvs) uv.y = 1.f - uv.y;
    return m;
}

MeshPtr MakeSkinnedColumn() {
    constexpr int kBones = 4, kRings = 17, kSegments = 12;
    constexpr float kRadius = 0.25f, kHeight = 2.f, kSpacing = 0.5f;
    auto m = std::make_shared<Mesh>();
    for (int r = 0; r < kRings; ++r) {
        const float y = kHeight * static_cast<float>(r) / (kRings - 1);
        AddRing(*m, kRadius, y, Vector3(1.f), 0.f, kSegments, y / kHeight);
    }
    StitchRings(*m, 0, kRings, kSegments);
    AddCap(*m, kRadius, kHeight, true, kSegments);
    AddCap(*m, kRadius, 0.f, false, kSegments);
    for (const Vector3& p : m->positions) {
        // Blends the two bones around the vertex: y = 0.625 gives t = 1.25, so bone 1 weighs 0.75
        // and bone 2 weighs 0.25. Above the last bone t stays at 3 and the vertex follows bone 3
        // alone; `next` is clamped so that it still names an existing bone.
        const float t = glm::clamp(p.y / kSpacing, 0.f, static_cast<float>(kBones - 1));
        const int i = std::min(static_cast<int>(t), kBones - 1);
        const float f = t - static_cast<float>(i);
        const int next = std::min(i + 1, kBones - 1);
        m->boneIndices.emplace_back(i, next, 0, 0);
        m->boneWeights.emplace_back(1.f - f, f, 0.f, 0.f);
    }
    for (int b = 0; b < kBones; ++b) {
        // The inverse of the bone's rest position takes a vertex from mesh space into bone space:
        // for bone 2 it shifts down by 1.
        m->bindPoses.push_back(glm::inverse(glm::translate(Matrix4(1.f), Vector3(0.f, kSpacing * b, 0.f))));
    }
    return m;
}

struct Library {
    // std::less<> lets Find search with a string_view without building a string first.
    std::map<std::string, MeshPtr, std::less<>> meshes;
};
Library& TheLibrary() {
    static Library library;
    return library;
}

MeshPtr MakeBuiltin(std::string_view name) {
    if (name == "Box") return MakeBox();
    if (name == "Sphere") return MakeRoundedColumn(0.5f, 0.f, 12, 16);
    if (name == "Capsule") return MakeRoundedColumn(0.5f, 1.f, 12, 16);
    if (name == "Cylinder") return MakeCylinder(0.5f, 2.f, 24);
    // Few-sided forms of the two, for props a level repeats by the dozen (gate arches): a
    // software rasterizer pays for every triangle, and toon light hides the facets.
    if (name == "Rod") return MakeRoundedColumn(0.5f, 1.f, 2, 8);
    if (name == "Ball") return MakeRoundedColumn(0.5f, 0.f, 4, 8);
    if (name == "Plane") return MakePlane();
    if (name == "Quad") return MakeQuad();
    if (name == "SkinnedColumn") return MakeSkinnedColumn();
    return MakePropShape(name);
}

}  // namespace

Mesh::Mesh() : _id(g_nextMeshId++) {}

// The copy gets its own id, so the two can be told apart even though the version is carried over.
// Members are listed by hand: a new one must be added here, or copies lose it.
Mesh::Mesh(const Mesh& o)
    : name(o.name),
      positions(o.positions),
      normals(o.normals),
      uvs(o.uvs),
      colors(o.colors),
      indices(o.indices),
      subMeshes(o.subMeshes),
      boneWeights(o.boneWeights),
      boneIndices(o.boneIndices),
      bindPoses(o.bindPoses),
      boneNames(o.boneNames),
      _id(g_nextMeshId++),
      _version(o._version),
      _bounds(o._bounds) {}

SubMesh Mesh::subMesh(size_t index) const {
    // A mesh without sub-meshes counts as one that spans all indices, whatever `index` is.
    if (subMeshes.empty()) return {0, static_cast<uint32_t>(indices.size())};
    return index < subMeshes.size() ? subMeshes[index] : SubMesh{};
}

// Adds each triangle's cross product to its three corners, then normalizes the sums. Every index
// must be below positions.size(); Create filters them for that reason.
void Mesh::RecalculateNormals() {
    normals.assign(positions.size(), Vector3(0.f));
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vector3& a = positions[indices[i]];
        const Vector3& b = positions[indices[i + 1]];
        const Vector3& c = positions[indices[i + 2]];
        const Vector3 n = glm::cross(b - a, c - a);  // area weighted
        for (int k = 0; k < 3; ++k) normals[indices[i + k]] += n;
    }
    for (auto& n : normals) {
        const float len = glm::length(n);
        // A vertex used by no triangle, or only by ones without area, gets an upward normal
        // instead of a division by zero.
        n = len > 1e-12f ? n / len : Vector3(0.f, 1.f, 0.f);
    }
}

void Mesh::MarkChanged() {
    // Only a differing count triggers this. After moving existing points, call RecalculateNormals
    // first if the shading should follow.
    if (normals.size() != positions.size()) RecalculateNormals();
    if (positions.empty()) {
        _bounds = {};
    } else {
        Vector3 lo(positions[0]), hi(positions[0]);
        for (const auto& p : positions) {
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
        _bounds.center = (lo + hi) * 0.5f;
        _bounds.extents = (hi - lo) * 0.5f;
    }
    ++_version;
}

// An optional array of the wrong length is logged and dropped whole, not padded; MarkChanged then
// computes normals in place of lost ones.
MeshPtr Mesh::Create(std::string name, std::vector<Vector3> positions, std::vector<uint32_t> indices,
                     std::vector<Vector3> normals, std::vector<Vector2> uvs, std::vector<Color> colors) {
    auto m = std::make_shared<Mesh>();
    m->name = std::move(name);
    const size_t n = positions.size();
    if (!normals.empty() && normals.size() != n) {
        spdlog::error("mesh '{}': normals: expected {} entries (one per position), got {}", m->name, n, normals.size());
        normals.clear();
    }
    if (!uvs.empty() && uvs.size() != n) {
        spdlog::error("mesh '{}': uvs: expected {} entries (one per position), got {}", m->name, n, uvs.size());
        uvs.clear();
    }
    if (!colors.empty() && colors.size() != n) {
        spdlog::error("mesh '{}': colors: expected {} entries (one per position), got {}", m->name, n, colors.size());
        colors.clear();
    }
    if (indices.size() % 3 != 0) {
        spdlog::error("mesh '{}': indices: expected a multiple of 3, got {}; the rest is dropped", m->name,
                      indices.size());
        indices.resize(indices.size() - indices.size() % 3);
    }
    // Compacts in place: `out` never runs ahead of i, so only entries already read are
    // overwritten. With n = 4, {0,1,2, 0,2,9, 0,2,3} becomes {0,1,2, 0,2,3}.
    size_t out = 0;
    bool dropped = false;
    for (size_t i = 0; i < indices.size(); i += 3) {
        if (indices[i] >= n || indices[i + 1] >= n || indices[i + 2] >= n) {
            dropped = true;
            continue;
        }
        for (int k = 0; k < 3; ++k) indices[out++] = indices[i + k];
    }
    if (dropped) {
        spdlog::error("mesh '{}': indices: expected vertex numbers below {}; triangles naming others are dropped",
                      m->name, n);
    }
    indices.resize(out);
    m->positions = std::move(positions);
    m->indices = std::move(indices);
    m->normals = std::move(normals);
    m->uvs = std::move(uvs);
    m->colors = std::move(colors);
    m->MarkChanged();
    return m;
}

MeshPtr Mesh::Find(std::string_view name) {
    auto& meshes = TheLibrary().meshes;
    // The library comes first, so a mesh registered under a built-in name takes the place of that
    // shape.
    if (auto it = meshes.find(name); it != meshes.end()) return it->second;
    if (name.find(".glb#") != std::string_view::npos) return GltfModel::FindMeshByName(name);
    MeshPtr built = MakeBuiltin(name);
    if (!built) {
        spdlog::error(
            "mesh: no mesh named '{}' (built-in: Box, Sphere, Capsule, Rod, Ball, Cylinder, Plane, Quad, "
            "SkinnedColumn, Disc, Star, Torus, Arrow, Ramp; or one registered by code)",
            name);
        return nullptr;
    }
    built->name = std::string(name);
    built->MarkChanged();
    // Stored once finished, so later calls share this object and an edit to it shows for every
    // user. Failures are not stored, and an unknown name is logged on each call.
    meshes.emplace(std::string(name), built);
    return built;
}

bool Mesh::Exists(std::string_view name) {
    auto& meshes = TheLibrary().meshes;
    if (meshes.find(name) != meshes.end()) return true;
    if (name.find(".glb#") != std::string_view::npos) {
        // Only the yes or no matters here, so the messages are discarded.
        std::vector<std::string> errors;
        return GltfModel::CheckPart(name, "mesh", errors);
    }
    for (const auto& n : BuiltinNames()) {
        if (n == name) return true;
    }
    return false;
}

void Mesh::Register(const std::string& name, MeshPtr mesh) {
    // Filled in only when empty, so a mesh registered under several names keeps its first.
    if (mesh && mesh->name.empty()) mesh->name = name;
    TheLibrary().meshes[name] = std::move(mesh);
}

// Must cover the names MakeBuiltin accepts, because Exists goes by this list and would otherwise
// deny a shape that Find can build.
std::vector<std::string> Mesh::BuiltinNames() {
    std::vector<std::string> names = {"Box",      "Sphere", "Capsule", "Rod",          "Ball",
                                      "Cylinder", "Plane",  "Quad",    "SkinnedColumn"};
    for (std::string& shape : PropShapeNames()) names.push_back(std::move(shape));
    return names;
}

}  // namespace engine
