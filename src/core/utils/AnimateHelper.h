// Tween shortcuts for making things appear and punching counters, used by screens and road
// objects, and the endless half-turn spin of rewards and pickups.
#pragma once

#include <functional>

#include "platform/object/Transform.h"

namespace game {

struct AnimateHelper {
    // The bump curve of AppearBumpScale: f(0) = 0, f(1) = 1, overshooting in between.
    static float BumpEase(float t);

    // Scale from 0 to 1 over `duration` with the default ease, then `onComplete`.
    static void AppearScale(engine::Transform& target, float duration, std::function<void()> onComplete = {});
    static void AppearScaleWithDelay(engine::Transform& target, float duration, float delay,
                                     std::function<void()> onComplete = {});
    static void AppearBumpScale(engine::Transform& target, float duration, std::function<void()> onComplete = {});
    // Kills the target's tweens, resets its scale to 1 and punches it by `power` on every axis.
    static void PunchScale(engine::Transform& target, float duration, float power);
};

struct AnimationHelper {
    // Half a turn of yaw per `duration`, for ever, adding up beyond 360 degrees.
    static void RotateOnLoop(engine::Transform& transform, float duration);
};

}  // namespace game
