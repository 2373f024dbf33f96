// Transform shortcuts in a real world: targets and their destruction, jump arcs, rotation
// modes, punches, look-at; and the frame-loop system on scaled and unscaled time.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "TweenTestSupport.h"
#include "platform/object/World.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Time.h"
#include "platform/tween/TweenSystem.h"

using namespace engine;
using engine::test::TweenTest;

namespace {

class TransformTweenTest : public TweenTest {
protected:
    // Declaration order matters here: go is created from world, and tr is a reference into go.
    // After a test destroys go, tr must not be used again.
    World world;
    GameObject* go = world.CreateGameObject("Mover");
    Transform& tr = go->transform();
};

// Componentwise comparison with a tolerance, for results that pass through trigonometry or summed
// frame times. Exact landings are checked with EXPECT_EQ instead.
void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// Forward direction after a yaw of `degrees`.
Vector3 YawForward(float degrees) {
    // Yaw 0 faces +Z and yaw 90 faces +X, so sine goes to x and cosine to z.
    const float r = glm::radians(degrees);
    return {std::sin(r), 0.f, std::cos(r)};
}

TEST_F(TransformTweenTest, DestroyedTargetStopsItsTweensSilently) {
    int updates = 0;
    TweenHandle move = Tweens::Move(tr, {10.f, 0.f, 0.f}, 1.f)
                           .SetEase(Ease::Linear)
                           .OnUpdate([&] { ++updates; })
                           .OnComplete(Logger("complete"))
                           .OnKill(Logger("kill"));
    // A delayed call has no target of its own. SetTarget ties it to the object, so it dies with
    // the object before its 0.5 s are up.
    Tweens::DelayedCall(0.5f, Logger("delayed"), false).SetTarget(go);
    // A sequence goes on without the tween whose target died.
    float other = 0.f;
    // The move fills 0 to 0.2 s, the float tween 0.2 to 0.4 s, and the callback follows. The one
    // step before the destruction and the ten after it cover all of that.
    Tweens::Sequence()
        .Append(Tweens::MoveY(tr, 5.f, 0.2f))
        .Append(Linear(other, 1.f, 0.2f))
        .AppendCallback(Logger("seq cb"));
    Step(1);
    EXPECT_NEAR(tr.position().x, 1.f, 1e-4f);
    world.Destroy(go);
    // The flush comes before the next step, so the tweens meet a target that is really gone.
    world.FlushDestroyed();
    Step(10);
    // Only the frame before the destruction counted. Neither "complete" nor "kill" is logged
    // below, so a lost target ends a tween without running its callbacks.
    EXPECT_EQ(updates, 1);
    EXPECT_FALSE(move.IsActive());
    EXPECT_EQ(log, std::vector<std::string>{"seq cb"});
    EXPECT_EQ(other, 1.f);
    EXPECT_EQ(TweenManager::Main().activeCount(), 0u);
}

TEST_F(TransformTweenTest, KillTargetDropsOrCompletesOnlyThatTargetsTweens) {
    GameObject* otherGo = world.CreateGameObject("Other");
    Tweens::MoveX(tr, 4.f, 1.f);
    Tweens::Scale(tr, 2.f, 1.f).SetEase(Ease::Linear);
    Tweens::Sequence().AppendInterval(0.5f).Append(Tweens::LocalMoveZ(tr, 3.f, 1.f));  // found through its tween
    Tweens::MoveY(otherGo->transform(), 4.f, 1.f);
    EXPECT_TRUE(Tweens::IsTweening(&tr));
    Step(5);
    // The three are MoveX, Scale and the sequence, which counts once although its match is the
    // tween inside it.
    EXPECT_EQ(Tweens::KillTarget(&tr), 3);
    EXPECT_FALSE(Tweens::IsTweening(&tr));
    EXPECT_TRUE(Tweens::IsTweening(&otherGo->transform()));
    // The scale went from 1 towards 2 and was dropped at 0.5 s, so it stays at 1.5. Completing it
    // would have given 2.
    ExpectNear(tr.localScale(), Vector3{1.5f});
    // With true the tween is moved to its end value before it goes, hence y is exactly 4.
    EXPECT_EQ(Tweens::KillTarget(&otherGo->transform(), true), 1);
    EXPECT_EQ(otherGo->transform().position().y, 4.f);
}

TEST_F(TransformTweenTest, AxisMovesKeepTheOtherAxes) {
    tr.SetPosition({1.f, 2.f, 3.f});
    // Both tweens write the same position in the same frames. Each may change only its own axis,
    // or one would undo the other, and y must stay 2.
    Tweens::MoveX(tr, 5.f, 0.5f);
    Tweens::LocalMoveZ(tr, -1.f, 0.5f);
    Step(5);
    EXPECT_EQ(tr.position(), (Vector3{5.f, 2.f, -1.f}));
}

TEST_F(TransformTweenTest, JumpPeaksAtItsPowerHalfWayAndLandsOnTheEnd) {
    // After the end point come the jump height, the number of jumps and the duration. Half way, x
    // is 2 of 4 and y is at the full height of 2.
    Tweens::Jump(tr, {4.f, 0.f, 0.f}, 2.f, 1, 1.f).SetEase(Ease::Linear);
    Step(5);
    ExpectNear(tr.position(), {2.f, 2.f, 0.f});
    Step(5);
    EXPECT_EQ(tr.position(), (Vector3{4.f, 0.f, 0.f}));

    // Two jumps: down to the line between them; the default ease still lands exactly.
    tr.SetPosition({0.f, 1.f, 0.f});
    // Each of the two jumps takes 0.5 s. At 0.25 s the first one peaks at 1 + 3 = 4 with z at 2,
    // and at 0.5 s it is back on y = 1 with z at 4.
    Tweens::LocalJump(tr, {0.f, 1.f, 8.f}, 3.f, 2, 1.f).SetEase(Ease::Linear);
    Step(1, 0.25f);
    ExpectNear(tr.position(), {0.f, 4.f, 2.f});
    Step(1, 0.25f);
    ExpectNear(tr.position(), {0.f, 1.f, 4.f});
    Step(2, 0.25f);
    EXPECT_EQ(tr.position(), (Vector3{0.f, 1.f, 8.f}));

    tr.SetPosition({0.f, 0.f, 0.f});
    // No ease is set, so the default OutQuad applies. Frame 18 (t = 0.3) has eased progress 1 -
    // 0.7 * 0.7 = 0.51, close to the peak at 0.5. A frame need not hit the peak itself, hence the
    // 0.01 tolerance below.
    Tweens::Jump(tr, {0.f, 0.f, 5.f}, 1.5f, 1, 1.f);
    float highest = 0.f;
    for (int i = 0; i < 60; ++i) {
        Step(1, 1.f / 60.f);
        highest = std::max(highest, tr.position().y);
    }
    EXPECT_EQ(tr.position(), (Vector3{0.f, 0.f, 5.f}));
    EXPECT_NEAR(highest, 1.5f, 0.01f);
    EXPECT_LE(highest, 1.5f);
}

TEST_F(TransformTweenTest, FastBeyond360AddsUpOverIncrementalLoops) {
    tr.SetLocalEulerAngles({0.f, 30.f, 0.f});
    // The end is the start plus 180 degrees, so each incremental loop adds another 180 instead of
    // returning to 30.
    Tweens::LocalRotate(tr, tr.localEulerAngles() + Vector3{0.f, 180.f, 0.f}, 1.f, RotateMode::FastBeyond360)
        .SetLoops(-1, LoopType::Incremental)
        .SetEase(Ease::Linear);
    for (int k = 1; k <= 6; ++k) {
        Step(1, 0.5f);
        SCOPED_TRACE(k);
        // Every half second adds 90 degrees, up to 570 at k = 6. Directions are compared because
        // the same rotation can be written with different angles.
        ExpectNear(tr.localRotation() * Vec3::Forward, YawForward(30.f + 90.f * static_cast<float>(k)));
    }
}

struct RotateCase {
    const char* name;
    RotateMode mode;
    Vector3 angles;
    float halfYaw;  // yaw half way
    float endYaw;
};

TEST_F(TransformTweenTest, RotateModesTakeTheirOwnWay) {
    // Fast reaches 270 by turning -90, so it passes -45, while FastBeyond360 passes 135. The two
    // add modes start at 10: 10 + 90 = 100 by way of 55, and 10 - 90 = -80 by way of -35.
    const RotateCase cases[] = {
        {"fast takes the short way", RotateMode::Fast, {0.f, 270.f, 0.f}, -45.f, 270.f},
        {"beyond 360 goes angle by angle", RotateMode::FastBeyond360, {0.f, 270.f, 0.f}, 135.f, 270.f},
        {"world axis add", RotateMode::WorldAxisAdd, {0.f, 90.f, 0.f}, 55.f, 100.f},
        {"local axis add", RotateMode::LocalAxisAdd, {0.f, -90.f, 0.f}, -35.f, -80.f},
    };
    for (const RotateCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The add modes start from a yaw other than 0, so that adding the angles gives a different
        // result from turning to them.
        const float startYaw = (c.mode == RotateMode::WorldAxisAdd || c.mode == RotateMode::LocalAxisAdd) ? 10.f : 0.f;
        tr.SetRotation(EulerToQuat({0.f, startYaw, 0.f}));
        Tweens::Rotate(tr, c.angles, 1.f, c.mode).SetEase(Ease::Linear);
        Step(5);
        ExpectNear(tr.rotation() * Vec3::Forward, YawForward(c.halfYaw));
        // This finishes the one-second tween, so the next case starts with nothing else turning
        // tr.
        Step(5);
        ExpectNear(tr.rotation() * Vec3::Forward, YawForward(c.endYaw));
    }
}

TEST_F(TransformTweenTest, LookAtTurnsTowardsThePoint) {
    tr.SetPosition({1.f, 0.f, 0.f});
    // The point lies along +X from the transform, a 90 degree turn from its initial +Z, so half
    // way is 45.
    Tweens::LookAt(tr, {6.f, 0.f, 0.f}, 1.f).SetEase(Ease::Linear);
    Step(5);
    ExpectNear(tr.forward(), YawForward(45.f));
    Step(5);
    ExpectNear(tr.forward(), {1.f, 0.f, 0.f});
}

TEST_F(TransformTweenTest, PunchWithoutVibratoGoesOutAndBackOnce) {
    // The last two arguments are vibrato and elasticity. With both at 0, the scale goes from 1 to
    // 1.35 and back with no swing below 1.
    Tweens::PunchScale(tr, Vector3{0.35f}, 0.2f, 0, 0.f).SetEase(Ease::Linear);
    std::vector<float> xs;
    for (int i = 0; i < 10; ++i) {
        Step(1, 0.02f);
        xs.push_back(tr.localScale().x);
    }
    EXPECT_NEAR(xs[4], 1.35f, 1e-4f);  // the full punch half way
    // Samples 0 to 4 must rise and 5 to 9 must fall, which leaves room for a single peak at index
    // 4.
    for (int i = 1; i <= 4; ++i) EXPECT_GT(xs[static_cast<size_t>(i)], xs[static_cast<size_t>(i) - 1]);
    for (int i = 5; i < 10; ++i) EXPECT_LT(xs[static_cast<size_t>(i)], xs[static_cast<size_t>(i) - 1]);
    EXPECT_EQ(tr.localScale(), Vector3{1.f});
}

TEST_F(TransformTweenTest, ElasticPunchSwingsBackwardsAndReturnsToTheStart) {
    tr.SetLocalScale(Vector3{2.f});
    // Starting from 2, a value below 2 can only come from swinging backwards. The bounds 1.7 and
    // 2.7 are looser than a full swing of 1, since the swings fade and frames can miss a peak.
    Tweens::PunchScale(tr, Vector3{1.f, 0.f, 0.f}, 1.f, 10, 1.f);
    float lowest = 2.f, highest = 2.f;
    for (int i = 0; i < 60; ++i) {
        Step(1, 1.f / 60.f);
        lowest = std::min(lowest, tr.localScale().x);
        highest = std::max(highest, tr.localScale().x);
    }
    EXPECT_LT(lowest, 1.7f);
    EXPECT_GT(highest, 2.7f);
    EXPECT_EQ(tr.localScale(), Vector3{2.f});

    tr.SetLocalPosition({1.f, 1.f, 1.f});
    tr.SetLocalEulerAngles({0.f, 0.f, 0.f});
    // Both punches run on one transform at once and last five 0.1 s frames, after which position
    // and rotation must be back where they began.
    Tweens::PunchPosition(tr, {0.f, 1.f, 0.f}, 0.5f);
    Tweens::PunchRotation(tr, {0.f, 20.f, 0.f}, 0.5f);
    Step(5);
    EXPECT_EQ(tr.localPosition(), (Vector3{1.f, 1.f, 1.f}));
    ExpectNear(tr.forward(), Vec3::Forward);
}

TEST_F(TransformTweenTest, UnscaledDelayedCallsRunWhileTimeIsStoppedAndScaledOnesWait) {
    // Time is global state, so it is reset here and again at the end to keep the zero scale out of
    // other tests.
    Time::Reset();
    TweenSystem system;
    FrameLoop loop(world);
    loop.AddSystem(&system);
    Time::SetTimeScale(0.f);
    Tweens::DelayedCall(0.5f, Logger("unscaled"));
    Tweens::DelayedCall(0.5f, Logger("scaled"), false);
    Tweens::MoveX(tr, 1.f, 0.1f);
    // Four frames make 0.4 s of unscaled time, still short of the 0.5 s delay. The fifth one
    // reaches it.
    for (int i = 0; i < 4; ++i) loop.RunFrame(0.1);
    EXPECT_TRUE(log.empty());
    loop.RunFrame(0.1);
    EXPECT_EQ(log, std::vector<std::string>{"unscaled"});
    for (int i = 0; i < 100; ++i) loop.RunFrame(0.1);
    EXPECT_EQ(log.size(), 1u);
    EXPECT_EQ(tr.position().x, 0.f);
    Time::SetTimeScale(1.f);
    // Time spent at scale 0 counted for nothing, so the scaled call needs its whole 0.5 s from
    // here: five frames.
    for (int i = 0; i < 5; ++i) loop.RunFrame(0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"unscaled", "scaled"}));
    EXPECT_EQ(tr.position().x, 1.f);
    // The loop was given a pointer to this local system, so it is taken out before the system goes
    // out of scope.
    loop.RemoveSystem(&system);
    Time::Reset();
}

}  // namespace
