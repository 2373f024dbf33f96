// PoseLibrary: the procedural motions an animator state can play, by name ("Run", "Swim", ...).
// A motion is a small pure function of time that fills a Pose (rotations relative to each bone's
// rest pose), so the same time always gives the same pose and loops never drift.
//
//     MotionFn run = PoseLibrary::Find("Run");
//     Pose pose;  run({.phase = 0.25f, .seconds = 0.15}, pose);
#pragma once

#include <span>
#include <string_view>

#include "platform/anim/Skeleton.h"

namespace engine {

struct MotionTime {
    // Position in the motion, 0..1: the fraction of the current loop for looping states, the
    // progress (held at 1 once played through) for one-shot states.
    float phase = 0.f;
    // Seconds the state has played (speed included); for small live touches such as sobbing.
    double seconds = 0.0;
};

// Fills every bone the motion uses; bones it leaves alone keep their incoming value, so callers
// start from a rest Pose.
using MotionFn = void (*)(const MotionTime& time, Pose& pose);

class PoseLibrary {
public:
    // Null when there is no motion of that name.
    static MotionFn Find(std::string_view name);
    // Every motion name, in a fixed order.
    static std::span<const std::string_view> Names();
    // Convenience for tools and tests: the pose of `name` at `time` (rest pose when unknown).
    static Pose Sample(std::string_view name, const MotionTime& time);
};

}  // namespace engine
