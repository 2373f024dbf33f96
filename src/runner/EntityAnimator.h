// EntityAnimator: turns a runner's game moments (move, jump, slide, finish, win dance...) into
// the named parameters of its animation controller, and passes the walk animation's foot steps
// on as OnWalkStep.
#pragma once

#include <string>

#include "appearance/clothes/IWinDancer.h"
#include "platform/anim/Animator.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/runtime/Event.h"

namespace game {

class EntityAnimator : public engine::Component, public engine::IAnimationEventReceiver, public IWinDancer {
public:
    static constexpr const char* IdleKey = "Idle";
    static constexpr const char* MoveKey = "Move";
    static constexpr const char* MoveIndexKey = "MoveIndex";
    static constexpr const char* ParkourKey = "Parkour";
    static constexpr const char* JumpKey = "Jump";
    static constexpr const char* JumpIndexKey = "JumpIndex";
    static constexpr const char* SlideKey = "Slide";
    static constexpr const char* FinishKey = "Finish";
    static constexpr const char* FinishJumpKey = "FinishJump";
    static constexpr const char* WinJumpKey = "WinJump";
    static constexpr const char* WinKey = "Win";
    static constexpr const char* WinDanceIndexKey = "WinDanceIndex";
    static constexpr const char* RaiseEggKey = "RaiseEgg";
    static constexpr const char* LoseKey = "Lose";
    // The animation event the walk and run clips raise on each foot contact.
    static constexpr const char* FootStepEvent = "FootStep";

    engine::Event<> OnWalkStep;

    void PlayIdle();
    // Sets "Move" only when `on` differs from the last value given.
    void PlayMove(bool on);
    // Sets "MoveIndex" only when `index` differs from the last value given.
    void ChangeMoveIndex(int index);
    void ChangeToSwimMove() { ChangeMoveIndex(_swimIndex); }
    void PlayParkour();
    // A random one of the two jumps.
    void PlayJump();
    void PlayJump(int index);
    void PlaySlide();
    void PlayFinish();
    void PlayFinishJump();
    void PlayWinJump();
    // Dances the variant given by SetWinDanceIndex.
    void PlayWinDance() override;
    void PlayWinEggRaise();
    void PlayLose();
    void SetWinDanceIndex(int index) override { _winDanceIndex = index; }
    void OnStep() { OnWalkStep.Raise(); }

    bool Moving() const { return _moving; }
    int MoveIndex() const { return _moveIndex; }
    int WinDanceIndex() const { return _winDanceIndex; }
    engine::Animator* AnimatorController() const { return _animator.Get(); }

    void Awake() override;
    void OnAnimationEvent(const std::string& name) override;
    void Fields(engine::FieldVisitor& v) override;

private:
    // The animator to drive; null (logged once) when there is none.
    engine::Animator* Target();
    void Trigger(const char* name);

    engine::Ref<engine::Animator> _animator;
    bool _moving = false;
    int _moveIndex = 0;
    int _winDanceIndex = 0;
    int _swimIndex = 5;
    bool _warnedMissing = false;
};

}  // namespace game
