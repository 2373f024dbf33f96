// PlayerHome: the heroine's part on the home level. She starts at the house's player point
// nearest the spot offered last, her walk plays a soft step sound, standing on a fill spot (a
// trigger tagged "HomeFillItem") tells the spot she is there, and her free walk keeps to the
// open rooms' floors.
#pragma once

#include "meta/home/RoomsHolder.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/runtime/Event.h"

namespace engine {
class Transform;
}

namespace game::homebuild {
class FillItem;
}  // namespace game::homebuild

namespace game {

class EntityAnimator;
class ISoundsService;

class PlayerHome : public engine::Component {
public:
    static constexpr float WalkStepVolume = 0.1f;

    engine::Ref<EntityAnimator> animator;

    // Given by the level construction before she starts.
    void SetRoomsHolder(homebuild::RoomsHolder* roomsHolder);

    void Awake() override;
    void Start() override;
    void OnDestroy() override { _walkStep.Reset(); }
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void Fields(engine::FieldVisitor& v) override;

private:
    void PlaceAtPlayerPoint();
    static homebuild::FillItem* FillItemOf(engine::Collider& other);

    ISoundsService* _soundsService = nullptr;
    engine::Ref<homebuild::RoomsHolder> _roomsHolder;  // a scene object of the same level
    engine::Subscription _walkStep;
};

}  // namespace game
