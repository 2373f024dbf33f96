// EntityMovement: follower control, inertia ramp, spline switching and end-of-road reporting.
#include "runner/EntityMovement.h"

#include <algorithm>

#include "platform/object/GameObject.h"
#include "platform/runtime/Time.h"
#include "platform/spline/Spline.h"
#include "platform/spline/SplineFollower.h"
#include "runner/EntityAnimator.h"

namespace game {

// Takes the current forwardSpeed as the speed ResetSpeed returns to, and does so before the
// follower check, so it is kept even without a follower. Without one, the base spline stays unset
// and the end of the road is not listened to.
void EntityMovement::Initialize(engine::Spline* spline, EntityAnimator* animator) {
    _follower = GetComponent<engine::SplineFollower>();
    if (!target) target = &transform();
    _animator = animator ? animator : GetComponentInChildren<EntityAnimator>(true);
    _startSpeed = forwardSpeed;

    engine::SplineFollower* f = _follower.Get();
    if (!f) return;
    _baseSpline = spline;
    f->SetSpline(spline);
    f->followSpeed = forwardSpeed;
    f->SetEnabled(true);
    // The follower is enabled but holds still until Toggle or UpdateMovement switches following
    // on.
    f->SetFollow(false);
    _endSubscription = f->OnEndReached.Subscribe([this](double) { OnEndReached(); });
}

void EntityMovement::Update() {
    if (isEnabled) UpdateMovement();
}

// With inertia the factor gains or loses forwardInertiaSpeed per second within 0 to 1. At 0.2 and
// a forwardSpeed of 10, one second from rest gives a factor of 0.2 and a follow speed of 2; full
// speed takes five seconds. The animation ignores the ramp and switches at once.
void EntityMovement::UpdateMovement() {
    const bool on = CanMoveForward();
    if (engine::SplineFollower* f = _follower.Get()) {
        if (inertiaOn) {
            _lerpFactor += (on ? 1.f : -1.f) * forwardInertiaSpeed * engine::Time::deltaTime();
            _lerpFactor = std::clamp(_lerpFactor, 0.f, 1.f);
            f->followSpeed = forwardSpeed * _lerpFactor;
        } else if (f->follow() != on) {
            // Only on a change: switching on again would re-arm the end notification every frame.
            f->SetFollow(on);
        }
    }
    PlayMove(on);
    if (on != _moveOn) {
        _moveOn = on;
        OnStateChange.Raise(on);
    }
}

// Raises OnStateChange on every call, even for a repeated value, and leaves _moveOn and the ramp
// factor as they were.
void EntityMovement::Toggle(bool on) {
    isEnabled = on;
    if (engine::SplineFollower* f = _follower.Get()) f->SetFollow(on);
    OnStateChange.Raise(on);
}

void EntityMovement::StartMove() { Toggle(true); }

void EntityMovement::StopMove(bool stopAnim) {
    Toggle(false);
    // Needed here because a disabled Update no longer reaches PlayMove.
    if (stopAnim) PlayMove(false);
}

void EntityMovement::ResetMove() {
    if (engine::SplineFollower* f = _follower.Get()) {
        if (const engine::Spline* s = f->spline()) {
            // The projection stays inside the clip range, and the percent is set before following
            // resumes.
            const engine::SplineSample near = s->Project(transform().position(), f->ClipStart(), f->ClipEnd());
            f->SetPercent(near.percent);
        }
    }
    Toggle(true);
}

void EntityMovement::UpdateSpline(engine::Spline* newSpline) {
    engine::SplineFollower* f = _follower.Get();
    if (!f) return;
    f->SetSpline(newSpline);
    f->SetPercent(0.0);
}

// Unlike UpdateSpline, this sets no percent; ResetMove can then find the nearest point on the
// road.
void EntityMovement::ResetSpline() {
    if (engine::SplineFollower* f = _follower.Get()) f->SetSpline(_baseSpline.Get());
}

void EntityMovement::SetOffset(const engine::Vector3& offset) {
    if (engine::SplineFollower* f = _follower.Get()) f->motionOffset = engine::Vector2(offset.x, offset.y);
}

void EntityMovement::UpdateSpeed(float speed) {
    forwardSpeed = speed;
    if (engine::SplineFollower* f = _follower.Get()) f->followSpeed = speed;
}

void EntityMovement::ResetSpeed() { UpdateSpeed(_startSpeed); }

void EntityMovement::OnEndReached() {
    engine::SplineFollower* f = _follower.Get();
    // The bonus road ends before the level does: only the level's own spline finishes the run.
    if (!f || f->spline() == nullptr || f->spline() != _baseSpline.Get()) return;
    // Everything is stopped before OnMoveEnd goes out, so its listeners find the runner already at
    // rest.
    Toggle(false);
    f->SetEnabled(false);
    PlayMove(false);
    OnMoveEnd.Raise();
}

void EntityMovement::PlayMove(bool on) {
    if (on == _animMoving) return;
    _animMoving = on;
    if (EntityAnimator* a = _animator.Get()) a->PlayMove(on);
}

engine::Transform& EntityMovement::Target() const {
    engine::Transform* t = target.Get();
    return t ? *t : transform();
}

// The end handler captures a bare this, so it must not outlive the component.
void EntityMovement::OnDestroy() { _endSubscription.Reset(); }

void EntityMovement::Fields(engine::FieldVisitor& v) {
    v.Field("target", target);
    v.Field("forwardSpeed", forwardSpeed);
    v.Field("inertiaOn", inertiaOn);
    v.Field("forwardInertiaSpeed", forwardInertiaSpeed);
}

}  // namespace game
