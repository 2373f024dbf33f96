#include "platform/render/PropShapes.h"

#include <cmath>

#include <glm/geometric.hpp>

namespace engine {

namespace {

constexpr float kPropPi = 3.14159265358979f;

// A surface of revolution around Y from a profile of (radius, y) points, listed so that the
// surface's front is on the right of the way the profile runs (up the outside, inward over the
// top). Every profile step gets its own two rings, so each step is lit as one flat band; a step
// ending on the axis becomes a fan. `subMeshOf` names each step's sub-mesh (0 or 1).
void PropLathe(Mesh& m, const std::vector<Vector2>& profile, int segments, const std::vector<int>& subMeshOf) {
    std::vector<uint32_t> indices[2];
    for (size_t i = 0; i + 1 < profile.size(); ++i) {
        const Vector2 a = profile[i], b = profile[i + 1];
        const Vector2 d = glm::normalize(b - a);
        const Vector2 n(d.y, -d.x);  // (radial, y), to the right of the way the profile runs
        const uint32_t base = static_cast<uint32_t>(m.positions.size());
        for (const Vector2& p : {a, b}) {
            for (int s = 0; s <= segments; ++s) {
                const float angle = 2.f * kPropPi * static_cast<float>(s) / segments;
                const Vector3 dir(std::sin(angle), 0.f, std::cos(angle));
                m.positions.emplace_back(dir.x * p.x, p.y, dir.z * p.x);
                m.normals.push_back(glm::normalize(Vector3(dir.x * n.x, n.y, dir.z * n.x)));
                m.uvs.emplace_back(static_cast<float>(s) / segments, p.y + 0.5f);
            }
        }
        std::vector<uint32_t>& out = indices[subMeshOf[i]];
        const uint32_t row = static_cast<uint32_t>(segments + 1);
        for (uint32_t s = 0; s < static_cast<uint32_t>(segments); ++s) {
            const uint32_t p0 = base + s, p1 = p0 + 1, p2 = p0 + row + 1, p3 = p0 + row;
            if (a.x > 0.f) out.insert(out.end(), {p0, p1, p2});
            if (b.x > 0.f) out.insert(out.end(), {p0, p2, p3});
        }
    }
    m.indices = indices[0];
    m.indices.insert(m.indices.end(), indices[1].begin(), indices[1].end());
    m.subMeshes = {{0, static_cast<uint32_t>(indices[0].size())},
                   {static_cast<uint32_t>(indices[0].size()), static_cast<uint32_t>(indices[1].size())}};
}

// One flat triangle with its own vertices, turned so that its front faces `outward`.
void PropFacet(Mesh& m, Vector3 a, Vector3 b, Vector3 c, Vector3 outward) {
    Vector3 n = glm::cross(b - a, c - a);
    if (glm::dot(n, outward) < 0.f) {
        std::swap(b, c);
        n = -n;
    }
    n = glm::normalize(n);
    const uint32_t base = static_cast<uint32_t>(m.positions.size());
    for (const Vector3& p : {a, b, c}) {
        m.positions.push_back(p);
        m.normals.push_back(n);
        m.uvs.emplace_back(p.x + 0.5f, p.y + 0.5f);
    }
    m.indices.insert(m.indices.end(), {base, base + 1, base + 2});
}

// The sides of a prism standing on an outline in XY (listed counter-clockwise seen from -Z),
// from z = -depth / 2 to +depth / 2.
void PropPrismSides(Mesh& m, const std::vector<Vector2>& outline, float depth) {
    const float h = depth * 0.5f;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vector2 p = outline[i], q = outline[(i + 1) % outline.size()];
        const Vector3 out(q.y - p.y, p.x - q.x, 0.f);
        PropFacet(m, {p, -h}, {q, -h}, {q, h}, out);
        PropFacet(m, {p, -h}, {q, h}, {p, h}, out);
    }
}

MeshPtr MakePropDisc() {
    // A coin: 0.5 radius, the rim 0.075 above and below the middle, the face 0.05.
    const std::vector<Vector2> profile = {{0.f, -0.05f},  {0.36f, -0.05f}, {0.39f, -0.075f}, {0.465f, -0.075f},
                                          {0.5f, -0.04f}, {0.5f, 0.04f},   {0.465f, 0.075f}, {0.39f, 0.075f},
                                          {0.36f, 0.05f}, {0.f, 0.05f}};
    // The first and the last step are the faces.
    const std::vector<int> subMeshOf = {0, 1, 1, 1, 1, 1, 1, 1, 0};
    auto m = std::make_shared<Mesh>();
    PropLathe(*m, profile, 16, subMeshOf);
    return m;
}

MeshPtr MakePropStar() {
    constexpr int kPoints = 5;
    constexpr float kOuter = 0.5f, kInner = 0.21f, kEdge = 0.05f, kMiddle = 0.14f;
    std::vector<Vector2> outline;
    for (int i = 0; i < kPoints * 2; ++i) {
        const float angle = kPropPi * static_cast<float>(i) / kPoints;  // the first point straight up
        const float r = i % 2 == 0 ? kOuter : kInner;
        outline.emplace_back(-std::sin(angle) * r, std::cos(angle) * r);
    }
    auto m = std::make_shared<Mesh>();
    for (float side : {-1.f, 1.f}) {
        const Vector3 middle(0.f, 0.f, side * kMiddle);
        for (size_t i = 0; i < outline.size(); ++i) {
            const Vector2 p = outline[i], q = outline[(i + 1) % outline.size()];
            PropFacet(*m, middle, {p, side * kEdge}, {q, side * kEdge}, {0.f, 0.f, side});
        }
    }
    PropPrismSides(*m, outline, 2.f * kEdge);
    return m;
}

MeshPtr MakePropTorus() {
    constexpr int kAround = 24, kTube = 8;
    constexpr float kMajor = 0.5f, kMinor = 0.08f;
    auto m = std::make_shared<Mesh>();
    for (int i = 0; i <= kAround; ++i) {
        const float a = 2.f * kPropPi * static_cast<float>(i) / kAround;
        const Vector3 dir(std::sin(a), 0.f, std::cos(a));
        for (int j = 0; j <= kTube; ++j) {
            const float b = 2.f * kPropPi * static_cast<float>(j) / kTube;
            const Vector3 n = dir * std::cos(b) + Vector3(0.f, std::sin(b), 0.f);
            m->positions.push_back(dir * kMajor + n * kMinor);
            m->normals.push_back(n);
            m->uvs.emplace_back(static_cast<float>(i) / kAround, static_cast<float>(j) / kTube);
        }
    }
    const uint32_t row = kTube + 1;
    for (uint32_t i = 0; i < kAround; ++i) {
        for (uint32_t j = 0; j < kTube; ++j) {
            const uint32_t p0 = i * row + j, p1 = p0 + 1, p2 = p0 + row + 1, p3 = p0 + row;
            // Front outward: round the ring with the tube's angle rising.
            m->indices.insert(m->indices.end(), {p0, p2, p1, p0, p3, p2});
        }
    }
    return m;
}

MeshPtr MakePropArrow() {
    constexpr float kDepth = 0.2f, kNeck = 0.05f, kShaft = 0.22f;
    // Counter-clockwise seen from -Z (x grows to the right there).
    const std::vector<Vector2> outline = {{0.f, 0.5f},     {-0.5f, kNeck},  {-kShaft, kNeck}, {-kShaft, -0.5f},
                                          {kShaft, -0.5f}, {kShaft, kNeck}, {0.5f, kNeck}};
    auto m = std::make_shared<Mesh>();
    for (float side : {-1.f, 1.f}) {
        const float z = side * kDepth * 0.5f;
        const Vector3 out(0.f, 0.f, side);
        // The head in three, meeting the shaft's corners, so no edge runs past a corner.
        PropFacet(*m, {0.f, 0.5f, z}, {-0.5f, kNeck, z}, {-kShaft, kNeck, z}, out);
        PropFacet(*m, {0.f, 0.5f, z}, {-kShaft, kNeck, z}, {kShaft, kNeck, z}, out);
        PropFacet(*m, {0.f, 0.5f, z}, {kShaft, kNeck, z}, {0.5f, kNeck, z}, out);
        PropFacet(*m, {-kShaft, kNeck, z}, {-kShaft, -0.5f, z}, {kShaft, -0.5f, z}, out);
        PropFacet(*m, {-kShaft, kNeck, z}, {kShaft, -0.5f, z}, {kShaft, kNeck, z}, out);
    }
    PropPrismSides(*m, outline, kDepth);
    return m;
}

MeshPtr MakePropRamp() {
    constexpr int kSteps = 8;
    auto m = std::make_shared<Mesh>();
    // The curve of the top, rising from the -Z end (height 0) to the +Z end (height 1).
    auto height = [](float t) { return t * t; };
    std::vector<Vector2> curve;  // (z, y)
    for (int i = 0; i <= kSteps; ++i) {
        const float t = static_cast<float>(i) / kSteps;
        curve.emplace_back(t - 0.5f, height(t) - 0.5f);
    }
    // The top, smooth: each row's normal from the curve's slope.
    for (int i = 0; i <= kSteps; ++i) {
        const float t = static_cast<float>(i) / kSteps;
        const Vector3 n = glm::normalize(Vector3(0.f, 1.f, -2.f * t));
        for (float x : {-0.5f, 0.5f}) {
            m->positions.emplace_back(x, curve[i].y, curve[i].x);
            m->normals.push_back(n);
            m->uvs.emplace_back(x + 0.5f, t);
        }
    }
    for (uint32_t i = 0; i < kSteps; ++i) {
        const uint32_t l0 = i * 2, r0 = l0 + 1, l1 = l0 + 2, r1 = l0 + 3;
        m->indices.insert(m->indices.end(), {l0, l1, r1, l0, r1, r0});
    }
    // The two sides, the back and the bottom, flat.
    for (float x : {-0.5f, 0.5f}) {
        const Vector3 out(x, 0.f, 0.f);
        for (int i = 0; i < kSteps; ++i) {
            PropFacet(*m, {x, -0.5f, curve[i + 1].x}, {x, curve[i].y, curve[i].x}, {x, curve[i + 1].y, curve[i + 1].x},
                      out);
            if (i > 0)
                PropFacet(*m, {x, -0.5f, curve[i].x}, {x, curve[i].y, curve[i].x}, {x, -0.5f, curve[i + 1].x}, out);
        }
    }
    const Vector3 back(0.f, 0.f, 1.f), down(0.f, -1.f, 0.f);
    PropFacet(*m, {-0.5f, -0.5f, 0.5f}, {0.5f, -0.5f, 0.5f}, {0.5f, 0.5f, 0.5f}, back);
    PropFacet(*m, {-0.5f, -0.5f, 0.5f}, {0.5f, 0.5f, 0.5f}, {-0.5f, 0.5f, 0.5f}, back);
    // The bottom in the same steps as the sides, so every edge is shared by two triangles.
    for (int i = 0; i < kSteps; ++i) {
        const float z0 = curve[i].x, z1 = curve[i + 1].x;
        PropFacet(*m, {-0.5f, -0.5f, z0}, {0.5f, -0.5f, z0}, {0.5f, -0.5f, z1}, down);
        PropFacet(*m, {-0.5f, -0.5f, z0}, {0.5f, -0.5f, z1}, {-0.5f, -0.5f, z1}, down);
    }
    return m;
}

}  // namespace

MeshPtr MakePropShape(std::string_view name) {
    if (name == "Disc") return MakePropDisc();
    if (name == "Star") return MakePropStar();
    if (name == "Torus") return MakePropTorus();
    if (name == "Arrow") return MakePropArrow();
    if (name == "Ramp") return MakePropRamp();
    return nullptr;
}

std::vector<std::string> PropShapeNames() { return {"Disc", "Star", "Torus", "Arrow", "Ramp"}; }

}  // namespace engine
