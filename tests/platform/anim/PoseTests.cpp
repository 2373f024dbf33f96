// Procedural poses on a figure: cross-fades blend between the two motions, Run swings the legs in
// opposite phase, and poses stay relative to the rest pose however long they loop.
#include <cmath>

#include "AnimTestSupport.h"
#include "platform/anim/PoseLibrary.h"

namespace animtest {
namespace {

json IdleRunController(double fade) {
    return {{"parameters", {{{"name", "Move"}, {"type", "Bool"}}}},
            {"states", {State("Idle", "Idle", 2), State("Run", "Run", 1)}},
            {"transitions",
             {{{"from", "Idle"}, {"to", "Run"}, {"duration", fade}, {"conditions", {{{"parameter", "Move"}}}}}}}};
}

// How far forward (+Z) a hanging bone points, in its parent's space.
float Forwardness(Transform* bone) { return (bone->localRotation() * Vector3(0.f, -1.f, 0.f)).z; }

TEST_F(AnimTest, CrossFadeBlendsTheTwoPosesOverItsDuration) {
    Animator* a = MakeFigure(WriteController("Fade", IdleRunController(0.5)));
    Transform* leg = BoneOf(a, "UpperLeg.L");
    Frames(4);  // Idle at normalized 0.25 (0.5 s of a 2 s state)
    a->SetBool("Move", true);
    Frames(1);  // the fade starts: Idle at 0.3125, Run at 0
    ASSERT_EQ(a->currentStateName(), "Run");
    ASSERT_TRUE(a->IsInTransition());
    Frames(2);  // halfway: 0.25 s of 0.5 s; Idle at 0.4375, Run at 0.25

    const Pose idle = PoseLibrary::Sample("Idle", {0.4375f, 0.875});
    const Pose run = PoseLibrary::Sample("Run", {0.25f, 0.25});
    const Quaternion from = idle[Bone::UpperLegL];
    const Quaternion to = run[Bone::UpperLegL];
    ASSERT_GT(AngleBetween(from, to), 20.f) << "the two poses must differ for the test to mean anything";
    EXPECT_LT(AngleBetween(leg->localRotation(), glm::slerp(from, to, 0.5f)), 0.1f);
    EXPECT_NEAR(AngleBetween(leg->localRotation(), from), AngleBetween(from, to) / 2.f, 0.1f);
    EXPECT_TRUE(a->IsInTransition());

    Frames(2);  // the fade is over: pure Run at 0.5
    EXPECT_FALSE(a->IsInTransition());
    EXPECT_LT(AngleBetween(leg->localRotation(), PoseLibrary::Sample("Run", {0.5f, 0.5})[Bone::UpperLegL]), 0.1f);
}

TEST_F(AnimTest, RunSwingsTheLegsInOppositePhase) {
    Animator* a = MakeFigure(WriteController("RunLegs", IdleRunController(0)));
    a->Play("Run");
    Transform* left = BoneOf(a, "UpperLeg.L");
    Transform* right = BoneOf(a, "UpperLeg.R");
    Frames(2);  // a quarter of the run cycle
    EXPECT_GT(Forwardness(left), 0.3f);
    EXPECT_LT(Forwardness(right), -0.3f);
    Frames(4);  // three quarters
    EXPECT_LT(Forwardness(left), -0.3f);
    EXPECT_GT(Forwardness(right), 0.3f);
}

TEST_F(AnimTest, PosesStayRelativeToTheRestPoseOverManyLoops) {
    Animator* a = MakeFigure(WriteController("Drift", IdleRunController(0)));
    Transform* leg = BoneOf(a, "UpperLeg.L");
    Transform* hips = BoneOf(a, "Hips");
    const Quaternion rest = EulerToQuat({0.f, 10.f, 0.f});
    leg->SetLocalRotation(rest);
    a->Play("Run");
    Frames(3);
    const Quaternion early = leg->localRotation();
    const Vector3 earlyHips = hips->localPosition();
    Frames(8 * 500);  // five hundred more loops, back at the same phase
    EXPECT_LT(AngleBetween(leg->localRotation(), early), 0.01f);
    EXPECT_NEAR(glm::distance(hips->localPosition(), earlyHips), 0.f, 1e-5f);

    const Pose expected = PoseLibrary::Sample("Run", {0.375f, 0.375});
    EXPECT_LT(AngleBetween(leg->localRotation(), rest * expected[Bone::UpperLegL]), 0.01f);
    EXPECT_NEAR(glm::distance(hips->localPosition(), Vector3(0.f, 1.f, 0.f) + expected.hipsOffset), 0.f, 1e-5f);
}

TEST_F(AnimTest, EveryMotionMovesTheFigureAndDiffersFromTheOthers) {
    // Sampled a third of the way in, where every motion is under way.
    std::vector<Pose> poses;
    for (std::string_view name : PoseLibrary::Names()) {
        const Pose pose = PoseLibrary::Sample(name, {0.3f, 0.3});
        float moved = glm::length(pose.hipsOffset);
        for (const Quaternion& q : pose.rotations) moved += AngleBetween(q, QuatIdentity);
        EXPECT_GT(moved, 10.f) << name << " barely moves";
        for (size_t i = 0; i < poses.size(); ++i) {
            float difference = 0.f;
            for (size_t b = 0; b < kBoneCount; ++b)
                difference += AngleBetween(pose.rotations[b], poses[i].rotations[b]);
            EXPECT_GT(difference, 10.f) << name << " looks like " << PoseLibrary::Names()[i];
        }
        poses.push_back(pose);
    }
}

}  // namespace
}  // namespace animtest
