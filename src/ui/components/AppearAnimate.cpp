/*
 * Each enabled effect first puts the transform in its starting state at once, then tweens it to
 * the final one, so the object already waits small or shifted during the start delay. Scale and
 * position work independently and share only that delay.
 */
#include "ui/components/AppearAnimate.h"

#include "platform/object/Transform.h"
#include "platform/tween/Tweens.h"
#include "ui/components/AnimationDescriptors.h"

namespace game {

using namespace engine;

void AppearAnimate::Fields(FieldVisitor& v) {
    v.Field("startDelay", startDelay);
    v.Field("scaleAnimate", scaleAnimate);
    v.Field("scaleDuration", scaleDuration);
    EaseField(v, "scaleEase", scaleEase);
    v.Field("positionAnimate", positionAnimate);
    v.Field("moveDuration", moveDuration);
    v.Field("offset", offset);
    EaseField(v, "moveEase", moveEase);
}

void AppearAnimate::Start() {
    Transform& t = transform();
    if (scaleAnimate) {
        t.SetLocalScale(Vector3(0.f));
        Tweens::Scale(t, Vec3::One, scaleDuration).SetEase(scaleEase).SetDelay(startDelay);
    }
    if (positionAnimate) {
        // Read before the shift, since it is the tween's end value: placed at (10, 0, 0) with
        // offset (0, 5, 0), the object starts at (10, 5, 0) and slides back.
        const Vector3 placed = t.localPosition();
        t.SetLocalPosition(placed + offset);
        Tweens::LocalMove(t, placed, moveDuration).SetEase(moveEase).SetDelay(startDelay);
    }
}

}  // namespace game
