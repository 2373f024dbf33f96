// Animator: the component that plays an AnimatorController on its object. Game code sets named
// parameters (SetTrigger, SetBool, SetInteger, SetFloat) or jumps to a state (Play); once per
// frame, after every Update, AnimatorSystem evaluates the animator: time advances, animation
// events fire, at most one transition is taken, and the state's procedural pose (cross-faded
// during a transition) is written onto the figure's bones (see Skeleton.h).
//
// Hooks on the animator's own object: components implementing IAnimationEventReceiver get each
// animation event; components implementing IAnimatorStateListener, then the onStateEnter and
// onStateExit events, get state changes. A transition (or Play) exits the old state and enters
// the new one at the moment it is taken, in that order, even when it then cross-fades.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimatorController.h"
#include "platform/anim/Skeleton.h"
#include "platform/object/Component.h"
#include "platform/runtime/Event.h"

namespace engine {

// Components on an animator's object that want its animation events ("FootStep", ...).
class IAnimationEventReceiver {
public:
    virtual ~IAnimationEventReceiver() = default;
    virtual void OnAnimationEvent(const std::string& name) = 0;
};

// Components on an animator's object that follow its states.
class IAnimatorStateListener {
public:
    virtual ~IAnimatorStateListener() = default;
    virtual void OnStateEnter(const std::string& state) = 0;
    virtual void OnStateExit(const std::string& state) = 0;
};

class Animator : public Component {
public:
    AnimatorControllerRef controller;
    float speed = 1.f;          // multiplies every state's speed; below 0 counts as 0
    bool unscaledTime = false;  // plays on unscaled time (screens that animate at any time scale)
    bool realTime = false;      // plays on real time, also while the game is paused (the screens)

    Event<const std::string&> onStateEnter;
    Event<const std::string&> onStateExit;

    Animator();
    ~Animator() override;

    void Fields(FieldVisitor& v) override {
        v.Field("controller", controller);
        v.Field("speed", speed);
        v.Field("unscaledTime", unscaledTime);
        v.Field("realTime", realTime);
    }

    // The seconds this animator advances by in the current frame.
    float FrameDelta() const;

    // Parameters. A name the controller lacks, or of another type, is logged once (naming the
    // controller) and ignored; getters then return false / 0.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    void SetInteger(std::string_view name, int value);
    void SetFloat(std::string_view name, float value);
    bool GetTrigger(std::string_view name);  // still set, not yet used by a transition
    bool GetBool(std::string_view name);
    int GetInteger(std::string_view name);
    float GetFloat(std::string_view name);
    bool HasParameter(std::string_view name);
    bool HasState(std::string_view name);

    // Jumps to `state` at the next evaluation (cutting, or cross-fading over `duration` seconds),
    // starting at `normalizedTime`. An unknown state is logged once and ignored.
    void Play(std::string_view state, float normalizedTime = 0.f);
    void CrossFade(std::string_view state, float duration, float normalizedTime = 0.f);

    // The state being played ("" before the first evaluation or without a controller). During a
    // cross-fade this is already the state faded to.
    const std::string& currentStateName() const { return _currentName; }
    // Time in the current state in plays of it: 0.5 halfway through the first play, 2.25 a
    // quarter into the third loop; one-shot states keep counting past 1 while they hold.
    float normalizedTime() const { return static_cast<float>(_time); }
    bool IsInTransition() const { return _fading; }

    // One evaluation over `deltaTime` seconds (before the animator's and the state's speed).
    // AnimatorSystem calls it once per frame; tools may call it directly.
    void Evaluate(float deltaTime);
    // Puts the bones back to rest and finds them again under this object, capturing the new
    // rest pose: call it after replacing the figure's model. Subtrees holding another Animator
    // belong to that one and are not searched.
    void Rebind();
    const SkeletonBinding& skeleton() const { return _skeleton; }
    // The frame (Time::frameCount) of the last evaluation, -1 before the first.
    int64_t lastEvaluatedFrame() const { return _evaluatedFrame; }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void LateUpdate() override;

private:
    struct Value {
        bool b = false;  // Trigger and Bool
        int i = 0;
        float f = 0.f;
    };
    enum class Access : uint8_t { Read, Write };

    // The controller, (re)bound when its asset changed; null when there is none.
    const AnimatorController* Controller();
    void BindController(const AnimatorController* c);
    // Index of `name` when it is a parameter of `type`; -1 (logged once) otherwise.
    int Param(std::string_view name, AnimatorParameterType type);
    // Once per process for each key, so many animators sharing a controller do not repeat it.
    static void WarnOnce(const std::string& key, const std::string& message);

    void BindBones();
    void EnterState(int state, double normalizedTime);
    void ExitCurrent();
    void StartTransition(const AnimatorTransition& t);
    void ChangeState(int state, float duration, double normalizedTime);
    bool ConditionsHold(const AnimatorTransition& t) const;
    bool ExitTimeReached(const AnimatorTransition& t) const;
    const AnimatorTransition* PickTransition() const;
    void FireEvents(double from, double to, bool includeFrom);
    void SampleState(int state, double normalizedTime, Pose& out) const;
    void SampleBlended(Pose& out);
    void ApplyPose();

    const AnimatorController* _controller = nullptr;
    std::string _boundPath;
    uint64_t _boundGeneration = 0;
    std::vector<Value> _values;
    std::vector<std::string> _paramNames;  // to carry values across a reload of the asset

    int _current = -1;
    std::string _currentName;
    double _time = 0.0;          // normalized time in the current state
    double _previousTime = 0.0;  // before this evaluation's advance
    bool _freshState = true;     // the current state has not advanced yet
    bool _firstAdvance = false;  // this evaluation's advance was the state's first

    bool _fading = false;
    int _fromState = -1;  // state faded out of, or -1 for the frozen _fromPose
    double _fromTime = 0.0;
    float _fadeElapsed = 0.f;
    float _fadeDuration = 0.f;
    Pose _fromPose;
    Pose _scratchA;
    Pose _scratchB;

    struct PendingPlay {
        bool requested = false;
        std::string state;
        float duration = 0.f;
        float normalizedTime = 0.f;
    } _pending;

    SkeletonBinding _skeleton;
    bool _bonesBound = false;
    bool _evaluating = false;
    int64_t _evaluatedFrame = -1;
    bool _warnedNoController = false;
    std::vector<Component*> _receivers;  // reused by dispatches
};

}  // namespace engine
