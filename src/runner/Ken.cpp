/*
 * Plays the finish partner's reactions to three game events. Start subscribes to them, each
 * handler passes the moment to KenAnimator, and that sets triggers on its Animator. Initialize
 * supplies the level type, which decides whether he hugs; until then the type counts as regular.
 * The effects service and both references may be missing, and the handlers then leave out the step
 * that needs them.
 */
#include "runner/Ken.h"

#include "core/events/EventBus.h"
#include "core/fx/FXService.h"
#include "core/services/AllServices.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"
#include "platform/tween/Tweens.h"

namespace game {

using namespace engine;

void KenAnimator::Fields(FieldVisitor& v) {
    v.Field("_animator", _animator);
    v.Field("_winIndexesCount", _winIndexesCount);
}

void KenAnimator::Awake() {
    if (!_animator) _animator = GetComponent<Animator>();
}

// Looks the animator up again while the reference is empty, so one added after Awake is still
// found. The warning appears once per component, however many moments go unplayed.
Animator* KenAnimator::Target() {
    if (!_animator) _animator = GetComponent<Animator>();
    Animator* a = _animator.Get();
    if (!a && !_warnedMissing) {
        _warnedMissing = true;
        spdlog::warn("KenAnimator on '{}': no animator to drive", name());
    }
    return a;
}

void KenAnimator::Trigger(const char* parameter) {
    if (Animator* a = Target()) a->SetTrigger(parameter);
}

void KenAnimator::PlayWin() {
    Animator* a = Target();
    if (!a) return;
    // The index goes in before the trigger, so the chosen dance is already set when the controller
    // acts on the trigger.
    a->SetInteger(WinIndexKey, Random::Range(0, _winIndexesCount));
    a->SetTrigger(WinKey);
}

void Ken::Fields(FieldVisitor& v) {
    v.Field("animator", animator);
    v.Field("dialogPoint", dialogPoint);
}

void Ken::Initialize(const LevelMetaData& metaData) {
    _levelType = metaData.levelType;
    _fxService = AllServices::Container().Single<IFXService>();
}

void Ken::Start() {
    _subscriptions += EventBus::OnWin.Subscribe([this] { OnWin(); });
    _subscriptions += EventBus::OnWinPlace.Subscribe([this] { OnPlayerReached(); });
    _subscriptions += EventBus::OnFinishDialog.Subscribe([this] { OnDialog(); });
}

void Ken::OnDestroy() {
    _subscriptions.Clear();
    // A turn still running would go on rotating a transform that is being destroyed.
    Tweens::KillTarget(&transform());
}

void Ken::OnWin() {
    if (animator) animator->PlayWin();
}

void Ken::OnPlayerReached() {
    if (_levelType == LevelType::Regular && animator) animator->PlayHug();
    // A second try, for when Initialize has not run or found no service yet.
    if (!_fxService) _fxService = AllServices::Container().Single<IFXService>();
    if (!_fxService) {
        spdlog::warn("Ken: no effects service for the smile");
        return;
    }
    _fxService->SpawnFX(FxEnum::SmileEmoji, transform().position() + Vector3(0.f, SmileHeight, 0.f), SmileTime);
}

void Ken::OnDialog() {
    // With Ken at x = 2 and the point at x = 5, the mirrored target is 2 * 2 - 5 = -1, on his
    // other side at the same distance.
    if (dialogPoint) {
        // Facing the point mirrored through himself turns his back on the dialog.
        const Vector3 away = 2.f * transform().position() - dialogPoint->position();
        Tweens::LookAt(transform(), away, TurnTime);
    }
    if (animator) animator->PlayIdle();
}

}  // namespace game
