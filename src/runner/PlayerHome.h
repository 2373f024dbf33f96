// PlayerHome: the heroine's part on the home level. She starts at the house's player point,
// her walk plays a soft step sound, and standing on a fill item tells the item she is there.
// The house's rooms holder and fill items implement the two small interfaces below.
#pragma once

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/runtime/Event.h"

namespace engine {
class Transform;
}

namespace game {

class EntityAnimator;
class ISoundsService;

// Where the heroine stands when the house opens (the rooms holder answers).
class IHomePlayerPlace {
public:
    virtual ~IHomePlayerPlace() = default;
    virtual engine::Transform* GetPlayerPoint() const = 0;
};

// A house item that fills while the heroine stands on it.
class IHomeFillItem {
public:
    virtual ~IHomeFillItem() = default;
    virtual void PlayerOn(bool on) = 0;
};

class PlayerHome : public engine::Component {
public:
    static constexpr float WalkStepVolume = 0.1f;

    engine::Ref<EntityAnimator> animator;

    // Given by the level construction before she starts.
    void SetRoomsHolder(IHomePlayerPlace* roomsHolder);

    void Awake() override;
    void Start() override;
    void OnDestroy() override { _walkStep.Reset(); }
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void Fields(engine::FieldVisitor& v) override;

private:
    void PlaceAtPlayerPoint();
    static IHomeFillItem* FillItemOf(engine::Collider& other);

    ISoundsService* _soundsService = nullptr;
    IHomePlayerPlace* _roomsHolder = nullptr;  // a scene object of the same level
    engine::Subscription _walkStep;
};

}  // namespace game
