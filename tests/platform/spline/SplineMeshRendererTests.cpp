// A road strip beside a mesh renderer is what the renderer draws.
#include <gtest/gtest.h>

#include "platform/object/World.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"
#include "platform/spline/Spline.h"
#include "platform/spline/SplineMesh.h"

using namespace engine;

// Builds a strip from a three-point spline and checks that Rebuild passes it to the MeshRenderer
// on the same object, first by index count, then by mesh identity after a point has moved.
TEST(SplineMeshRendererTest, RebuildHandsTheStripToTheMeshRendererBesideIt) {
    World world;
    GameObject* road = world.CreateGameObject("Road");
    auto* spline = road->AddComponent<Spline>();
    spline->SetPoints({SplinePoint{{0, 0, 0}}, SplinePoint{{0, 0, 10}}, SplinePoint{{0, 0, 20}}}, SplineSpace::World);
    auto* renderer = road->AddComponent<MeshRenderer>();
    auto* strip = road->AddComponent<SplineMesh>();
    strip->Rebuild();
    ASSERT_NE(renderer->mesh(), nullptr);
    EXPECT_EQ(renderer->mesh()->indices.size(), strip->mesh().indices.size());
    // Compared by pointer later, so changing the old mesh in place would fail the test even with
    // correct geometry.
    const auto before = renderer->mesh();
    spline->SetPointPosition(2, {5, 0, 20}, SplineSpace::World);
    strip->Rebuild();
    EXPECT_NE(renderer->mesh(), before) << "a rebuilt strip replaces the drawn mesh";
}
