// Camera projection in the engine's left-handed frame: known points land where they should on
// screen (not mirrored), rays go back through them, and Camera::main picks the tagged camera.
#include <gtest/gtest.h>

#include "RenderTestWorld.h"

using namespace engine;
using namespace engine::test;

namespace {

class CameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        Camera::SetScreenSize(200, 100);
        camera = t.camera;
        camera->transform().SetPosition({0, 0, -10});
        camera->transform().SetRotation(QuatIdentity);
        camera->fieldOfView = 90.f;
    }
    RenderTestWorld t;
    Camera* camera = nullptr;
};

TEST_F(CameraTest, WorldToScreenPointOfKnownPoints) {
    struct Case {
        Vector3 world;
        Vector3 screen;
    };
    // fov 90: at distance 10 the half height is 10 units; aspect 2: the half width is 20.
    const Case cases[] = {
        {{0, 0, 0}, {100, 50, 10}},
        {{20, 10, 0}, {200, 100, 10}},
        {{-20, -10, 0}, {0, 0, 10}},
        {{10, 0, 10}, {125, 50, 20}},  // +X is to the right: the picture is not mirrored
    };
    for (const Case& c : cases) {
        const Vector3 s = camera->WorldToScreenPoint(c.world);
        EXPECT_NEAR(s.x, c.screen.x, 1e-3f);
        EXPECT_NEAR(s.y, c.screen.y, 1e-3f);
        EXPECT_NEAR(s.z, c.screen.z, 1e-3f);
    }
}

TEST_F(CameraTest, ATurnedCameraLooksAlongItsForward) {
    camera->transform().SetPosition({0, 0, 0});
    camera->transform().SetEulerAngles({0, 90, 0});  // +Z turns into +X
    const Vector3 s = camera->WorldToScreenPoint({10, 0, 0});
    EXPECT_NEAR(s.x, 100.f, 1e-3f);
    EXPECT_NEAR(s.z, 10.f, 1e-3f);
    EXPECT_GT(camera->WorldToScreenPoint({10, 0, -5}).x, 100.f) << "-Z is on the right when facing +X";
}

TEST_F(CameraTest, ScreenPointToRayGoesBackThroughTheProjectedPoint) {
    camera->transform().SetEulerAngles({20, -30, 0});
    const Vector3 target(3, -2, 7);
    const Vector3 s = camera->WorldToScreenPoint(target);
    const CameraRay ray = camera->ScreenPointToRay(s);
    const Vector3 toTarget = target - ray.origin;
    const Vector3 closest = ray.origin + ray.direction * glm::dot(toTarget, ray.direction);
    EXPECT_LT(glm::length(closest - target), 1e-3f);
    EXPECT_NEAR(glm::length(camera->ScreenToWorldPoint(s) - target), 0.f, 1e-3f);
}

TEST_F(CameraTest, MainIsTheTaggedCameraElseTheFirst) {
    EXPECT_EQ(Camera::main(), camera);
    GameObject* second = t.world.CreateGameObject("Second");
    auto* other = second->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), camera);
    second->SetTag("MainCamera");
    EXPECT_EQ(Camera::main(), other);
    other->SetEnabled(false);
    EXPECT_EQ(Camera::main(), camera);
}

TEST_F(CameraTest, CamerasDrawInDepthOrderAndALaterOneKeepsThePicture) {
    GameObject* overlay = t.world.CreateGameObject("Overlay");
    auto* top = overlay->AddComponent<Camera>();
    top->depth = 1.f;
    top->clearFlags = CameraClear::DepthOnly;
    t.system.Draw();
    EXPECT_EQ(t.backend.views(), 2u);
    EXPECT_EQ(t.backend.CountPass(DrawPass::Sky), 1u);
    EXPECT_FALSE(t.backend.lastView().clearColor);
}

}  // namespace
