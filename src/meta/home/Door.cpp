/*
 * Shows a door and sets its leaf to the open angles, either at once or with a delayed tween.
 */
#include "meta/home/Door.h"

#include "core/utils/AnimateHelper.h"
#include "platform/tween/Tweens.h"

namespace game::homebuild {

void Door::Fields(engine::FieldVisitor& v) {
    v.Field("target", target);
    v.Field("openVector", openVector);
    v.Field("openDuration", openDuration);
}

void Door::Open(bool immediately) {
    gameObject().SetActive(true);
    engine::GameObject* leaf = target.Get();
    if (immediately) {
        if (leaf) leaf->transform().SetLocalEulerAngles(openVector);
        return;
    }
    AnimateHelper::AppearScale(transform(), AppearDuration);
    if (leaf) {
        // The delay equals the 0.5 s of the appearance, so the leaf turns after it; with the
        // default openDuration the whole takes 1.1 s.
        engine::Tweens::LocalRotate(leaf->transform(), openVector, openDuration).SetDelay(SwingDelay);
    }
}

}  // namespace game::homebuild
