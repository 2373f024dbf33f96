/*
 * Gives the pet's users its live renderers, a run or idle trigger, a way to attach it and an
 * endless turn. The turn is a tween that reaches the transform through a Ref, so its setter does
 * nothing once the transform is gone.
 */
#include "appearance/pets/Pet.h"

#include <memory>

#include "platform/object/GameObject.h"
#include "platform/tween/Tweens.h"

namespace game {

using namespace engine;

void Pet::Fields(FieldVisitor& v) {
    v.Field("riderHolder", riderHolder);
    v.Field("animator", animator);
    v.Field("hasMultipleAnims", hasMultipleAnims);
    v.Field("renderers", renderers);
    v.Field("root", root);
}

std::vector<Renderer*> Pet::Renderers() const {
    std::vector<Renderer*> out;
    for (const Ref<Renderer>& r : renderers) {
        if (r) out.push_back(r.Get());
    }
    return out;
}

void Pet::ToggleMove(bool on) {
    if (!hasMultipleAnims) return;
    if (Animator* a = animator.Get()) a->SetTrigger(on ? MoveKey : IdleKey);
}

void Pet::SetParent(Transform* parent) {
    transform().SetParent(parent, false);
    transform().SetLocalPosition(Vector3(0.f));
    transform().SetLocalRotation(Quaternion(1.f, 0.f, 0.f, 0.f));
}

void Pet::RotateOnLoop(float duration) {
    Transform& t = transform();
    Tweens::Kill(_turn);  // a new turn replaces the last one, not the pet's other moves
    const Quaternion start = t.localRotation();
    Ref<Transform> self(&t);
    // The angle keeps growing from turn to turn, so the pet never snaps back.
    auto angle = std::make_shared<float>(0.f);
    // Incremental loops add 180 degrees to the last end value: 0 to 180, then 180 to 360. Each
    // angle is applied on top of the rotation held at the call, so the turn begins where the pet
    // faced.
    _turn = Tweens::To([angle] { return *angle; },
               [angle, self, start](float a) {
                   *angle = a;
                   if (self) self->SetLocalRotation(start * EulerToQuat(Vector3(0.f, a, 0.f)));
               },
               180.f, duration)
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Incremental)
        .SetTarget(&t);
}

}  // namespace game
