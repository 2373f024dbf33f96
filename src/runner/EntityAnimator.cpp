/*
 * Translates calls such as jump or slide into triggers, bools and integers on an Animator. Every
 * play method reaches the Animator through Target, which does nothing worse than warn when none is
 * found, so callers need no check of their own. Move state and move index are remembered to skip
 * repeated writes, and foot step events travel the other way, out through OnStep.
 */
#include "runner/EntityAnimator.h"

#include "platform/object/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"

namespace game {

using namespace engine;

void EntityAnimator::Fields(FieldVisitor& v) {
    v.Field("_animator", _animator);
    v.Field("_winDanceIndex", _winDanceIndex);
    v.Field("_swimIndex", _swimIndex);
}

void EntityAnimator::Awake() {
    if (!_animator) _animator = GetComponent<Animator>();
}

Animator* EntityAnimator::Target() {
    // The lookup is repeated while the reference is empty, so an animator added after Awake is
    // still picked up.
    if (!_animator) _animator = GetComponent<Animator>();
    Animator* a = _animator.Get();
    if (!a && !_warnedMissing) {
        _warnedMissing = true;
        spdlog::warn("EntityAnimator on '{}': no animator to drive", name());
    }
    return a;
}

void EntityAnimator::Trigger(const char* parameter) {
    if (Animator* a = Target()) a->SetTrigger(parameter);
}

void EntityAnimator::PlayIdle() { Trigger(IdleKey); }

void EntityAnimator::PlayMove(bool on) {
    // Lets callers pass the state on every frame without writing the parameter again.
    if (on == _moving) return;
    _moving = on;
    if (Animator* a = Target()) a->SetBool(MoveKey, on);
}

void EntityAnimator::ChangeMoveIndex(int index) {
    if (index == _moveIndex) return;
    _moveIndex = index;
    if (Animator* a = Target()) a->SetInteger(MoveIndexKey, index);
}

void EntityAnimator::PlayParkour() { Trigger(ParkourKey); }

void EntityAnimator::PlayJump() { PlayJump(Random::Range(0, 2)); }

void EntityAnimator::PlayJump(int index) {
    Animator* a = Target();
    if (!a) return;
    // The index goes in before the trigger, so the jump is chosen with this value and not the
    // previous one.
    a->SetInteger(JumpIndexKey, index);
    a->SetTrigger(JumpKey);
}

void EntityAnimator::PlaySlide() { Trigger(SlideKey); }
void EntityAnimator::PlayFinish() { Trigger(FinishKey); }
void EntityAnimator::PlayFinishJump() { Trigger(FinishJumpKey); }
void EntityAnimator::PlayWinJump() { Trigger(WinJumpKey); }

void EntityAnimator::PlayWinDance() {
    Animator* a = Target();
    if (!a) return;
    a->SetInteger(WinDanceIndexKey, _winDanceIndex);
    a->SetTrigger(WinKey);
}

void EntityAnimator::PlayWinEggRaise() { Trigger(RaiseEggKey); }
void EntityAnimator::PlayLose() { Trigger(LoseKey); }

void EntityAnimator::OnAnimationEvent(const std::string& event) {
    // Events with other names are ignored.
    if (event == FootStepEvent) OnStep();
}

}  // namespace game
