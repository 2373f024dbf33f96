// ShowState and HideState: hooks placed on a view's animator object, each watching one state of
// its controller (the show state "Show", the hide state "Hide" by default). Entering the state
// raises the first event; the second fires exactly once per entry, when the state has played
// once through or when it is left early, whichever comes first. AnimatedView subscribes to them
// when it shows and turns them into its show and hide moments.
#pragma once

#include <string>

#include "platform/anim/Animator.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/runtime/Event.h"

namespace game::ui {

class ViewStateHook : public engine::Component, public engine::IAnimatorStateListener {
public:
    std::string state;  // the controller state this hook sits on

    void Fields(engine::FieldVisitor& v) override { v.Field("state", state); }

    // The animator whose calls count; calls are ignored until it is set, and when the animator
    // on this object is another one.
    void SetAnimator(engine::Animator* animator) { _animator = animator; }
    engine::Animator* animator() const { return _animator.Get(); }
    bool wasExited() const { return _wasExited; }

    void OnStateEnter(const std::string& stateName) override;
    void OnStateExit(const std::string& stateName) override;
    // Runs after the animators have been evaluated this frame.
    void LateUpdate() override;

protected:
    explicit ViewStateHook(std::string defaultState) : state(std::move(defaultState)) {}
    virtual void RaiseEntered() = 0;
    virtual void RaiseExited() = 0;

private:
    bool Accepts(const std::string& stateName) const;
    void Exit();

    engine::Ref<engine::Animator> _animator;
    bool _inside = false;  // entered and not yet left
    bool _wasExited = false;
};

class ShowState final : public ViewStateHook {
public:
    engine::Event<> OnStateEntered;
    engine::Event<> OnStateExited;

    ShowState() : ViewStateHook("Show") {}

protected:
    void RaiseEntered() override { OnStateEntered.Raise(); }
    void RaiseExited() override { OnStateExited.Raise(); }
};

class HideState final : public ViewStateHook {
public:
    engine::Event<> OnHideBegin;
    engine::Event<> OnHideEnd;

    HideState() : ViewStateHook("Hide") {}

protected:
    void RaiseEntered() override { OnHideBegin.Raise(); }
    void RaiseExited() override { OnHideEnd.Raise(); }
};

}  // namespace game::ui
