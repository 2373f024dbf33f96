// SplineFollower on the manual clock: end notifications (once, also when starting at the end),
// silent SetPercent, constant speed along curves, live point edits, offsets and rotation.
#include <gtest/gtest.h>

#include <vector>

#include "SplineTestUtil.h"
#include "platform/spline/SplineFollower.h"

using namespace engine;
using namespace spline_test;

namespace {

// Runs a SplineFollower along a path, 30 m straight by default, and checks where it puts the
// runner, what percent it reports and which end notifications it raises. The fixture subscribes to
// both end events and stores the reported percents in ends and beginnings, so tests count
// notifications by vector size. Tests set speed and clip range as plain fields, start or place the
// follower with Restart, SetFollow or SetPercent, then step 1/60 s frames. Percent is a share of
// path length, so 0.5 on the default path means z = 15.
class SplineFollowerTest : public SplineWorldTest {
protected:
    void SetUp() override {
        SplineWorldTest::SetUp();
        // 30 m straight along +z, points unevenly spaced.
        spline->SetPoints({Corner(0, 0, 0), Corner(0, 0, 10), Corner(0, 0, 30)}, SplineSpace::Local);
        runner = world.CreateGameObject("Runner");
        follower = runner->AddComponent<SplineFollower>();
        follower->SetSpline(spline);
        subs += follower->OnEndReached.Subscribe([this](double p) { ends.push_back(p); });
        subs += follower->OnBeginningReached.Subscribe([this](double p) { beginnings.push_back(p); });
    }

