/*
 * Puts the heroine at the house's player point, turns her walk-step events into a quiet sound, and
 * reports to fill items when she enters or leaves their triggers. The rooms holder has to be set
 * before Start, because the point is read once there.
 */
#include "runner/PlayerHome.h"

#include "core/data/GameEnums.h"
#include "core/services/AllServices.h"
#include "core/sound/SoundsService.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/physics/Collider.h"
#include "runner/EntityAnimator.h"

namespace game {

void PlayerHome::Awake() {
    _soundsService = AllServices::Container().Single<ISoundsService>();
    // An animator already assigned is kept; the child search only fills an empty reference.
    if (!animator) animator = GetComponentInChildren<EntityAnimator>();
}

void PlayerHome::SetRoomsHolder(IHomePlayerPlace* roomsHolder) { _roomsHolder = roomsHolder; }

void PlayerHome::Start() {
    PlaceAtPlayerPoint();
    if (EntityAnimator* anim = animator.Get()) {
        _walkStep = anim->OnWalkStep.Subscribe([this] {
            if (_soundsService) _soundsService->PlaySound(SoundID::WalkStep, WalkStepVolume);
        });
    }
}

void PlayerHome::PlaceAtPlayerPoint() {
    // With no holder or no point she stays where the scene put her.
    engine::Transform* point = _roomsHolder ? _roomsHolder->GetPlayerPoint() : nullptr;
    if (point) transform().SetPosition(point->position());
}

IHomeFillItem* PlayerHome::FillItemOf(engine::Collider& other) {
    if (!other.gameObject().CompareTag(TagsAndLayers::HomeFillItemTag)) return nullptr;
    // The tag is only a quick filter: a tagged object without the interface still gives null, so
    // both trigger handlers test the result.
    for (const auto& c : other.gameObject().components()) {
        if (auto* item = dynamic_cast<IHomeFillItem*>(c.get())) return item;
    }
    return nullptr;
}

void PlayerHome::OnTriggerEnter(engine::Collider& other) {
    if (IHomeFillItem* item = FillItemOf(other)) item->PlayerOn(true);
}

void PlayerHome::OnTriggerExit(engine::Collider& other) {
    if (IHomeFillItem* item = FillItemOf(other)) item->PlayerOn(false);
}

void PlayerHome::Fields(engine::FieldVisitor& v) { v.Field("animator", animator); }

}  // namespace game
