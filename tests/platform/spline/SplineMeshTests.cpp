// SplineMesh and SplineObjectPlacer: generated road strip (counts, width, uvs, winding, versions)
// and children placed evenly along the spline only while the placer is switched on.
#include <gtest/gtest.h>

#include "SplineTestUtil.h"
#include "platform/spline/SplineMesh.h"
#include "platform/spline/SplineObjectPlacer.h"

using namespace engine;
using namespace spline_test;

namespace {

// Checks the geometry and rebuild rules of SplineMesh, and how SplineObjectPlacer spreads children
// along the same path. The fixture's spline has two straight 10 m segments at sample rate 4, with
// size 2 on the middle point, so expected vertices can be worked out by hand. Mesh tests change
// the spline or a mesh field and then follow dirty() and version() over frames or an explicit
// Rebuild.
class SplineMeshTest : public SplineWorldTest {
protected:
    void SetUp() override {
        SplineWorldTest::SetUp();
        spline->SetSampleRate(4);
        SplinePoint a = Corner(0, 0, 0);
        SplinePoint b = Corner(0, 0, 10);
        b.size = 2.f;
        spline->SetPoints({a, b, Corner(0, 0, 20)}, SplineSpace::Local);
    }
};

TEST_F(SplineMeshTest, BuildsTwoVerticesPerSampleWithWidthUvsAndUpwardFaces) {
    auto* mesh = road->AddComponent<SplineMesh>();
    mesh->width = 4.f;
    mesh->uvScale = Vector2(2.f, 0.5f);
    mesh->Rebuild();
    const MeshData& m = mesh->mesh();
    const size_t samples = spline->samples().size();
    ASSERT_EQ(samples, 9u);  // 2 segments x 4 + 1
    EXPECT_EQ(m.vertexCount(), 2 * samples);
    EXPECT_EQ(m.normals.size(), 2 * samples);
    EXPECT_EQ(m.uvs.size(), 2 * samples);
    // Each gap between samples is a quad of two triangles: 8 gaps give 48 indices.
    EXPECT_EQ(m.indices.size(), 6 * (samples - 1));

    ExpectNear(m.positions[0], Vector3(-2, 0, 0), 1e-4f, "left edge at the start");
    ExpectNear(m.positions[1], Vector3(2, 0, 0), 1e-4f, "right edge at the start");
    // Vertices come in left and right pairs, so index 8 is the left edge of sample 4, the middle
    // point. Half of width 4, times size 2, is 4.
    ExpectNear(m.positions[8], Vector3(-4, 0, 10), 1e-4f, "point size 2 doubles the width");
    // The last vertex is a right edge, where u reaches the full uvScale.x; v grows with distance
    // instead.
    EXPECT_NEAR(m.uvs.back().x, 2.f, 1e-5f);
    EXPECT_NEAR(m.uvs.back().y, 10.f, 1e-4f) << "20 m at 0.5 per metre";
    for (size_t i = 0; i < m.indices.size(); i += 3) {
        const Vector3& a = m.positions[m.indices[i]];
        // The cross product's direction depends on the index order, so a flipped triangle gives a
        // negative y.
        const Vector3 n = glm::cross(m.positions[m.indices[i + 1]] - a, m.positions[m.indices[i + 2]] - a);
        EXPECT_GT(n.y, 0.f) << "triangle " << i / 3 << " faces up";
    }
    for (const Vector3& n : m.normals) ExpectNear(n, Vec3::Up, 1e-5f, "normal");
}

TEST_F(SplineMeshTest, ChangesMarkItDirtyAndARebuildBumpsTheVersion) {
    auto* mesh = road->AddComponent<SplineMesh>();
    EXPECT_TRUE(mesh->dirty()) << "never built";
    Frame();  // Start builds it
    const uint64_t v1 = mesh->version();
    EXPECT_GT(v1, 0u);
    EXPECT_FALSE(mesh->dirty());
    Frames(3);
    EXPECT_EQ(mesh->version(), v1) << "nothing changed, nothing rebuilt";

    spline->SetPointPosition(2, Vector3(5, 0, 20), SplineSpace::Local);
    // Read before any frame runs, so the spline edit alone must make the mesh dirty.
    EXPECT_TRUE(mesh->dirty());
    Frame();
    EXPECT_GT(mesh->version(), v1) << "rebuilt after the spline changed";
    EXPECT_FALSE(mesh->dirty());

    const uint64_t v2 = mesh->version();
    // With autoRebuild off, a frame leaves the mesh dirty and its version unchanged until Rebuild
    // is called, which adds exactly one.
    mesh->autoRebuild = false;
    mesh->uvScale = Vector2(1.f, 3.f);
    Frame();
    EXPECT_TRUE(mesh->dirty());
    EXPECT_EQ(mesh->version(), v2);
    mesh->Rebuild();
    EXPECT_EQ(mesh->version(), v2 + 1);
    EXPECT_FALSE(mesh->dirty());
}

TEST_F(SplineMeshTest, PlacerSpreadsChildrenEvenlyOnlyWhileSwitchedOn) {
    GameObject* holder = world.CreateGameObject("Objects");
    auto* placer = holder->AddComponent<SplineObjectPlacer>();
    placer->spline = spline;
    placer->offset = Vector2(1.f, 0.f);
    std::vector<GameObject*> children;
    for (int i = 0; i < 4; ++i) {
        children.push_back(world.CreateGameObject("Item", &holder->transform()));
        children.back()->transform().SetPosition(Vector3(100, 0, 0));
    }
    // Disabled before the first frame, so not even the start pass may move the children.
    placer->SetEnabled(false);
    Frames(2);
    ExpectNear(children[0]->transform().position(), Vector3(100, 0, 0), 0.f, "switched off: left in place");

    placer->SetEnabled(true);
    Frame();
    for (int i = 0; i < 4; ++i) {
        // Each child sits in the middle of its 5 m share of the 20 m: z = 2.5, 7.5, 12.5 and 17.5.
        // The expected x is 1 for all four, so the middle point's size does not scale the offset.
        const float z = 20.f * (static_cast<float>(i) + 0.5f) / 4.f;
        ExpectNear(children[static_cast<size_t>(i)]->transform().position(), Vector3(1, 0, z), 1e-3f, "placed");
    }
    // All three points rise by 3, which keeps the path level, so the child's height does not
    // depend on where along it the child sits.
    spline->SetPointPosition(0, Vector3(0, 3, 0), SplineSpace::Local);
    spline->SetPointPosition(1, Vector3(0, 3, 10), SplineSpace::Local);
    spline->SetPointPosition(2, Vector3(0, 3, 20), SplineSpace::Local);
    Frame();
    EXPECT_NEAR(children[2]->transform().position().y, 3.f, 1e-3f) << "follows the spline";
}

}  // namespace
