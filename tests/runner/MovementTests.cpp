// The runners' ride along the road: the inertia ramp, sideways limits, the body turn while held,
// end-of-road reporting on the level's spline only, and the rival's start offset and finish.
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "RunnerFixture.h"
#include "platform/anim/Animator.h"
#include "platform/assets/Resources.h"
#include "runner/EntityAnimator.h"
#include "runner/OpponentMovement.h"
#include "runner/PlayerMovement.h"

using namespace engine;

namespace game::testing {
namespace {

// Maps an angle in 0 to 360 onto -180 to 180, so a left turn compares as negative: 350 becomes
// -10. Without this the checks against 30 degrees would fail for left turns.
float Yaw(const Transform& t) {
    float yaw = t.localEulerAngles().y;
    return yaw > 180.f ? yaw - 360.f : yaw;
}

TEST_F(RunnerTest, HoldingRampsToHalfSpeedIn2Point5SecondsAndReleasingStopsInAsLong) {
    Spline* road = Road("Road", 500.f);
    auto* heroine = Runner<PlayerMovement>("Heroine");
    heroine->Initialize(road);
    std::vector<bool> states;
    auto sub = heroine->OnStateChange.Subscribe([&](bool on) { states.push_back(on); });
    heroine->StartMove();
    SplineFollower* follower = heroine->follower();

    // Press and Release each step a frame themselves, which is why the counts after them are one
    // short of the full 150.
    Press();
    Frames(149);  // 150 held frames: 2.5 s
    // Half of the full speed of 10 after 2.5 s, so the ramp gains 2 units per second each second.
    EXPECT_NEAR(follower->followSpeed, 5.f, 0.01f);
    EXPECT_GT(follower->percent(), 0.0);

    Release();
    Frames(148);  // 149 released frames: still rolling just before the 2.5 s are up
    EXPECT_GT(follower->followSpeed, 0.f);
    Frames(1);
    EXPECT_NEAR(follower->followSpeed, 0.f, 1e-3f);
    Frames(1);  // a rounding remainder of the ramp is clamped away here at the latest
    // Compared exactly: a tiny remainder would keep her creeping along the road, which the
    // unchanged percent below rules out.
    EXPECT_EQ(follower->followSpeed, 0.f);
    const double stopped = follower->percent();
    Frames(30);
    EXPECT_DOUBLE_EQ(follower->percent(), stopped);
    EXPECT_EQ(states, (std::vector<bool>{true, true, false}));  // start, run, release
}

TEST_F(RunnerTest, WithoutInertiaTheFollowSwitchTracksTheHold) {
    Spline* road = Road("Road", 500.f);
    auto* heroine = Runner<PlayerMovement>("Heroine");
    heroine->inertiaOn = false;
    heroine->Initialize(road);
    heroine->StartMove();
    Frames(2);
    // StartMove alone does not set her following; without the ramp the switch waits for the hold.
    EXPECT_FALSE(heroine->follower()->follow());
    Press();
    EXPECT_TRUE(heroine->follower()->follow());
    // Full speed at once, with no ramp up.
    EXPECT_FLOAT_EQ(heroine->follower()->followSpeed, 10.f);
    Release();
    EXPECT_FALSE(heroine->follower()->follow());
}

struct DragCase {
    // Doubles as the test name suffix, which googletest limits to letters, digits and underscores
    // and requires to be unique.
    const char* name;
    // The sign gives the direction: positive drags to the right, towards +3.
    float pixelsPerFrame;
    bool inertiaOn;
};

// googletest finds this by argument lookup, so it must stay in the namespace of DragCase;
// otherwise the parameter is printed as raw bytes.
void PrintTo(const DragCase& c, std::ostream* os) { *os << c.name; }

class SidewaysLimitTest : public RunnerTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(SidewaysLimitTest, TheBodyStaysInsideTheLimitsAndReachesThem) {
    const DragCase c = GetParam();
    Spline* road = Road("Road", 500.f);
    auto* heroine = Runner<PlayerMovement>("Heroine");
    heroine->inertiaOn = c.inertiaOn;
    heroine->Initialize(road);
    heroine->StartMove();
    Press();
    float reached = 0.f;
    // Four seconds, enough for the slowest drag of 2 pixels per frame to reach its limit.
    for (int i = 0; i < 240; ++i) {
        Drag(c.pixelsPerFrame, 1);
        const float x = body->transform().localPosition().x;
        // No tolerance here: a drag of a million pixels must be clamped within the frame, not
        // corrected in the next one.
        ASSERT_GE(x, -3.f) << "frame " << i;
        ASSERT_LE(x, 3.f) << "frame " << i;
        ASSERT_LE(std::abs(Yaw(body->transform())), 30.f + 1e-3f) << "frame " << i;
        // Keeps the furthest point in the direction of the drag, to show below that the limit
        // itself is reached and not just respected.
        reached = c.pixelsPerFrame > 0 ? std::max(reached, x) : std::min(reached, x);
    }
    EXPECT_FLOAT_EQ(reached, c.pixelsPerFrame > 0 ? 3.f : -3.f);
}

INSTANTIATE_TEST_SUITE_P(Drags, SidewaysLimitTest,
                         ::testing::Values(DragCase{"SlowRight", 2.f, true}, DragCase{"FastRight", 500.f, true},
                                           DragCase{"HugeLeft", -1e6f, true}, DragCase{"HugeLeftRaw", -1e6f, false},
                                           DragCase{"SlowLeftRaw", -2.f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The sideways distance follows the distance dragged: 80 px drags, slow (over half a second) or
// flicked (in one to three frames), at 30, 60 and 120 frames a second, all end where a slow drag at
// 60 Hz always has: 80 px x 0.1 axis per px x speed 10 / 60 Hz.
struct SteerCase {
    const char* name;
    double hz;
    int dragFrames;  // frames the 80 px are spread over
    bool inertiaOn;
};

void PrintTo(const SteerCase& c, std::ostream* os) { *os << c.name; }

class SteeringDistanceTest : public RunnerTest, public ::testing::WithParamInterface<SteerCase> {
protected:
    void Step(double dt, float pointerX) {
        Input::BeginFrame();
        Input::FeedPointerMove(pointerX, kPointerY);
        loop.RunFrame(dt);
    }
};

TEST_P(SteeringDistanceTest, EightyPixelsMoveHerAsFarAsASlowDragAt60Hz) {
    constexpr float kPixels = 80.f;
    constexpr float kExpected = kPixels * 0.1f * 10.f / 60.f;
    const SteerCase c = GetParam();
    Spline* road = Road("Road", 500.f);
    auto* heroine = Runner<PlayerMovement>("Heroine");
    heroine->inertiaOn = c.inertiaOn;
    heroine->Initialize(road);
    heroine->StartMove();
    const double dt = 1.0 / c.hz;
    Input::BeginFrame();
    Input::FeedPointerDown(kPointerX, kPointerY);
    loop.RunFrame(dt);

    float pointerX = kPointerX;
    for (int i = 0; i < c.dragFrames; ++i) Step(dt, pointerX += kPixels / static_cast<float>(c.dragFrames));
    // Held still for a second: the smoothing hands out the rest of the drag.
    for (int i = 0; i < static_cast<int>(c.hz); ++i) Step(dt, pointerX);
    EXPECT_NEAR(body->transform().localPosition().x, kExpected, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Drags, SteeringDistanceTest,
                         ::testing::Values(SteerCase{"Slow30Hz", 30.0, 15, true}, SteerCase{"Slow60Hz", 60.0, 30, true},
                                           SteerCase{"Slow120Hz", 120.0, 60, true},
                                           SteerCase{"Flick30Hz", 30.0, 1, true}, SteerCase{"Flick60Hz", 60.0, 2, true},
                                           SteerCase{"Flick120Hz", 120.0, 3, true},
                                           SteerCase{"SlowRaw120Hz", 120.0, 60, false},
                                           SteerCase{"FlickRaw60Hz", 60.0, 2, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Lifting the finger and putting it down again at once (in the release's frame or the next)
// is a new hold: she runs on for as long as the finger stays down.
class RePressTest : public RunnerTest, public ::testing::WithParamInterface<int> {};

TEST_P(RePressTest, APressRightAfterAReleaseKeepsHerRunning) {
    const int gap = GetParam();
    Spline* road = Road("Road", 500.f);
    auto* heroine = Runner<PlayerMovement>("Heroine");
    heroine->Initialize(road);
    heroine->StartMove();
    Press();
    Frames(30);
    Input::BeginFrame();
    Input::FeedPointerUp(kPointerX, kPointerY);
    if (gap == 1) {
        Frame();
        Input::BeginFrame();
    }
    Input::FeedPointerDown(kPointerX, kPointerY);
    Frame();
    Frames(390);  // held 6.5 s: past the 5 s ramp
    EXPECT_TRUE(heroine->CanMoveForward());
    EXPECT_FLOAT_EQ(heroine->follower()->followSpeed, heroine->forwardSpeed) << "running at full speed";
}

INSTANTIATE_TEST_SUITE_P(Gaps, RePressTest, ::testing::Values(0, 1), [](const auto& info) {
    return info.param == 0 ? std::string("SameFrame") : std::string("NextFrame");
});

TEST_F(RunnerTest, TheBodyTurnsBackWhileHeldAndFreezesOnRelease) {
    Spline* road = Road("Road", 500.f);
    auto* heroine = Runner<PlayerMovement>("Heroine");
    heroine->Initialize(road);
    heroine->StartMove();
    Press();
    Drag(3.f, 1);  // h = 0.3: 0.3 x 10 x 360 / 60 = 18 degrees
    EXPECT_NEAR(Yaw(body->transform()), 18.f, 0.05f);
    // From 18 degrees the stronger drag would go well past 30, so this checks the cap.
    Drag(50.f, 3);
    EXPECT_NEAR(Yaw(body->transform()), 30.f, 1e-3f);

    Drag(0.f, 30);  // still held, no drag: turning back while running on
    const float back = Yaw(body->transform());
    EXPECT_GT(back, 0.f);
    // After half a second she has turned back more than halfway but not completely, so the turn
    // eases out instead of snapping to zero.
    EXPECT_LT(back, 30.f * 0.5f);
    EXPECT_GT(heroine->follower()->followSpeed, 0.f);

    Drag(-50.f, 3);
    const float turned = Yaw(body->transform());
    EXPECT_NEAR(turned, -30.f, 1e-3f);
    Release();
    Frames(30);
    // The same 30 frames that undo over half the turn while held change nothing after the release.
    EXPECT_FLOAT_EQ(Yaw(body->transform()), turned);
}

TEST_F(RunnerTest, TheLevelRoadEndsOnceAndTheBonusRoadNever) {
    Spline* level = Road("Level", 20.f);
    Spline* bonus = Road("Bonus", 5.f);
    bonus->transform().SetPosition({10, 0, 0});
    auto* rival = Runner<OpponentMovement>("Rival");
    rival->inertiaOn = false;
    rival->Initialize(level);
    int ends = 0;
    auto sub = rival->OnMoveEnd.Subscribe([&] { ++ends; });
    rival->StartMove();

    rival->UpdateSpline(bonus);
    // At speed 10 this is enough for 10 units on a road of 5, so the follower sits at the end with
    // percent 1 and yet reports nothing.
    Frames(60);  // the bonus road is done in half a second
    EXPECT_EQ(ends, 0);
    EXPECT_TRUE(rival->isEnabled);
    EXPECT_DOUBLE_EQ(rival->follower()->percent(), 1.0);

    rival->ResetSpline();
    rival->transform().SetPosition({0, 0, 4});
    // ResetMove takes the progress from where the rival stands: z 4 on a road of 20 gives 0.2.
    rival->ResetMove();
    EXPECT_NEAR(rival->follower()->percent(), 0.2, 1e-3);
    // The remaining 16 units take about 96 frames; the rest of the 180 would expose a repeated end
    // event.
    Frames(180);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(rival->isEnabled);
    EXPECT_FALSE(rival->follower()->enabled());
    rival->StartMove();  // switched on again, the finished follower stays put
    Frames(30);
    EXPECT_EQ(ends, 1);
}

TEST_F(RunnerTest, TheRivalStartsAheadAndForceFinishPutsItAtTheEndOfItsRange) {
    Spline* level = Road("Level", 100.f);
    auto* rival = Runner<OpponentMovement>("Rival");
    // Set before Initialize; on a road of 100 the range then ends at z 80, which is where
    // ForceFinish must put the rival.
    rival->GetComponent<SplineFollower>()->clipTo = 0.8;
    rival->startOffset = 3.f;
    rival->Initialize(level);
    EXPECT_FLOAT_EQ(rival->transform().position().z, 3.f);
    rival->ResetMove();
    // The offset becomes progress along the road: 3 of 100 is 0.03.
    EXPECT_NEAR(rival->follower()->percent(), 0.03, 1e-4);
    Frames(10);
    EXPECT_FALSE(rival->Finished());

    int ends = 0;
    auto sub = rival->OnMoveEnd.Subscribe([&] { ++ends; });
    rival->ForceFinish();
    EXPECT_TRUE(rival->Finished());
    EXPECT_DOUBLE_EQ(rival->follower()->percent(), 0.8);
    EXPECT_NEAR(rival->transform().position().z, 80.f, 1e-3f);
    Frames(5);
    // A forced finish raises no end event, neither in the call nor in the frames after it.
    EXPECT_EQ(ends, 0);
}

TEST_F(RunnerTest, RunningAndStoppingPlayTheRunAnimation) {
    // Must come before the controller is referenced, so that it loads from the project's assets.
    engine::Resources::SetRoot(STYLESPRINT_ASSETS);
    Spline* road = Road("Road", 500.f);
    auto* heroine = Runner<PlayerMovement>("Heroine");
    auto* animator = body->AddComponent<engine::Animator>();
    animator->controller = engine::AnimatorControllerRef("Animators/Runner");
    // Added before Initialize and StartMove, so the animator link is in place when the first state
    // changes are raised.
    body->AddComponent<EntityAnimator>();
    heroine->Initialize(road);
    heroine->StartMove();
    Frames(1);
    EXPECT_FALSE(animator->GetBool("Move"));
    Press();
    Frames(2);
    EXPECT_TRUE(animator->GetBool("Move")) << "the figure runs once the runner moves";
    Release();
    // Over six seconds, far longer than the short ramp built up in the few held frames needs to
    // run down.
    Frames(400);
    EXPECT_FALSE(animator->GetBool("Move")) << "and stands once it came to rest";
    engine::Resources::Clear();
}

}  // namespace
}  // namespace game::testing
