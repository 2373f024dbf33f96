// Painting through a mesh: the ray test itself, a ray through a quad's uvs landing on the texel it
// should, the brush's world radius turned into texels, a fast drag leaving a continuous band, and
// a drag across a uv seam not drawing a line through the texture.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "PaintFixture.h"
#include "platform/paint/MeshPainter.h"
#include "platform/paint/MeshRaycast.h"
#include "platform/paint/PaintSurface.h"
#include "platform/render/Mesh.h"

using namespace engine;
using namespace engine::test;

namespace {

// A ray from in front of the built-in quad (1 x 1 in XY, facing -Z, uv (0, 0) bottom-left)
// straight at the world point (x, y) of its plane.
Ray RayAt(float x, float y, const Matrix4& model = Matrix4(1.f)) {
    const Vector3 onPlane = Vector3(model * Vector4(x, y, 0.f, 1.f));
    return Ray{onPlane - Vector3(0.f, 0.f, 5.f), Vector3(0.f, 0.f, 1.f)};
}

TEST(MeshRaycastTest, TriangleHitsReportDistanceAndWeights) {
    const Vector3 a(0, 0, 0), b(1, 0, 0), c(0, 1, 0);
    float d = 0.f, u = 0.f, v = 0.f;
    ASSERT_TRUE(MeshRaycast::Triangle({{0.25f, 0.5f, -2.f}, {0, 0, 1}}, a, b, c, d, u, v));
    EXPECT_FLOAT_EQ(d, 2.f);
    EXPECT_FLOAT_EQ(u, 0.25f);
    EXPECT_FLOAT_EQ(v, 0.5f);
    EXPECT_FALSE(MeshRaycast::Triangle({{0.75f, 0.5f, -2.f}, {0, 0, 1}}, a, b, c, d, u, v));    // outside
    EXPECT_FALSE(MeshRaycast::Triangle({{0.25f, 0.25f, -2.f}, {0, 0, -1}}, a, b, c, d, u, v));  // behind
    EXPECT_FALSE(MeshRaycast::Triangle({{0.25f, 0.25f, -2.f}, {1, 0, 0}}, a, b, c, d, u, v));   // parallel
}

TEST(MeshRaycastTest, NearestHitOfAMeshWithItsUvAndTexelDensity) {
    MeshPtr quad = Mesh::Find("Quad");
    ASSERT_TRUE(quad);
    const Matrix4 model = glm::scale(glm::translate(Matrix4(1.f), Vector3(3.f, 1.f, 2.f)), Vector3(2.f));
    MeshHit hit;
    ASSERT_TRUE(MeshRaycast::Cast(*quad, model, RayAt(0.25f, -0.25f, model), hit));
    EXPECT_NEAR(hit.uv.x, 0.75f, 1e-5f);
    EXPECT_NEAR(hit.uv.y, 0.25f, 1e-5f);
    EXPECT_NEAR(hit.point.x, 3.5f, 1e-5f);
    EXPECT_NEAR(hit.point.z, 2.f, 1e-5f);
    EXPECT_NEAR(hit.worldPerUv, 2.f, 1e-5f);                                      // the quad is 2 x 2 in the world
    EXPECT_FALSE(MeshRaycast::Cast(*quad, model, RayAt(0.7f, 0.f, model), hit));  // beside it
    // Scaled to nothing (a part shrunk away), it cannot be hit.
    const Matrix4 shrunk = glm::scale(Matrix4(1.f), Vector3(0.f));
    EXPECT_FALSE(MeshRaycast::Cast(*quad, shrunk, Ray{{0.f, 0.f, -5.f}, {0.f, 0.f, 1.f}}, hit));
}

// Each ray lands on the texel under it, wherever the quad stands: the texel (i, j) (rows from
// the top) has its centre at uv ((i + 0.5) / 8, 1 - (j + 0.5) / 8).
TEST(MeshPainterTest, ARayThroughAQuadPaintsTheTexelUnderIt) {
    struct Case {
        int i, j;
        Matrix4 model;
    };
    const Matrix4 moved = glm::rotate(glm::translate(Matrix4(1.f), Vector3(-2.f, 4.f, 1.f)), 0.3f, Vector3(0, 0, 1));
    const Case cases[] = {{0, 0, Matrix4(1.f)}, {7, 7, Matrix4(1.f)}, {2, 5, Matrix4(1.f)}, {6, 1, moved}};
    for (const Case& c : cases) {
        const TextureId tex = PlainTexture(8, 8, 255, 255, 255);
        PaintSurface surface(tex);
        MeshPainter painter(surface, Mesh::Find("Quad"));
        painter.SetModel(c.model);
        Brush brush;
        brush.color = kRed;
        brush.radius = 0.01f;  // under a texel: the stamp's smallest, one texel
        const float u = (c.i + 0.5f) / 8.f, v = 1.f - (c.j + 0.5f) / 8.f;
        EXPECT_TRUE(painter.PaintRay(RayAt(u - 0.5f, v - 0.5f, c.model), brush));
        EXPECT_TRUE(IsRed(tex, c.i, c.j)) << c.i << ", " << c.j;
        EXPECT_EQ(CountRed(tex), 1) << c.i << ", " << c.j;
        Textures::Release(tex);
    }
}

TEST(MeshPainterTest, TheWorldRadiusBecomesTexelsAtTheHit) {
    // A quad twice the size: one world unit spans 16 of 32 texels, so a radius of 0.125 is 2
    // texels and covers the 12 texels whose centres lie within 2 of a texel corner.
    const TextureId tex = PlainTexture(32, 32, 255, 255, 255);
    PaintSurface surface(tex);
    MeshPainter painter(surface, Mesh::Find("Quad"));
    const Matrix4 model = glm::scale(Matrix4(1.f), Vector3(2.f));
    painter.SetModel(model);
    Brush brush;
    brush.color = kRed;
    brush.radius = 0.125f;
    ASSERT_TRUE(painter.PaintRay(RayAt(0.f, 0.f, model), brush));
    EXPECT_EQ(CountRed(tex), 12);
    Textures::Release(tex);
}

TEST(MeshPainterTest, AFastDragBetweenTwoFarSamplesLeavesAContinuousBand) {
    const TextureId tex = PlainTexture(64, 64, 255, 255, 255);
    PaintSurface surface(tex);
    MeshPainter painter(surface, Mesh::Find("Quad"));
    Brush brush;
    brush.color = kRed;
    brush.radius = 1.5f / 64.f;
    // Two samples: the left edge, then the right edge of the quad, along row 31.5.
    ASSERT_TRUE(painter.PaintRay(RayAt(-0.49f, 0.f), brush));
    ASSERT_TRUE(painter.PaintRay(RayAt(0.49f, 0.f), brush));
    for (int x = 1; x <= 62; ++x) EXPECT_TRUE(IsRed(tex, x, 31)) << x;
    EXPECT_FALSE(IsRed(tex, 32, 20));
    // The pointer lifted and put down elsewhere starts a new stroke: no band between the two.
    painter.EndStroke();
    ASSERT_TRUE(painter.PaintRay(RayAt(-0.3f, 0.4f), brush));
    ASSERT_TRUE(painter.PaintRay(RayAt(0.3f, 0.4f), brush));
    EXPECT_FALSE(IsRed(tex, 20, 20));
    Textures::Release(tex);
}

TEST(MeshPainterTest, ADragOffTheMeshAndBackPaintsOnlyOnIt) {
    const TextureId tex = PlainTexture(32, 32, 255, 255, 255);
    PaintSurface surface(tex);
    MeshPainter painter(surface, Mesh::Find("Quad"));
    Brush brush;
    brush.color = kRed;
    brush.radius = 1.f / 32.f;
    EXPECT_TRUE(painter.PaintRay(RayAt(0.f, 0.f), brush));
    EXPECT_FALSE(painter.PaintRay(RayAt(3.f, 0.f), brush));  // off to the right
    EXPECT_FALSE(painter.LastHit().has_value());
    // The sweep from the centre to beyond the edge painted up to the edge.
    EXPECT_TRUE(IsRed(tex, 31, 16));
    Textures::Release(tex);
}

// Two quads side by side whose halves of the texture are swapped: the left quad shows u 0.5..1,
// the right one u 0..0.5. A drag across their shared edge jumps from u 1 to u 0 in the texture;
// the stroke restarts there instead of painting the whole row between.
TEST(MeshPainterTest, ADragAcrossAUvSeamDoesNotPaintThroughTheTexture) {
    std::vector<Vector3> positions = {{-1, -0.5f, 0}, {0, -0.5f, 0}, {0, 0.5f, 0}, {-1, 0.5f, 0},
                                      {0, -0.5f, 0},  {1, -0.5f, 0}, {1, 0.5f, 0}, {0, 0.5f, 0}};
    std::vector<Vector2> uvs = {{0.5f, 0}, {1, 0}, {1, 1}, {0.5f, 1}, {0, 0}, {0.5f, 0}, {0.5f, 1}, {0, 1}};
    MeshPtr strip = Mesh::Create("swapped halves", positions, {0, 2, 1, 0, 3, 2, 4, 6, 5, 4, 7, 6}, {}, uvs);
    const TextureId tex = PlainTexture(64, 16, 255, 255, 255);
    PaintSurface surface(tex);
    MeshPainter painter(surface, strip);
    Brush brush;
    brush.color = kRed;
    brush.radius = 0.02f;
    ASSERT_TRUE(painter.PaintRay(RayAt(-0.9f, 0.f), brush));
    ASSERT_TRUE(painter.PaintRay(RayAt(0.9f, 0.f), brush));
    // Painted: u 0.55..1 (the left quad) and u 0..0.45 (the right one); the middle stays clean.
    for (int x : {2, 10, 20, 26, 38, 45, 60}) EXPECT_TRUE(IsRed(tex, x, 8)) << x;
    for (int x : {31, 32}) EXPECT_FALSE(IsRed(tex, x, 8)) << x;
    Textures::Release(tex);
}

}  // namespace
