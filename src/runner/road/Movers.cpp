/*
 * Drives repeating motion of road props by handing endless tweens to the tween system, so no
 * component here has per-frame code. The start methods read their settings once, when the tween is
 * made; a later change to a field takes effect only when the method is called again. Components
 * that can be restarted kill their old tween first, so two never drive the same property. Motioner
 * runs before its siblings start, takes over their autoStart, then sets their directions and
 * starts them by hand, while a Mover's leg-end event keeps a LookAtMover in step.
 */
#include "runner/road/Movers.h"

#include <spdlog/spdlog.h>

#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/tween/Tweens.h"

namespace game {

using namespace engine;

namespace {

Vector3 Abs(const Vector3& v) { return glm::abs(v); }

}  // namespace

// --- InARowMovers ---

void InARowMovers::Fields(FieldVisitor& v) {
    v.Field("targets", targets);
    v.Field("resetPoint", resetPoint);
    v.Field("duration", duration);
    v.Field("interval", interval);
}

void InARowMovers::Start() {
    for (size_t i = 0; i < targets.size(); ++i) {
        Transform* t = targets[i].Get();
        // An empty entry is skipped but keeps its index, leaving a gap of one interval in the row.
        if (!t) continue;
        Vector3 p = t->localPosition();
        p.x = resetPoint;
        t->SetLocalPosition(p);
        // The delay counts from Start: with interval 0.5, target 2 sets off after 1 s, half a
        // second behind target 1.
        _tweens.push_back(Tweens::LocalMoveX(*t, -resetPoint, duration)
                              .SetEase(Ease::InOutSine)
                              .SetDelay(static_cast<float>(i) * interval)
                              .SetLoops(-1, LoopType::Yoyo));
    }
}

void InARowMovers::OnDestroy() {
    for (const TweenHandle& h : _tweens) h.Kill();
    _tweens.clear();
}

// --- Rotator ---

void Rotator::Fields(FieldVisitor& v) {
    v.Field("target", target);
    v.Field("autoStart", autoStart);
    v.Field("direction", direction);
    v.Field("duration", duration);
    v.Field("delay", delay);
}

Transform& Rotator::Target() { return target ? *target : transform(); }

void Rotator::Start() {
    if (autoStart) Rotate();
}

void Rotator::Rotate() {
    _tween.Kill();
    Transform& t = Target();
    // The end angles are absolute, so the step is added to the current ones; Incremental then
    // carries each loop on from the last instead of snapping back.
    _tween = Tweens::LocalRotate(t, t.localEulerAngles() + direction, duration, RotateMode::FastBeyond360)
                 .SetEase(Ease::Linear)
                 .SetDelay(delay)
                 .SetLoops(-1, LoopType::Incremental);
}

void Rotator::Stop() {
    _tween.Kill();
    // Keeps a Start that has yet to run from spinning the target again.
    autoStart = false;
    // Stored in the same handle, so Rotate or OnDestroy also cancels the turn back.
    _tween = Tweens::LocalRotateQuaternion(Target(), QuatIdentity, StopTime);
}

void Rotator::OnDestroy() { _tween.Kill(); }

// --- Mover ---

void Mover::Fields(FieldVisitor& v) {
    v.Field("target", target);
    v.Field("autoStart", autoStart);
    v.Field("duration", duration);
    v.Field("delay", delay);
    v.Field("direction", direction);
    v.Field("startWithOffset", startWithOffset);
    v.Field("offset", offset);
}

Transform& Mover::Target() { return target ? *target : transform(); }

void Mover::Start() {
    if (autoStart) Move();
}

void Mover::Move() {
    _tween.Kill();
    Transform& t = Target();
    // Must precede the tween, whose end is measured from the shifted place: from x 0, offset 3 and
    // direction -6 slide between 3 and -3. Each call shifts again.
    if (startWithOffset) t.SetLocalPosition(t.localPosition() + offset);
    // The callback captures this, so the tween must not outlive the component; OnDestroy kills it.
    _tween = Tweens::LocalMove(t, t.localPosition() + direction, duration)
                 .SetEase(Ease::Linear)
                 .SetDelay(delay)
                 .SetLoops(-1, LoopType::Yoyo)
                 .OnStepComplete([this] { OnLoopComplete.Raise(); });
}

void Mover::OnDestroy() { _tween.Kill(); }

// --- Scaler ---

void Scaler::Fields(FieldVisitor& v) {
    v.Field("target", target);
    v.Field("autoStart", autoStart);
    v.Field("duration", duration);
    v.Field("delay", delay);
    v.Field("targetScale", targetScale);
}

void Scaler::Start() {
    if (autoStart) Scale();
}

void Scaler::Scale() {
    _tween.Kill();
    Transform& t = target ? *target : transform();
    // Pulses between the scale found at this call and targetScale, which is an absolute scale, not
    // a factor.
    _tween = Tweens::Scale(t, targetScale, duration).SetEase(Ease::Linear).SetDelay(delay).SetLoops(-1, LoopType::Yoyo);
}

void Scaler::OnDestroy() { _tween.Kill(); }

// --- LookAtMover ---

void LookAtMover::Fields(FieldVisitor& v) {
    v.Field("mover", mover);
    v.Field("target", target);
    v.Field("autoStart", autoStart);
    v.Field("direction", direction);
    v.Field("duration", duration);
}

Transform& LookAtMover::Target() { return target ? *target : transform(); }

void LookAtMover::Start() {
    // Subscribes even with autoStart off, so leg ends still turn a target that Motioner started.
    if (mover) _moverLoop = mover->OnLoopComplete.Subscribe([this] { LookAtDirection(); });
    if (autoStart) LookAtDirection();
}

void LookAtMover::LookAtDirection() {
    _tween.Kill();
    _tween = Tweens::LocalRotate(Target(), direction, duration);
    // The angles are absolute, so (0, 30, 0) turns to 30, then to -30, and so on.
    direction = -direction;
}

void LookAtMover::OnDestroy() {
    _moverLoop.Reset();
    _tween.Kill();
}

// --- Motioner ---

void Motioner::Fields(FieldVisitor& v) {
    v.Field("motionType", motionType);
    v.Field("direction", direction);
}

void Motioner::Awake() {
    // The motioner decides when (and whether) its siblings start.
    if (auto* m = GetComponent<Mover>()) m->autoStart = false;
    if (auto* r = GetComponent<Rotator>()) r->autoStart = false;
    if (auto* l = GetComponent<LookAtMover>()) l->autoStart = false;
}

void Motioner::Start() {
    Mover* mover = GetComponent<Mover>();
    Rotator* rotator = GetComponent<Rotator>();
    LookAtMover* lookAt = GetComponent<LookAtMover>();
    const bool right = direction == MotionDirection::Right;
    if (motionType == MotionType::Dynamic) {
        if (mover) {
            // Abs drops the authored signs, so the side alone decides: offset 3 and direction 6
            // become 3 and -6 on the right, -3 and 6 on the left. This holds for each axis.
            mover->offset = right ? Abs(mover->offset) : -Abs(mover->offset);
            mover->direction = right ? -Abs(mover->direction) : Abs(mover->direction);
        }
        if (rotator) rotator->direction = right ? Abs(rotator->direction) : -Abs(rotator->direction);
        if (lookAt) lookAt->direction = right ? -Abs(lookAt->direction) : Abs(lookAt->direction);
        // Comes after the signs are set, because Move reads offset and direction immediately.
        if (mover) mover->Move();
    } else {
        if (mover) mover->SetEnabled(false);
        if (lookAt) lookAt->SetEnabled(false);
    }
    // Spins in both modes; a Static prop keeps its authored direction.
    if (rotator) rotator->Rotate();
    if (lookAt) lookAt->LookAtDirection();
}

}  // namespace game