    GameObject* runner = nullptr;
    SplineFollower* follower = nullptr;
    Subscriptions subs;
    std::vector<double> ends;
    std::vector<double> beginnings;
};

TEST_F(SplineFollowerTest, ReachingTheClipEndRaisesOnceAndStops) {
    struct Case {
        const char* name;
        float speed;
        double clipFrom, clipTo, start;
        size_t ends, beginnings;
        double finalPercent;
    };
    // At 1/6 m per frame the runs take 180, 90 and 117 frames (the last covers 0.65 of 30 m, 19.5
    // m). The rest of the 240 frames would expose a repeated notification or a runner that drifts
    // on.
    const Case cases[] = {
        {"forward to the end", 10.f, 0.0, 1.0, 0.0, 1, 0, 1.0},
        {"forward to a clipped end", 10.f, 0.0, 0.5, 0.0, 1, 0, 0.5},
        {"backward to a clipped beginning", -10.f, 0.25, 1.0, 0.9, 0, 1, 0.25},
    };
    for (const Case& c : cases) {
        ends.clear();
        beginnings.clear();
        // Set before Restart: the second case leaves clipTo at 0.5, which would shut out the third
        // case's start at 0.9.
        follower->clipFrom = c.clipFrom;
        follower->clipTo = c.clipTo;
        follower->followSpeed = c.speed;
        follower->Restart(c.start);
        Frames(240);  // 4 s: more than enough for 30 m at 10 m/s
        EXPECT_EQ(ends.size(), c.ends) << c.name;
        EXPECT_EQ(beginnings.size(), c.beginnings) << c.name;
        EXPECT_DOUBLE_EQ(follower->percent(), c.finalPercent) << c.name;
        // The backward case leaves ends empty, so ends[0] may be read only behind this check.
        if (!ends.empty()) {
            EXPECT_DOUBLE_EQ(ends[0], c.clipTo) << c.name;
        }
        EXPECT_NEAR(runner->transform().position().z, 30.f * static_cast<float>(c.finalPercent), 1e-3f) << c.name;
    }
}

TEST_F(SplineFollowerTest, ArrivalTakesTheExpectedNumberOfFrames) {
    follower->followSpeed = 10.f;
    follower->clipTo = 0.5;  // 15 m: 90 frames of 1/6 m
    follower->Restart(0.0);
    // 89 frames cover 14.83 m, just short of the 15 m clip end.
    Frames(89);
    EXPECT_TRUE(ends.empty());
    // One frame more than the nominal 90, so rounding in the summed steps may delay arrival by a
    // frame without failing the test.
    Frames(2);
    EXPECT_EQ(ends.size(), 1u);
}

TEST_F(SplineFollowerTest, StartingToFollowAtTheEndReportsItOnce) {
    follower->followSpeed = 5.f;
    follower->SetPercent(1.0);
    Frames(3);
    EXPECT_TRUE(ends.empty()) << "not following yet";
    follower->SetFollow(true);
    // The first of these frames may report; the other four must stay silent although the follower
    // still stands at the end.
    Frames(5);
    EXPECT_EQ(ends.size(), 1u);
    // No frame runs between the two calls, so the switch itself has to re-arm the notification.
    follower->SetFollow(false);
    follower->SetFollow(true);
    Frame();
    EXPECT_EQ(ends.size(), 2u) << "a new start at the end reports again";
}

TEST_F(SplineFollowerTest, SetPercentPlacesAtOnceAndRaisesNothing) {
    follower->followSpeed = 5.f;
    follower->SetFollow(true);
    follower->SetPercent(0.5);
    EXPECT_NEAR(runner->transform().position().z, 15.f, 1e-3f) << "placed without waiting for an update";
    // Differs from the previous test by order: there the percent is set before following starts
    // and the end is reported, here following is already on and the jump must stay silent.
    follower->SetPercent(1.0);  // forced to the end while following, as a finish snap does
    Frames(10);
    follower->SetFollow(false);
    follower->SetPercent(0.0);
    follower->followSpeed = -5.f;
    follower->SetPercent(0.0);
    Frames(3);
    EXPECT_TRUE(ends.empty());
    EXPECT_TRUE(beginnings.empty());
    EXPECT_DOUBLE_EQ(follower->percent(), 0.0);

    follower->clipTo = 0.6;
    follower->SetPercent(0.9);
    EXPECT_DOUBLE_EQ(follower->percent(), 0.6) << "kept inside the clip range";
}

TEST_F(SplineFollowerTest, MovesAtConstantSpeedAlongACurveWithUnevenPoints) {
    spline->SetType(SplineType::CatmullRom);
    spline->SetPoints({Corner(0, 0, 0), Corner(2, 0, 3), Corner(10, 0, 6), Corner(12, 0, 30), Corner(0, 0, 35)},
                      SplineSpace::Local);
    // 12 m/s over 60 frames per second.
    follower->followSpeed = 12.f;  // 0.2 m per frame
    follower->Restart(0.0);
    Vector3 previous = runner->transform().position();
    // Stops at least one step before the end, since a last step cut short by the clip end would
    // pull minStep down. A 50.1 m curve gives 250 - 1 = 249 frames, or 49.8 m.
    const int frames = static_cast<int>(spline->CalculateLength() / 0.2f) - 1;
    float minStep = 1e9f, maxStep = 0.f;
    for (int i = 0; i < frames; ++i) {
        Frame();
        const Vector3 now = runner->transform().position();
        // This is the straight distance between two positions, which on a bend is shorter than the
        // arc travelled. Hence the lower bound is looser (2 %) than the upper (0.5 %).
        const float step = glm::length(now - previous);
        minStep = std::min(minStep, step);
        maxStep = std::max(maxStep, step);
        previous = now;
    }
    EXPECT_GT(minStep, 0.2f * 0.98f);
    EXPECT_LT(maxStep, 0.2f * 1.005f);
    EXPECT_TRUE(ends.empty());
}

TEST_F(SplineFollowerTest, PicksUpPointsChangedWhileFollowing) {
    follower->followSpeed = 6.f;
    follower->Restart(0.0);
    // 30 frames at 0.1 m bring the runner to 3 m, percent 0.1.
    Frames(30);
    const double before = follower->percent();
    // Every point moves by the same 5 m, so length and shape stay as they were and x shows whether
    // the follower uses the new points.
    for (size_t i = 0; i < spline->pointCount(); ++i) {
        const Vector3 p = spline->GetPoint(i, SplineSpace::World).position;
        spline->SetPointPosition(i, p + Vector3(5, 0, 0), SplineSpace::World);
    }
    Frame();
    EXPECT_NEAR(runner->transform().position().x, 5.f, 1e-3f);
    // The edit must not restart the run: percent goes on from where it was.
    EXPECT_GT(follower->percent(), before);

    road->transform().SetPosition(Vector3(0, 2, 0));
    Frame();
    EXPECT_NEAR(runner->transform().position().y, 2.f, 1e-3f) << "and a moved spline object";
}

TEST_F(SplineFollowerTest, MotionOffsetMovesAlongRightAndUpAndRotationFollowsThePath) {
    // Road along +x: right is -z there.
    spline->SetPoints({Corner(0, 0, 0), Corner(20, 0, 0)}, SplineSpace::Local);
    follower->motionOffset = Vector2(2.f, 1.f);
    // Following is off here, so SetPercent alone must apply offset and rotation. Halfway is (10,
    // 0, 0); 2 along right (-z) and 1 along up give (10, 1, -2).
    follower->SetPercent(0.5);
    const Transform& t = runner->transform();
    ExpectNear(t.position(), Vector3(10, 1, -2), 1e-3f, "offset");
    ExpectNear(t.forward(), Vector3(1, 0, 0), 1e-4f, "faces along the road");
    ExpectNear(t.up(), Vector3(0, 1, 0), 1e-4f, "upright");
    ExpectNear(follower->result().position, Vector3(10, 0, 0), 1e-3f, "result is the path sample");

    follower->applyRotation = false;
    // Starts from a known rotation that differs from the path's: if SetPercent still turned the
    // runner, forward would be +x instead of +z.
    runner->transform().SetRotation(QuatIdentity);
    follower->SetPercent(0.25);
    ExpectNear(t.forward(), Vec3::Forward, 1e-5f, "rotation left alone");
}

TEST_F(SplineFollowerTest, LeavesTheTransformAloneWhenNotFollowingOrWithoutSpline) {
    follower->followSpeed = 10.f;
    runner->transform().SetPosition(Vector3(7, 7, 7));
    Frames(5);
    // Zero tolerance, because the transform must not be written at all.
    ExpectNear(runner->transform().position(), Vector3(7, 7, 7), 0.f, "follow off");

    follower->SetSpline(nullptr);
    follower->SetFollow(true);
    Frames(5);  // logs once, does not move
    ExpectNear(runner->transform().position(), Vector3(7, 7, 7), 0.f, "no spline");

    follower->SetSpline(spline);
    // Spline, speed and follow are all set by now, so being disabled is the one thing that holds
    // the runner back. Assigning the spline must not place it either.
    follower->SetEnabled(false);
    Frames(5);
    ExpectNear(runner->transform().position(), Vector3(7, 7, 7), 0.f, "disabled");
}

}  // namespace
