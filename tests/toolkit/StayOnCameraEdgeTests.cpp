// StayOnCameraEdge: an object made with the component lands on its point of the screen's edge,
// keeping its depth.
#include <gtest/gtest.h>

#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/object/World.h"
#include "platform/render/Camera.h"
#include "toolkit/components/StayOnCameraEdge.h"

namespace game {
namespace {

TEST(StayOnCameraEdgeTest, AnObjectLandsOnItsEdgePointAndKeepsItsDepth) {
    engine::World world;
    auto* camera = world.CreateGameObject("Camera")->AddComponent<engine::Camera>();
    struct Case {
        engine::Vector2 edge;
    };
    for (const Case c : {Case{{1.f, 0.5f}}, Case{{0.f, 1.f}}, Case{{0.5f, 0.f}}}) {
        engine::GameObject* go = world.CreateGameObject("Billboard");
        go->transform().SetPosition({3.f, -2.f, 8.f});
        go->transform().SetLocalPosition({3.f, -2.f, 8.f});
        go->SetActive(false);
        auto* edge = go->AddComponent<StayOnCameraEdge>();
        edge->screenEdgePosition = c.edge;
        go->SetActive(true);  // made: Awake places it
        const engine::Vector3 viewport = camera->WorldToViewportPoint(go->transform().position());
        EXPECT_NEAR(viewport.x, c.edge.x, 1e-3f);
        EXPECT_NEAR(viewport.y, c.edge.y, 1e-3f);
        EXPECT_FLOAT_EQ(go->transform().position().z, 8.f);
    }
}

}  // namespace
}  // namespace game
