// The heroine's free walk in the house: the stick's reading sets her speed on the floor, she
// turns towards where she walks and stops (still facing that way) when the stick is let go, and a
// step off the open floors is not taken.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/object/World.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Time.h"
#include "runner/home/PlayerMovement.h"

namespace game::homebuild {
namespace {

class HomeMovementTest : public ::testing::Test {
protected:
    HomeMovementTest() {
        engine::Time::Reset();
        loop.AddSystem(&physics);
        heroine = world.CreateGameObject("Heroine");
        body = heroine->AddComponent<engine::Rigidbody>();
        body->isKinematic = false;
        movement = heroine->AddComponent<PlayerMovement>();
        movement->SetDirectionSource([this] { return stick; });
        world.RunStarts();
    }
    ~HomeMovementTest() override { engine::Time::Reset(); }

    // Frames of 0.02 s: one physics step each.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) loop.RunFrame(0.02);
    }
    float Yaw() const {
        const engine::Vector3 forward = heroine->transform().forward();
        return std::atan2(forward.x, forward.z) * 57.29578f;
    }

    engine::World world;
    engine::FrameLoop loop{world};
    engine::PhysicsSystem physics;
    engine::GameObject* heroine = nullptr;
    engine::Rigidbody* body = nullptr;
    PlayerMovement* movement = nullptr;
    engine::Vector2 stick{0.f};
};

TEST_F(HomeMovementTest, FullDeflectionAtTheDefaultSpeedWalksTwoUnitsASecond) {
    ASSERT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.02f);
    stick = {0.f, 1.f};
    Frames(50);
    EXPECT_NEAR(heroine->transform().position().z, 2.f, 0.05f);
    EXPECT_NEAR(heroine->transform().position().x, 0.f, 1e-4f);
    EXPECT_NEAR(body->velocity.z, 2.f, 1e-4f);
    EXPECT_TRUE(movement->Walking());
}

TEST_F(HomeMovementTest, ReleasingStopsHerAndKeepsHerFacingTheLastWay) {
    stick = {1.f, 0.f};  // to the right
    Frames(60);
    EXPECT_NEAR(Yaw(), 90.f, 1.f) << "turned towards +x";
    const engine::Vector3 stoppedAt = heroine->transform().position();
    stick = {0.f, 0.f};
    Frames(30);
    EXPECT_FALSE(movement->Walking());
    EXPECT_FLOAT_EQ(body->velocity.x, 0.f);
    EXPECT_NEAR(glm::length(heroine->transform().position() - stoppedAt), 0.f, 0.05f);
    EXPECT_NEAR(Yaw(), 90.f, 1.f) << "still facing where she went";
}

TEST_F(HomeMovementTest, AStepOffTheOpenFloorsIsNotTakenSheSlidesAlongTheWall) {
    // The floor: x up to 1; walking right and forward at once ends at the wall and slides on.
    movement->SetWalkable([](const engine::Vector3& p) { return p.x <= 1.f; });
    stick = {0.7071f, 0.7071f};
    Frames(100);
    EXPECT_LE(heroine->transform().position().x, 1.f);
    EXPECT_GT(heroine->transform().position().z, 2.f);
}

}  // namespace
}  // namespace game::homebuild
