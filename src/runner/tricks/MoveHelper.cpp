// MoveHelper: the tricks, the bonus road ride and the finish moves as tweens and sequences on the
// root and the model. Every tween and routine here is tied to this component or to the moved
// transforms, so a runner that goes away takes its moves with it without a callback firing.
#include "runner/tricks/MoveHelper.h"

#include <spdlog/spdlog.h>

#include "core/data/GameEnums.h"
#include "core/fx/FXService.h"
#include "core/services/AllServices.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"
#include "runner/EntityAnimator.h"
#include "runner/EntityMovement.h"
#include "runner/tricks/BonusRoad.h"
#include "runner/tricks/TrickZone.h"

namespace game {

namespace {

constexpr float kSurfaceCheckInterval = 0.2f;
constexpr float kSwimExitBeyond = 5.f;    // how far past the pool's end the runner lands
constexpr float kBonusJumpForward = 5.f;  // how far ahead of the road's end she lands again
constexpr float kBonusJumpPower = 15.f;
constexpr float kFinishJumpPower = 5.f;

// A callback that runs only while `owner` is alive: tweens on the root outlive a MoveHelper
// removed on its own, and routines end with it but their callbacks may be queued in tweens.
template <class F>
std::function<void()> Guarded(MoveHelper* owner, F f) {
    return [self = engine::Ref<MoveHelper>(owner), f = std::move(f)]() mutable {
        if (self) f();
    };
}

}  // namespace

void MoveHelper::Initialize(EntityMovement* movement, EntityAnimator* animator) {
    _movement = movement;
    _animator = animator;
    _fxService = AllServices::Container().Single<IFXService>();
    if (!movement) spdlog::warn("MoveHelper '{}': no EntityMovement: the runner will not return to her path", name());
}

// --- tricks ---

void MoveHelper::DoTrick(TrickZone& zone) {
    const ZoneMove move{zone.StartPoint(), zone.EndPoint(), zone.Distance(), zone.offset};
    switch (zone.type) {
        case TrickType::Parkour: ParkourTrick(move); return;
        case TrickType::Jump: JumpTrick(move); return;
        case TrickType::Slide: SlideTrick(move); return;
        case TrickType::SwimmingPool: SwimTrick(move); return;
    }
    spdlog::warn("MoveHelper '{}': trick zone '{}' has unknown type {}", name(), zone.name(),
                 static_cast<int>(zone.type));
}

void MoveHelper::ParkourTrick(const ZoneMove& zone) {
    StopMove();
    if (EntityAnimator* a = _animator.Get()) a->PlayParkour();
    OnJump.Raise();

    auto seq = engine::Tweens::Sequence().SetTarget(this);
    if (engine::Transform* m = model.Get()) {
        const float y0 = m->localPosition().y;
        ResetRotation(0.1f);
        seq.Insert(0.f, engine::Tweens::LocalMoveY(*m, y0 + zone.offset.y, 0.25f));
        // Lines the model up with the obstacle sideways; height belongs to the vault above and
        // depth to the root, so only x is taken from the start point.
        seq.Insert(0.f, engine::Tweens::MoveX(*m, zone.start.x, 0.1f));
        seq.Insert(1.25f, engine::Tweens::LocalMoveY(*m, y0, 0.25f));
    }
    seq.Insert(0.f, engine::Tweens::Move(transform(), ForwardTarget(zone.distance), 1.5f));
    seq.InsertCallback(1.25f, Guarded(this, [this] { OnLand.Raise(); }));
    seq.OnComplete(Guarded(this, [this] { ResetMove(); }));
}

void MoveHelper::JumpTrick(const ZoneMove& zone) {
    StopMove();
    if (EntityAnimator* a = _animator.Get()) a->PlayJump();
    OnJump.Raise();

    ResetRotation(0.1f);
    if (engine::Transform* m = model.Get()) engine::Tweens::LocalMoveX(*m, LocalX(zone.end), 1.f);
    engine::Tweens::Jump(transform(), ForwardTarget(zone.distance), zone.offset.y, 1, 1.f)
        .OnComplete(Guarded(this, [this] {
            ResetMove();
            OnLand.Raise();
        }));
}

void MoveHelper::SlideTrick(const ZoneMove& zone) {
    StopMove();
    if (EntityAnimator* a = _animator.Get()) a->PlaySlide();
    OnJump.Raise();

    // The box goes down for the bar at once and comes back however the slide ends, so a kill
    // (leaving the level) never leaves the runner with a shifted collider.
    const engine::Vector3 shift = zone.offset;
    engine::Ref<engine::BoxCollider> box = collider;
    if (engine::BoxCollider* c = box.Get()) c->center += shift;

    auto seq = engine::Tweens::Sequence().SetTarget(this);
    seq.Insert(0.f, engine::Tweens::Move(transform(), ForwardTarget(zone.distance), 1.5f));
    if (engine::Transform* m = model.Get()) seq.Insert(0.f, engine::Tweens::LocalMoveX(*m, LocalX(zone.end), 1.5f));
    seq.OnComplete(Guarded(this, [this] { ResetMove(); }));
    seq.OnKill([box, shift] {
        if (engine::BoxCollider* c = box.Get()) c->center -= shift;
    });
}

void MoveHelper::SwimTrick(const ZoneMove& zone) {
    StopMove();
    if (EntityAnimator* a = _animator.Get()) a->PlayJump(0);
    OnJump.Raise();

    ResetRotation(1.f);
    const engine::Vector3 root = transform().position();
    engine::Tweens::Move(transform(), engine::Vector3(root.x, root.y, zone.start.z), 1.f)
        .OnComplete(Guarded(this, [this, zone] {
            _swimming = true;
            if (EntityAnimator* a = _animator.Get()) {
                a->ChangeToSwimMove();
                a->PlayMove(true);
            }
            if (_fxService) {
                _fxService->SpawnFX(FxEnum::PoolStart, zone.start, 1.f);
                if (engine::Transform* m = model.Get())
                    _swimFx = _fxService->SpawnForeignFX(FxEnum::Swim, engine::Vector3(0.f), m);
            }
            OnToggleSwim.Raise(true);
            engine::Tweens::DelayedCall(0.5f, Guarded(this, [this] { ResetMove(); })).SetTarget(this);
            StartCoroutine(SurfaceWatch(zone.end.z, [this, zone] { FinishSwim(zone); }));
        }));
}

void MoveHelper::FinishSwim(const ZoneMove& zone) {
    _swimming = false;
    if (EntityAnimator* a = _animator.Get()) a->ChangeMoveIndex(0);
    JumpTrick(zone);

    StopMove();
    if (EntityAnimator* a = _animator.Get()) a->PlayJump();
    OnToggleSwim.Raise(false);
    DestroySwimFx();

    ResetRotation(0.1f);
    const engine::Vector3 end = zone.end;
    if (engine::Transform* m = model.Get()) engine::Tweens::LocalMoveX(*m, LocalX(end), 1.f);
    // Made after the jump trick's own jump, so over the same second this one sets the root last
    // and the runner lands beyond the pool on the road surface.
    engine::Tweens::Jump(transform(), engine::Vector3(end.x, 0.f, end.z + kSwimExitBeyond), 1.f, 1, 1.f)
        .OnComplete(Guarded(this, [this] { ResetMove(); }));
}

// --- bonus road ---

void MoveHelper::ShiftToBonusRoad(BonusRoad& road, std::function<void()> onRoad, std::function<void()> onComplete) {
    const float startY = transform().position().y;
    const engine::Vector3 start = road.StartPoint();
    const float endZ = road.EndPoint().z;
    engine::Ref<engine::Spline> roadSpline(road.Spline());
    if (!roadSpline) spdlog::warn("BonusRoad '{}': spline: not set; the runner stays on the level road", road.name());

    if (EntityMovement* m = _movement.Get()) m->PauseMove();
    ResetRotation(1.f);
    OnJump.Raise();

    const engine::Vector3 root = transform().position();
    engine::Tweens::Move(transform(), engine::Vector3(root.x, start.y, start.z), 1.f)
        .OnComplete(Guarded(
            this, [this, startY, endZ, roadSpline, onRoad = std::move(onRoad), onComplete = std::move(onComplete)] {
                if (onRoad) onRoad();
                if (EntityMovement* m = _movement.Get()) {
                    if (engine::Spline* s = roadSpline.Get()) m->UpdateSpline(s);
                    m->SetOffset(engine::Vector3(0.f));
                    m->ResetMove();
                    m->UpdateSpeed(flySpeed);
                }
                StartCoroutine(SurfaceWatch(endZ, [this, startY, onComplete] {
                    if (onComplete) onComplete();
                    JumpOffBonusRoad(startY);
                }));
            }));
}

void MoveHelper::JumpOffBonusRoad(float startY) {
    if (EntityMovement* m = _movement.Get()) m->ResetSpline();
    StopMove();
    if (EntityAnimator* a = _animator.Get()) a->PlayJump();
    const engine::Vector3 root = transform().position();
    const engine::Vector3 landing(root.x, startY, root.z + kBonusJumpForward);
    engine::Tweens::Jump(transform(), landing, kBonusJumpPower, 1, 1.f).OnComplete(Guarded(this, [this] {
        if (EntityMovement* m = _movement.Get()) {
            m->SetOffset(engine::Vector3(0.f));
            m->ResetMove();
            m->ResetSpeed();
        }
    }));
}

// --- finish ---

void MoveHelper::JumpToFinish(engine::Transform* point, std::function<void()> onComplete, bool withAnim) {
    if (!point) {
        spdlog::warn("MoveHelper '{}': JumpToFinish without a point; the runner stays where she is", name());
        if (onComplete) onComplete();
        return;
    }
    if (withAnim) {
        if (EntityAnimator* a = _animator.Get()) a->PlayFinishJump();
    }
    OnJump.Raise();

    auto seq = engine::Tweens::Sequence().SetTarget(this);
    seq.Insert(0.f, engine::Tweens::Jump(transform(), point->position(), kFinishJumpPower, 1, 1.f));
    seq.InsertCallback(1.f, Guarded(this, [this] { OnLand.Raise(); }));
    if (engine::Transform* m = model.Get()) {
        seq.Insert(0.f, engine::Tweens::LocalMoveX(*m, 0.f, 1.f));
        seq.Insert(0.f, engine::Tweens::LocalRotate(*m, engine::Vector3(0.f), 1.f));
        // Facing back along the road, towards the camera.
        seq.Insert(1.f, engine::Tweens::Rotate(*m, engine::Vector3(0.f, 180.f, 0.f), 1.f));
    }
    // The turn may be missing (no model), but the move still takes its two seconds.
    seq.InsertCallback(2.f, [onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
    });
}

void MoveHelper::JumpToWinPlatform(engine::Transform* point, float delay, std::function<void()> onComplete) {
    if (!point) {
        spdlog::warn("MoveHelper '{}': JumpToWinPlatform without a point; the runner stays where she is", name());
        if (onComplete) onComplete();
        return;
    }
    engine::Tweens::DelayedCall(delay, Guarded(this,
                                               [this] {
                                                   OnJump.Raise();
                                                   if (EntityAnimator* a = _animator.Get()) a->PlayWinJump();
                                               }))
        .SetTarget(this);
    engine::Tweens::Jump(transform(), point->position(), kFinishJumpPower, 1, 1.f)
        .SetDelay(delay + 0.1f)
        .OnComplete(Guarded(this, [this, onComplete = std::move(onComplete)] {
            if (onComplete) onComplete();
            OnLand.Raise();
        }));
}

void MoveHelper::FinishLookAt(engine::Transform* point) {
    ResetRotation(0.5f);
    if (!point) {
        spdlog::warn("MoveHelper '{}': FinishLookAt without a point", name());
        return;
    }
    // Level with the runner, so she turns without leaning.
    engine::Vector3 target = point->position();
    target.y = transform().position().y;
    engine::Tweens::LookAt(transform(), target, 0.5f);
}

// --- helpers ---

void MoveHelper::ResetRotation(float duration) {
    if (engine::Transform* m = model.Get()) engine::Tweens::LocalRotate(*m, engine::Vector3(0.f), duration);
}

engine::Vector3 MoveHelper::ForwardTarget(float distance) const {
    return transform().position() + transform().forward() * distance;
}

float MoveHelper::LocalX(const engine::Vector3& worldPoint) const {
    return transform().InverseTransformPoint(worldPoint).x;
}

engine::Task MoveHelper::SurfaceWatch(float endZ, std::function<void()> onDone) {
    while (transform().position().z < endZ) co_await engine::WaitForSeconds{kSurfaceCheckInterval};
    if (onDone) onDone();
}

void MoveHelper::StopMove() {
    if (EntityMovement* m = _movement.Get()) m->StopMove(true);
}

void MoveHelper::ResetMove() {
    if (EntityMovement* m = _movement.Get()) m->ResetMove();
}

void MoveHelper::DestroySwimFx() {
    // The effect was made for this swim alone: its whole object goes, not just the particles.
    if (engine::ParticleSystem* effect = _swimFx.Get()) engine::Destroy(&effect->gameObject());
    _swimFx = nullptr;
}

void MoveHelper::OnDestroy() {
    engine::Tweens::KillTarget(this);
    DestroySwimFx();
}

void MoveHelper::Fields(engine::FieldVisitor& v) {
    v.Field("flySpeed", flySpeed);
    v.Field("model", model);
    v.Field("collider", collider);
}

}  // namespace game
