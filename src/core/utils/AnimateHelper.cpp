/*
 * Starts tweens on a transform and returns at once; the values change later, as the tweens run.
 * The appear functions differ only in the delay and ease they pass to Appear.
 */
#include "core/utils/AnimateHelper.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

#include "platform/tween/Tweens.h"

namespace game {

using namespace engine;

// Keep t within 0 to 1: above 1 the power gets a negative base and yields NaN. At t = 0.6 the
// result is about 1.02, already past the final scale.
float AnimateHelper::BumpEase(float t) {
    const float pi = glm::pi<float>();
    return (2.f - t) * (t + std::pow(1.f - t, 2.2f) * std::sin(pi * t * (2.5f * t * t * t + 0.2f)));
}

static void Appear(Transform& target, float duration, float delay, std::function<void()> onComplete, bool bump) {
    // Set at once and not when the tween starts, so a delayed target stays invisible while it
    // waits.
    target.SetLocalScale(Vector3(0.f));
    TweenHandle tween = Tweens::Scale(target, Vector3(1.f), duration);
    if (delay > 0.f) tween.SetDelay(delay);
    if (bump) tween.SetEase([](float t) { return AnimateHelper::BumpEase(t); });
    if (onComplete) tween.OnComplete(std::move(onComplete));
}

void AnimateHelper::AppearScale(Transform& target, float duration, std::function<void()> onComplete) {
    Appear(target, duration, 0.f, std::move(onComplete), false);
}

void AnimateHelper::AppearScaleWithDelay(Transform& target, float duration, float delay,
                                         std::function<void()> onComplete) {
    Appear(target, duration, delay, std::move(onComplete), false);
}

void AnimateHelper::AppearBumpScale(Transform& target, float duration, std::function<void()> onComplete) {
    Appear(target, duration, 0.f, std::move(onComplete), true);
}

void AnimateHelper::PunchScale(Transform& target, float duration, float power) {
    // A tween still running would go on writing the scale during the punch. The reset to 1 keeps
    // quick repeated punches from starting at a half-punched size.
    Tweens::KillTarget(&target);
    target.SetLocalScale(Vector3(1.f));
    Tweens::PunchScale(target, Vector3(power), duration, /*vibrato=*/0, /*elasticity=*/0.f);
}

void AnimationHelper::RotateOnLoop(Transform& transform, float duration) {
    // The end angle is only the first loop's goal, and each loop adds the same half turn: from a
    // yaw of 30 it goes to 210, then 390. Linear easing avoids a slowdown where loops meet.
    const Vector3 end = transform.localEulerAngles() + Vector3(0.f, 180.f, 0.f);
    Tweens::LocalRotate(transform, end, duration, RotateMode::FastBeyond360)
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Incremental);
}

}  // namespace game
