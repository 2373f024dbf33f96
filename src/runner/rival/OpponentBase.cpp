/*
 * Connects the rival's movement, tricks, look and path planning, then drives them from game
 * events. Awake looks the components up, so it has to run before Initialize, which hands them her
 * path and animator. From Start on, event handlers pass on starts, stops, the finish and the
 * result, while trigger contacts lead to the pool trick. Components are reached through refs
 * tested at each use, so a missing one drops its own step and leaves the others working.
 */
#include "runner/rival/OpponentBase.h"

#include "appearance/EntityBuilder.h"
#include "core/data/GameEnums.h"
#include "core/events/EventBus.h"
#include "platform/haptics/Haptics.h"
#include "platform/object/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/render/ParticleSystem.h"
#include "runner/EntityAnimator.h"
#include "runner/OpponentMovement.h"
#include "runner/level/LevelSetup.h"
#include "runner/rival/AIChoiceHandler.h"
#include "runner/road/Finish.h"
#include "runner/tricks/MoveHelper.h"
#include "runner/tricks/TrickZone.h"

namespace game {

void OpponentBase::Awake() {
    _movement = GetComponent<OpponentMovement>();
    _moveHelper = GetComponent<MoveHelper>();
    _builder = GetComponent<EntityBuilder>();
    _aiChoiceHandler = GetComponent<AIChoiceHandler>();
    // An animator assigned beforehand is kept; the search among her children is only a fallback.
    if (!animator) animator = GetComponentInChildren<EntityAnimator>();
}

void OpponentBase::Initialize(const LevelMetaData& levelMeta, LevelSetup* levelSetup, Finish* finish) {
    _finish = finish;
    AIChoiceHandler* choices = _aiChoiceHandler.Get();
    // Her path is planned before she is put on it, so she starts on the planned lane.
    if (choices) choices->Initialize(levelMeta.AIChance, levelSetup);
    engine::Spline* path = choices ? choices->Spline() : nullptr;
    // Without a planned path she runs on the level's own spline; if that is missing too, the
    // movement receives null.
    if (!path && levelSetup) path = levelSetup->levelSpline.Get();
    OpponentMovement* movement = _movement.Get();
    if (movement) movement->Initialize(path, animator.Get());
    if (MoveHelper* helper = _moveHelper.Get()) helper->Initialize(movement, animator.Get());
    if (EntityBuilder* builder = _builder.Get()) {
        builder->Initialize(movement);
        // She starts in the same shape as the heroine, so a right scale gate means the same to both.
        builder->ApplyStartScales(levelMeta.bodySetup.Get());
    }
}

void OpponentBase::Start() {
    _subscriptions += EventBus::OnGameStart.Subscribe([this] { StartMove(); });
    _subscriptions += EventBus::OnPlayerMoveChange.Subscribe([this](bool on) {
        if (on) {
            StartMove();
        } else {
            StopMove();
        }
    });
    _subscriptions += EventBus::OnRevive.Subscribe([this] { StartMove(); });
    _subscriptions += EventBus::OnFinish.Subscribe([this] { OnHeroineFinished(); });
    // Win and lose are told from the heroine's side, so her win is the rival's defeat.
    _subscriptions += EventBus::OnWin.Subscribe([this] {
        if (EntityAnimator* anim = animator.Get()) anim->PlayLose();
        if (engine::ParticleSystem* fx = cryFX.Get()) fx->Play();
    });
    _subscriptions += EventBus::OnLose.Subscribe([this] {
        if (EntityAnimator* anim = animator.Get()) anim->PlayWinDance();
    });
}

void OpponentBase::OnDestroy() { _subscriptions.Clear(); }

void OpponentBase::StartMove() {
    if (OpponentMovement* movement = _movement.Get()) movement->StartMove();
}

void OpponentBase::StopMove() {
    if (OpponentMovement* movement = _movement.Get()) movement->StopMove(true);
}

void OpponentBase::ResetMove() {
    if (OpponentMovement* movement = _movement.Get()) movement->ResetMove();
}

void OpponentBase::ResetAfterBonusRoadShift() {
    OpponentMovement* movement = _movement.Get();
    if (movement && !movement->Finished()) ResetMove();
}

// Ends her run in order: the movement is finished and stopped before the animation and the jump
// begin, so that path following does not compete with the jump for her position. The jump needs
// both a finish and a helper; without either she gets only the animation.
void OpponentBase::OnHeroineFinished() {
    OpponentMovement* movement = _movement.Get();
    if (movement) {
        movement->ForceFinish();
        movement->StopMove(false);
    }
    if (EntityAnimator* anim = animator.Get()) anim->PlayFinish();
    Finish* finish = _finish.Get();
    MoveHelper* helper = _moveHelper.Get();
    if (finish && helper) helper->JumpToFinish(finish->opponentPoint.Get(), nullptr, /*withAnim=*/true);
}

void OpponentBase::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().CompareTag(TagsAndLayers::TrickZoneTag)) return;
    // The search goes up through the parents because the tagged collider may sit below the object
    // that holds the zone.
    TrickZone* zone = other.gameObject().GetComponentInParent<TrickZone>();
    // She runs through the other zones; only the pool makes her swim.
    if (!zone || zone->type != TrickType::SwimmingPool) return;
    if (MoveHelper* helper = _moveHelper.Get()) helper->DoTrick(*zone);
    // The zone is activated and the haptic played even if she has no helper to do the trick.
    zone->Activate();
    engine::Haptics::MediumImpact();
}

void OpponentBase::Fields(engine::FieldVisitor& v) {
    v.Field("animator", animator);
    v.Field("cryFX", cryFX);
}

}  // namespace game
