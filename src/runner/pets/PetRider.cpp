/*
 * Moves the rider's body between its own parent and a pet's saddle by reparenting transforms. Sit
 * does every mounting: RidePet calls it for a new pet, and DeactivatePet calls it to return to the
 * pet waiting underneath. The body's own parent and position are recorded before the first
 * mounting, because the last dismount restores them.
 */
#include "runner/pets/PetRider.h"

#include "platform/object/GameObject.h"
#include "runner/EntityAnimator.h"
#include "runner/EntityMovement.h"

namespace game {

using namespace engine;

namespace {
const Quaternion kPetRiderNoTurn(1.f, 0.f, 0.f, 0.f);
}

void PetRider::Fields(FieldVisitor& v) {
    v.Field("model", model);
    v.Field("riderTarget", riderTarget);
}

void PetRider::Initialize(EntityMovement* movement, EntityAnimator* animator) {
    _movement = movement;
    _animator = animator;
    // Drops the earlier subscription, so after a second call, even one with a null movement, the
    // old movement no longer drives the pet.
    _stateChange.Reset();
    if (movement) {
        // The pet is looked up when the event fires, so one subscription serves whichever pet is
        // ridden then. The handler holds this, which is why OnDestroy resets it.
        _stateChange = movement->OnStateChange.Subscribe([this](bool on) {
            if (Pet* pet = _currentPet.Get()) pet->ToggleMove(on);
        });
    }
    RememberStart();
}

void PetRider::Start() { RememberStart(); }

// A later call must not record again: by then the parent could be a saddle. Without a riderTarget
// the flag stays unset, so a later call can still record.
void PetRider::RememberStart() {
    // Taken once, before she ever sits on a pet (a pet may be ridden before Start runs).
    if (_remembered || !riderTarget) return;
    _remembered = true;
    _startRiderParent = riderTarget->parent();
    _startRiderPosition = riderTarget->localPosition();
}

void PetRider::RidePet(Pet* pet) {
    if (!pet) return;
    RememberStart();
    Pet* current = _currentPet.Get();
    if (current && current != pet) {
        // A mount over the level pet: the level pet waits, hidden, under her model.
        _previousPet = current;
        current->gameObject().SetActive(false);
    }
    Sit(*pet);
}

void PetRider::Sit(Pet& pet) {
    _currentPet = &pet;
    pet.gameObject().SetActive(true);
    pet.SetParent(model ? model.Get() : &transform());
    if (Transform* body = riderTarget.Get()) {
        body->SetParent(pet.RiderHolder(), false);
        body->SetLocalPosition(Vector3(0.f));
        body->SetLocalRotation(kPetRiderNoTurn);
    }
    if (EntityAnimator* anim = _animator.Get()) {
        anim->ChangeMoveIndex(pet.RiderAnimIndex());
        anim->PlayMove(true);
    }
    const EntityMovement* movement = _movement.Get();
    // The event reports later changes only, so the pet is given the present state here; with no
    // movement it is set moving.
    pet.ToggleMove(!movement || movement->isEnabled);
}

void PetRider::DeactivatePet() {
    if (Pet* current = _currentPet.Get()) current->gameObject().SetActive(false);
    _currentPet = nullptr;
    if (Pet* previous = _previousPet.Get()) {
        // Emptied before sitting, so the next dismount ends on her own feet.
        _previousPet = nullptr;
        Sit(*previous);
        return;
    }
    if (Transform* body = riderTarget.Get()) {
        body->SetParent(_startRiderParent.Get(), false);
        body->SetLocalPosition(_startRiderPosition);
        body->SetLocalRotation(kPetRiderNoTurn);
    }
    if (EntityAnimator* anim = _animator.Get()) anim->ChangeMoveIndex(0);
}

}  // namespace game
