// The props' shapes made by code: each is found by name, is a closed surface whose triangles
// face outward (the way back-face culling and the toon light read them), has the size its
// description gives, and stays within the triangle budget of a prop drawn by the dozen.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <tuple>

#include <glm/geometric.hpp>

#include "platform/render/Mesh.h"
#include "platform/render/PropShapes.h"

using namespace engine;

namespace {

// Every directed edge once and its reverse once: closed, and wound the same way throughout.
// Corners are compared by position, since flat parts have vertices of their own.
bool PropShapeClosedAndConsistent(const Mesh& m, std::string& problem) {
    using Key = std::tuple<long, long, long>;
    auto key = [&](uint32_t i) {
        const Vector3& p = m.positions[i];
        return Key{std::lround(p.x * 1e4f), std::lround(p.y * 1e4f), std::lround(p.z * 1e4f)};
    };
    std::map<std::pair<Key, Key>, int> edges;
    for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
        for (int k = 0; k < 3; ++k) ++edges[{key(m.indices[t + k]), key(m.indices[t + (k + 1) % 3])}];
    }
    for (const auto& [edge, count] : edges) {
        const auto reverse = edges.find({edge.second, edge.first});
        if (count != 1 || reverse == edges.end() || reverse->second != 1) {
            problem = "an edge used " + std::to_string(count) + " times, its reverse " +
                      std::to_string(reverse == edges.end() ? 0 : reverse->second) + " times";
            return false;
        }
    }
    return true;
}

TEST(PropShapes, EachIsAClosedOutwardFacingShapeOfItsDescribedSize) {
    struct Case {
        const char* name;
        Vector3 min, max;
    };
    const float starSide = 0.5f * std::sin(glm::radians(72.f));
    const float starFoot = -0.5f * std::cos(glm::radians(36.f));
    const Case cases[] = {
        {"Disc", {-0.5f, -0.075f, -0.5f}, {0.5f, 0.075f, 0.5f}},
        {"Star", {-starSide, starFoot, -0.14f}, {starSide, 0.5f, 0.14f}},
        {"Torus", {-0.58f, -0.08f, -0.58f}, {0.58f, 0.08f, 0.58f}},
        {"Arrow", {-0.5f, -0.5f, -0.1f}, {0.5f, 0.5f, 0.1f}},
        {"Ramp", {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
    };
    ASSERT_EQ(PropShapeNames().size(), std::size(cases));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(Mesh::Exists(c.name));
        MeshPtr m = Mesh::Find(c.name);
        ASSERT_NE(m, nullptr);
        ASSERT_EQ(m->normals.size(), m->positions.size());
        EXPECT_GT(m->triangleCount(), 0u);
        EXPECT_LE(m->triangleCount(), 400u) << "a prop is drawn by the dozen";

        std::string problem;
        EXPECT_TRUE(PropShapeClosedAndConsistent(*m, problem)) << problem;
        // Outward: the enclosed volume comes out positive, and each corner's normal (what the
        // light reads) lies on the side the winding makes the front (what culling reads).
        double volume = 0.0;
        int against = 0;
        for (size_t t = 0; t + 2 < m->indices.size(); t += 3) {
            const Vector3 &a = m->positions[m->indices[t]], &b = m->positions[m->indices[t + 1]],
                          &c3 = m->positions[m->indices[t + 2]];
            volume += glm::dot(a, glm::cross(b, c3)) / 6.0;
            const Vector3 front = glm::cross(b - a, c3 - a);
            for (int k = 0; k < 3; ++k) {
                if (glm::dot(front, m->normals[m->indices[t + k]]) <= 0.f) ++against;
            }
        }
        EXPECT_GT(volume, 0.0) << "wound inside out";
        EXPECT_EQ(against, 0) << "corners whose normal faces away from their triangle's front";

        const Bounds& bounds = m->bounds();
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(bounds.min()[axis], c.min[axis], 1e-3f) << "axis " << axis;
            EXPECT_NEAR(bounds.max()[axis], c.max[axis], 1e-3f) << "axis " << axis;
        }
    }
    EXPECT_EQ(MakePropShape("Cube"), nullptr);
}

TEST(PropShapes, TheDiscsFacesAndItsRimAreTwoSlotsCoveringTheWholeShape) {
    MeshPtr disc = Mesh::Find("Disc");
    ASSERT_NE(disc, nullptr);
    ASSERT_EQ(disc->subMeshCount(), 2u);
    const SubMesh faces = disc->subMesh(0), rim = disc->subMesh(1);
    EXPECT_EQ(faces.firstIndex, 0u);
    EXPECT_EQ(rim.firstIndex, faces.indexCount);
    EXPECT_EQ(faces.indexCount + rim.indexCount, disc->indices.size());
    // The faces are the recessed middle, the rim stands above them on both sides.
    for (uint32_t i = faces.firstIndex; i < faces.firstIndex + faces.indexCount; ++i) {
        const Vector3& p = disc->positions[disc->indices[i]];
        ASSERT_LE(std::hypot(p.x, p.z), 0.36f + 1e-4f);
        ASSERT_NEAR(std::abs(p.y), 0.05f, 1e-4f);
    }
    float rimTop = 0.f;
    for (uint32_t i = rim.firstIndex; i < rim.firstIndex + rim.indexCount; ++i) {
        rimTop = std::max(rimTop, disc->positions[disc->indices[i]].y);
    }
    EXPECT_GT(rimTop, 0.05f);
}

}  // namespace
