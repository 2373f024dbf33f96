// EntityMovement: the shared part of a runner's ride along the road. It drives the SplineFollower
// on its object: switching on and off, the speed ramp with inertia, riding another spline and
// back, and reporting the end of the level's road. PlayerMovement and OpponentMovement decide
// when the runner is driven forward.
#pragma once

#include "appearance/BuilderInterfaces.h"
#include "platform/math/Math.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/runtime/Event.h"
#include "platform/spline/Spline.h"
#include "platform/spline/SplineFollower.h"
#include "runner/EntityAnimator.h"

namespace game {

class EntityMovement : public engine::Component, public IEntityMovement {
public:
    engine::Event<> OnMoveEnd;          // the end of the base spline was reached
    engine::Event<bool> OnStateChange;  // moving or not

    engine::Ref<engine::Transform> target;  // shifted and turned by steering; empty: own transform
    float forwardSpeed = 10.f;              // path units per second
    bool inertiaOn = true;
    float forwardInertiaSpeed = 0.2f;  // change per second of the ramp factor
    bool isEnabled = false;

    // Takes the follower of this object and rides `spline` as the level's road. `animator` null:
    // the first EntityAnimator on this object or its children (none is fine).
    virtual void Initialize(engine::Spline* spline, EntityAnimator* animator = nullptr);

    void StartMove() override;
    void StopMove(bool stopAnim) override;
    // Back onto the follower's spline at the point nearest to where the runner now stands.
    void ResetMove();
    // Off the path like StopMove, but the run animation goes on (a ride carried by something else).
    void PauseMove() { Toggle(false); }

    void UpdateSpline(engine::Spline* newSpline);
    void ResetSpline();
    void SetOffset(const engine::Vector3& offset);
    void UpdateSpeed(float speed);
    void ResetSpeed();

    virtual bool CanMoveForward() const { return false; }

    engine::SplineFollower* follower() const { return _follower.Get(); }
    engine::Spline* baseSpline() const { return _baseSpline.Get(); }
    float lerpFactor() const { return _lerpFactor; }
    bool moveOn() const { return _moveOn; }

    void Update() override;
    void OnDestroy() override;
    void Fields(engine::FieldVisitor& v) override;

protected:
    // The base frame step: ramp or switch the follower, animate, report state changes.
    void UpdateMovement();
    engine::Transform& Target() const;

private:
    void Toggle(bool on);
    void PlayMove(bool on);
    void OnEndReached();

    bool _moveOn = false;
    float _lerpFactor = 0.f;
    float _startSpeed = 10.f;
    engine::Ref<engine::SplineFollower> _follower;
    engine::Ref<engine::Spline> _baseSpline;
    engine::Ref<EntityAnimator> _animator;
    bool _animMoving = false;  // last value given to the animator's "Move"
    engine::Subscription _endSubscription;
};

}  // namespace game
