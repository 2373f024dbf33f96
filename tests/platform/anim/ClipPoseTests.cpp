// Clips of model files read as poses: keys blend, hold at both ends, turns and the hips' offset
// count from the rest the clip was keyed on, and nodes that are not bones are ignored.
#include <gtest/gtest.h>

#include "platform/anim/ClipPose.h"

using namespace engine;

namespace {

GltfClip TwoKeyClip() {
    GltfClip clip;
    clip.name = "Test";
    clip.duration = 2.f;
    GltfTrack leg;
    leg.node = "UpperLeg.L";
    leg.restRotation = glm::angleAxis(glm::radians(10.f), Vector3(1, 0, 0));
    leg.rotationTimes = {0.f, 2.f};
    leg.rotations = {leg.restRotation, leg.restRotation * glm::angleAxis(glm::radians(90.f), Vector3(1, 0, 0))};
    GltfTrack hips;
    hips.node = "Hips";
    hips.restTranslation = Vector3(0, 1, 0);
    hips.translationTimes = {0.f, 2.f};
    hips.translations = {Vector3(0, 1, 0), Vector3(0, 1.2f, 0.4f)};
    GltfTrack prop;
    prop.node = "Umbrella";
    prop.rotationTimes = {0.f};
    prop.rotations = {glm::angleAxis(1.f, Vector3(0, 1, 0))};
    clip.tracks = {leg, hips, prop};
    return clip;
}

float TurnDegrees(const Quaternion& q) { return glm::degrees(glm::angle(q)); }

struct ClipTimeCase {
    float seconds;
    float legDegrees;  // the leg's turn from its rest
    float hipsUp;
};

TEST(ClipPose, KeysBlendAndHoldAndCountFromTheRest) {
    const GltfClip clip = TwoKeyClip();
    for (const ClipTimeCase& c : std::vector<ClipTimeCase>{
             {-1.f, 0.f, 0.f}, {0.f, 0.f, 0.f}, {1.f, 45.f, 0.1f}, {2.f, 90.f, 0.2f}, {5.f, 90.f, 0.2f}}) {
        SCOPED_TRACE(c.seconds);
        Pose pose;
        SampleClipPose(clip, c.seconds, pose);
        EXPECT_NEAR(TurnDegrees(pose[Bone::UpperLegL]), c.legDegrees, 1e-3f);
        EXPECT_NEAR(pose.hipsOffset.y, c.hipsUp, 1e-5f);
        // Bones the clip does not key keep the incoming pose.
        EXPECT_EQ(pose[Bone::UpperLegR], QuatIdentity);
    }
}

}  // namespace
