// Helpers shared by the spline tests: a world with one spline object, point builders, and a
// frame stepper on the manual clock (fixed 1/60 s frames).
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/object/World.h"
#include "platform/runtime/Time.h"
#include "platform/spline/Spline.h"

namespace spline_test {

using namespace engine;

inline constexpr double kFrame = 1.0 / 60.0;

// A point whose handles sit on the point itself (straight segments between such points).
inline SplinePoint Corner(float x, float y, float z) { return SplinePoint(Vector3(x, y, z)); }

// A point with mirrored handles `out` long along the out direction.
inline SplinePoint Smooth(const Vector3& p, const Vector3& out) {
    SplinePoint point(p);
    point.SetMirroredTangents(out);
    return point;
}

inline bool IsFinite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

inline void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance, const char* what = "") {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

class SplineWorldTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        road = world.CreateGameObject("Road");
        spline = road->AddComponent<Spline>();
    }
    void TearDown() override { Time::Reset(); }

    void Frame() {
        Time::AdvanceFrame(kFrame);
        world.RunStarts();
        world.RunUpdate();
        world.RunLateUpdate();
        world.FlushDestroyed();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }

    World world;
    GameObject* road = nullptr;
    Spline* spline = nullptr;
};

}  // namespace spline_test
