/*
 * Ties the heroine on the home level to the house around her. SetRoomsHolder has to come before
 * Start: it stores the house that Start places her in, and gives her movement a floor test built
 * on it. After that she only reacts: the animator's walk steps play a sound, and trigger contacts
 * tell a fill spot when she arrives and when she leaves.
 */
#include "runner/PlayerHome.h"

#include "core/data/GameEnums.h"
#include "core/services/AllServices.h"
#include "core/sound/SoundsService.h"
#include "meta/home/FillItem.h"
#include "meta/home/RoomsHolder.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/physics/Collider.h"
#include "runner/EntityAnimator.h"
#include "runner/home/PlayerMovement.h"

namespace game {

void PlayerHome::Awake() {
    _soundsService = AllServices::Container().Single<ISoundsService>();
    if (!animator) animator = GetComponentInChildren<EntityAnimator>();
}

void PlayerHome::SetRoomsHolder(homebuild::RoomsHolder* roomsHolder) {
    _roomsHolder = roomsHolder;
    if (auto* movement = GetComponent<homebuild::PlayerMovement>()) {
        // The floor test holds its own reference to the house; without a house every position
        // counts as walkable.
        engine::Ref<homebuild::RoomsHolder> house(roomsHolder);
        movement->SetWalkable(
            [house](const engine::Vector3& position) { return !house || house->IsWalkable(position); });
    }
}

void PlayerHome::Start() {
    PlaceAtPlayerPoint();
    if (EntityAnimator* anim = animator.Get()) {
        // The callback captures this, so the subscription is kept and then dropped in OnDestroy.
        _walkStep = anim->OnWalkStep.Subscribe([this] {
            if (_soundsService) _soundsService->PlaySound(SoundID::WalkStep, WalkStepVolume);
        });
    }
}

void PlayerHome::PlaceAtPlayerPoint() {
    if (homebuild::RoomsHolder* house = _roomsHolder.Get()) transform().SetPosition(house->GetPlayerPoint());
}

// Null means an untagged object or a tagged one without a FillItem; both trigger handlers then do
// nothing.
homebuild::FillItem* PlayerHome::FillItemOf(engine::Collider& other) {
    if (!other.gameObject().CompareTag(TagsAndLayers::HomeFillItemTag)) return nullptr;
    return other.gameObject().GetComponent<homebuild::FillItem>();
}

void PlayerHome::OnTriggerEnter(engine::Collider& other) {
    if (homebuild::FillItem* item = FillItemOf(other)) item->PlayerOn(true);
}

void PlayerHome::OnTriggerExit(engine::Collider& other) {
    if (homebuild::FillItem* item = FillItemOf(other)) item->PlayerOn(false);
}

void PlayerHome::Fields(engine::FieldVisitor& v) { v.Field("animator", animator); }

}  // namespace game
