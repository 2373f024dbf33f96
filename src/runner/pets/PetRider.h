// PetRider: the heroine sitting on a pet, the level's own or the bonus road's flying mount. The
// pet goes under her model and her body onto the pet's saddle; her animator switches to the
// pet's riding move. A mount taken while she rides the level pet stands in for it until she
// gets off the mount, and then she is back on the level pet.
#pragma once

#include "appearance/pets/IPetRider.h"
#include "appearance/pets/Pet.h"
#include "platform/math/Math.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/object/Transform.h"
#include "platform/runtime/Event.h"

namespace game {

class EntityAnimator;
class EntityMovement;

class PetRider : public engine::Component, public IPetRider {
public:
    engine::Ref<engine::Transform> model;        // what a ridden pet is parented to
    engine::Ref<engine::Transform> riderTarget;  // her body, which sits on the pet

    void Initialize(EntityMovement* movement, EntityAnimator* animator);

    void RidePet(Pet* pet) override;
    // Off the pet ridden now (which hides); back on the pet she rode before it, if any, else
    // on her own feet.
    void DeactivatePet() override;
    Pet* CurrentPet() const override { return _currentPet.Get(); }

    void Start() override;
    void OnDestroy() override { _stateChange.Reset(); }
    void Fields(engine::FieldVisitor& v) override;

private:
    void Sit(Pet& pet);
    void RememberStart();

    engine::Ref<EntityMovement> _movement;
    engine::Ref<EntityAnimator> _animator;
    engine::Ref<Pet> _currentPet;
    // The pet a mount was taken over; she gets back on it.
    engine::Ref<Pet> _previousPet;
    engine::Ref<engine::Transform> _startRiderParent;
    engine::Vector3 _startRiderPosition{0.f};
    bool _remembered = false;
    engine::Subscription _stateChange;
};

}  // namespace game
