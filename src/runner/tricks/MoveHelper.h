// MoveHelper: every move of a runner that is not plain path following: the four tricks of the
// trick zones, the ride along the bonus road, the jump to the finish and to the winner's platform
// and the turn towards the dialog point. Each move takes the runner off her path, animates the
// root and the `model` child with tweens, and (for the tricks and the bonus road) puts her back.
#pragma once

#include <functional>

#include "platform/math/Math.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/object/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/render/ParticleSystem.h"
#include "platform/runtime/Event.h"

namespace game {

class EntityMovement;
class EntityAnimator;
class IFXService;
class TrickZone;
class BonusRoad;

class MoveHelper : public engine::Component {
public:
    engine::Event<> OnLand;
    engine::Event<> OnJump;
    engine::Event<bool> OnToggleSwim;

    float flySpeed = 5.f;                       // path speed on the bonus road
    engine::Ref<engine::Transform> model;       // the visual child
    engine::Ref<engine::BoxCollider> collider;  // the runner's own box

    // `animator` may be null (the moves then run without animation); the effects service is
    // taken from the registry here and may be absent too.
    void Initialize(EntityMovement* movement, EntityAnimator* animator);

    void DoTrick(TrickZone& zone);
    // `onRoad` runs once the runner stands on the road's start, `onComplete` when she reaches its
    // end (before she jumps back down onto the level's road).
    void ShiftToBonusRoad(BonusRoad& road, std::function<void()> onRoad, std::function<void()> onComplete);
    // Off the end of the road onto the finish point; the runner does not return to her path.
    void JumpToFinish(engine::Transform* point, std::function<void()> onComplete, bool withAnim);
    void JumpToWinPlatform(engine::Transform* point, float delay, std::function<void()> onComplete);
    // Turns the runner to face the point.
    void FinishLookAt(engine::Transform* point);

    // Swimming through a pool right now.
    bool swimming() const { return _swimming; }

    void OnDestroy() override;
    void Fields(engine::FieldVisitor& v) override;

private:
    // What a trick reads of its zone, taken when it starts, so a zone that goes away mid-trick
    // (the level is torn down or shifted) cannot strand the runner.
    struct ZoneMove {
        engine::Vector3 start{0.f};
        engine::Vector3 end{0.f};
        float distance = 0.f;
        engine::Vector3 offset{0.f};
    };

    void ParkourTrick(const ZoneMove& zone);
    void JumpTrick(const ZoneMove& zone);
    void SlideTrick(const ZoneMove& zone);
    void SwimTrick(const ZoneMove& zone);
    void FinishSwim(const ZoneMove& zone);
    void JumpOffBonusRoad(float startY);

    void ResetRotation(float duration);
    // Root position + root forward × distance.
    engine::Vector3 ForwardTarget(float distance) const;
    // The x of `worldPoint` in the root's local space.
    float LocalX(const engine::Vector3& worldPoint) const;
    // Calls `onDone` once the root's world z has reached `endZ` (checked now, then every 0.2 s).
    engine::Task SurfaceWatch(float endZ, std::function<void()> onDone);

    void StopMove();
    void ResetMove();
    void DestroySwimFx();

    engine::Ref<EntityMovement> _movement;
    engine::Ref<EntityAnimator> _animator;
    IFXService* _fxService = nullptr;
    engine::Ref<engine::ParticleSystem> _swimFx;
    bool _swimming = false;
};

}  // namespace game
