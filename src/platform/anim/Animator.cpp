// Playing an animator controller: parameters, the per-frame evaluation (time, events,
// transitions, cross-fades) and the hooks on the animator's object (see Animator.h).
#include "platform/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include <spdlog/spdlog.h>

#include "platform/anim/AnimatorSystem.h"
#include "platform/anim/ClipPose.h"
#include "platform/object/GameObject.h"
#include "platform/runtime/Time.h"

namespace engine {

namespace {
// Bounds the events one evaluation fires after a long hitch: a few loops, not hundreds.
constexpr int64_t kMaxLoopsPerStep = 4;

// Keeps NaN and infinity out of the times and parameters; a single NaN added to a running time
// would stay there for good.
float AnimatorFinite(float f, float fallback) { return std::isfinite(f) ? f : fallback; }

std::string WithArticle(AnimatorParameterType type) {
    return std::string(type == AnimatorParameterType::Int ? "an " : "a ") + ParameterTypeName(type);
}

// How many whole numbers k put k + mark inside (from, to], or [from, to] when `includeFrom`.
int64_t Crossings(double from, double to, double mark, bool includeFrom) {
    // From 0.9 to 1.3 with mark 0.25, hi is floor(1.05) = 1 and lo is floor(0.65) = 0, so there is
    // one crossing, at 1.25. When from equals the mark, lo is 0 without includeFrom and -1 with
    // it, which is what counts the starting point itself.
    const double hi = std::floor(to - mark);
    const double lo = includeFrom ? std::ceil(from - mark) - 1.0 : std::floor(from - mark);
    return hi > lo ? static_cast<int64_t>(hi - lo) : 0;
}
}  // namespace

Animator::Animator() = default;

// Repeats the removal done in OnDisable and OnDestroy, so that the system is told to drop this
// pointer however the object ends.
Animator::~Animator() { AnimatorSystem::Instance().Remove(this); }

void Animator::WarnOnce(const std::string& key, const std::string& message) {
    // The set is shared by all animators, so a key is logged once per run and not once per object.
    static std::set<std::string> warned;
    if (warned.insert(key).second) spdlog::warn("{}", message);
}

// --- controller and parameters ---

const AnimatorController* Animator::Controller() {
    // The cached pointer holds only for one resource generation and one path; a change of either
    // resolves the controller again. Other methods reach it through here so that _values matches
    // the controller's parameter list.
    if (_boundGeneration == Resources::Generation() && _boundPath == controller.path) return _controller;
    const AnimatorController* c = controller.Get();  // load problems are logged by Resources
    // Both keys are stored whether or not the load succeeded, so a missing controller is not
    // requested again on each call.
    _boundGeneration = Resources::Generation();
    _boundPath = controller.path;
    BindController(c);
    if (!_controller && !_warnedNoController) {
        _warnedNoController = true;
        spdlog::warn("Animator on '{}': {}; parameters and states are ignored", gameObject().name(),
                     controller.path.empty() ? std::string("no animator controller set")
                                             : "animator controller \"" + controller.path + "\" did not load");
    }
    return _controller;
}

void Animator::BindController(const AnimatorController* c) {
    // The asset may have been reloaded: keep parameter values and the state, by name.
    std::vector<std::pair<std::string, Value>> old;
    // Uses the animator's own copy of the names, because the previous controller may already have
    // been released.
    for (size_t i = 0; i < _paramNames.size() && i < _values.size(); ++i) old.emplace_back(_paramNames[i], _values[i]);

    // A controller without states counts as none, so later code can rely on at least one state.
    _controller = c && !c->states.empty() ? c : nullptr;
    _values.clear();
    _paramNames.clear();
    // The fade is dropped because its source index belongs to the old state list.
    _fading = false;
    _fromState = -1;
    if (!_controller) {
        _current = -1;
        return;
    }
    for (const AnimatorParameterDef& p : _controller->parameters) {
        Value v;
        // Only a Bool takes its default here; a Trigger starts unset whatever its default value
        // is.
        v.b = p.type == AnimatorParameterType::Bool && p.defaultValue != 0.f;
        v.i = static_cast<int>(std::lround(p.defaultValue));
        v.f = p.defaultValue;
        for (const auto& [name, value] : old) {
            if (name == p.name) v = value;
        }
        _values.push_back(v);
        _paramNames.push_back(p.name);
    }
    // The index may have moved after a reload, so the state is found again by name. If it is gone,
    // -1 makes the next evaluation enter the default state.
    _current = _current >= 0 ? _controller->FindState(_currentName) : -1;
}

// Resolves a name to an index into _values, or -1 if there is no controller, no such parameter or
// a different type. The setters then do nothing and the getters return false or zero.
int Animator::Param(std::string_view name, AnimatorParameterType type) {
    const AnimatorController* c = Controller();
    if (!c) return -1;
    const int index = c->FindParameter(name);
    if (index < 0) {
        WarnOnce(c->file + "|" + std::string(name),
                 fmt::format("Animator on '{}': no parameter \"{}\" in animator controller {}; ignored",
                             gameObject().name(), name, c->file));
        return -1;
    }
    const AnimatorParameterType actual = c->parameters[static_cast<size_t>(index)].type;
    if (actual != type) {
        // The requested type is part of the key, so each kind of wrong use of a parameter gets its
        // own warning.
        WarnOnce(c->file + "|" + std::string(name) + "|" + ParameterTypeName(type),
                 fmt::format("Animator on '{}': parameter \"{}\" of animator controller {} is {}, not {}; ignored",
                             gameObject().name(), name, c->file, WithArticle(actual), WithArticle(type)));
        return -1;
    }
    return index;
}

void Animator::SetTrigger(std::string_view name) {
    const int i = Param(name, AnimatorParameterType::Trigger);
    // The flag stays set across evaluations until a transition that reads it is taken or
    // ResetTrigger clears it.
    if (i >= 0) _values[static_cast<size_t>(i)].b = true;
}
void Animator::ResetTrigger(std::string_view name) {
    const int i = Param(name, AnimatorParameterType::Trigger);
    if (i >= 0) _values[static_cast<size_t>(i)].b = false;
}
void Animator::SetBool(std::string_view name, bool value) {
    const int i = Param(name, AnimatorParameterType::Bool);
    if (i >= 0) _values[static_cast<size_t>(i)].b = value;
}
void Animator::SetInteger(std::string_view name, int value) {
    const int i = Param(name, AnimatorParameterType::Int);
    if (i >= 0) _values[static_cast<size_t>(i)].i = value;
}
void Animator::SetFloat(std::string_view name, float value) {
    const int i = Param(name, AnimatorParameterType::Float);
    if (i >= 0) _values[static_cast<size_t>(i)].f = AnimatorFinite(value, 0.f);
}
bool Animator::GetTrigger(std::string_view name) {
    const int i = Param(name, AnimatorParameterType::Trigger);
    return i >= 0 && _values[static_cast<size_t>(i)].b;
}
bool Animator::GetBool(std::string_view name) {
    const int i = Param(name, AnimatorParameterType::Bool);
    return i >= 0 && _values[static_cast<size_t>(i)].b;
}
int Animator::GetInteger(std::string_view name) {
    const int i = Param(name, AnimatorParameterType::Int);
    return i >= 0 ? _values[static_cast<size_t>(i)].i : 0;
}
float Animator::GetFloat(std::string_view name) {
    const int i = Param(name, AnimatorParameterType::Float);
    return i >= 0 ? _values[static_cast<size_t>(i)].f : 0.f;
}
bool Animator::HasParameter(std::string_view name) {
    const AnimatorController* c = Controller();
    return c && c->FindParameter(name) >= 0;
}
bool Animator::HasState(std::string_view name) {
    const AnimatorController* c = Controller();
    return c && c->FindState(name) >= 0;
}

// With a duration of 0 the change is a cut, but it still waits for the next evaluation like any
// cross-fade.
void Animator::Play(std::string_view state, float normalizedTime) { CrossFade(state, 0.f, normalizedTime); }

void Animator::CrossFade(std::string_view state, float duration, float normalizedTime) {
    const AnimatorController* c = Controller();
    if (!c) return;
    if (c->FindState(state) < 0) {
        WarnOnce(c->file + "|state|" + std::string(state),
                 fmt::format("Animator on '{}': no state \"{}\" in animator controller {}; Play ignored",
                             gameObject().name(), state, c->file));
        return;
    }
    // The request is only recorded, and Evaluate carries it out. A second call before then
    // replaces the first.
    _pending.requested = true;
    // Kept by name, not by index, because the controller may be reloaded before the request is
    // carried out.
    _pending.state.assign(state);
    _pending.duration = std::max(0.f, AnimatorFinite(duration, 0.f));
    _pending.normalizedTime = std::max(0.f, AnimatorFinite(normalizedTime, 0.f));
}

// --- evaluation ---

void Animator::Evaluate(float deltaTime) {
    // Hooks and event handlers run inside this function; a nested run would move the time and the
    // state underneath the outer one.
    if (_evaluating) return;  // a hook asked for a nested evaluation
    _evaluating = true;
    // LateUpdate compares this with the current frame, so an animator is not advanced a second
    // time there.
    _evaluatedFrame = Time::frameCount();
    // Clears the flag on each of the early returns below.
    struct Guard {
        bool& flag;
        ~Guard() { flag = false; }
    } guard{_evaluating};

    const uint64_t generation = Resources::Generation();
    // Hooks run game code; if it dropped the cached assets, stop this evaluation.
    auto stillValid = [&] { return generation == Resources::Generation() && _controller && _current >= 0; };

    if (!Controller()) return;
    // An evaluation can come before Start, so the bones are bound by whichever runs first.
    if (!_bonesBound) BindBones();
    if (_pending.requested) {
        // Cleared before the change, so that a Play or CrossFade made from an enter or exit hook
        // survives as a request for the next evaluation.
        _pending.requested = false;
        const int target = _controller->FindState(_pending.state);
        if (target >= 0) {
            // With no current state there is nothing to fade from, so the duration is forced to 0.
            ChangeState(target, _current >= 0 ? _pending.duration : 0.f, _pending.normalizedTime);
        }
    }
    // Covers the first evaluation and a reload that lost the current state.
    if (_current < 0) EnterState(_controller->defaultState, 0.0);
    if (!stillValid()) return;

    const float step = std::max(0.f, AnimatorFinite(deltaTime, 0.f)) * std::max(0.f, AnimatorFinite(speed, 0.f));
    const AnimatorState& state = _controller->states[static_cast<size_t>(_current)];
    // True only for the first advance after entering a state. It makes the starting time count, so
    // an event at 0 fires once on entry and is not skipped.
    _firstAdvance = _freshState;
    _freshState = false;
    _previousTime = _time;
    // Time is counted in plays of the state and is not wrapped: a step of 0.5 s at speed 1 in a
    // state 2 s long adds 0.25, and 2.25 means a quarter into the third play.
    _time += static_cast<double>(step) * state.speed / state.length;
    if (_fading) {
        // The state being left keeps playing during the fade. At -1 the source is the frozen pose
        // in _fromPose, which has no time to advance.
        if (_fromState >= 0) {
            const AnimatorState& from = _controller->states[static_cast<size_t>(_fromState)];
            _fromTime += static_cast<double>(step) * from.speed / from.length;
        }
        _fadeElapsed += step;
        if (_fadeElapsed >= _fadeDuration) _fading = false;
    }

    // Events come before transitions, so those passed in this step still fire for the state that
    // is about to be left.
    FireEvents(_previousTime, _time, _firstAdvance);
    if (!stillValid()) return;

    // At most one transition is taken per evaluation, and the pose is applied afterwards, so a cut
    // shows the new state in the same frame.
    if (const AnimatorTransition* t = PickTransition()) {
        StartTransition(*t);
        if (!stillValid()) return;
    }
    ApplyPose();
}

void Animator::FireEvents(double from, double to, bool includeFrom) {
    const AnimatorState& state = _controller->states[static_cast<size_t>(_current)];
    if (state.events.empty()) return;
    const uint64_t generation = Resources::Generation();
    // Loop by loop so that events come out in time order even when a step spans loops.
    int64_t firstLoop = 0;
    int64_t lastLoop = 0;
    if (state.loop) {
        // A step from 0.9 to 2.1 visits loops 0 to 2, and an event at 0.5 fires once, at 1.5.
        // After a hitch from 0.5 to 10.2 the loops start at 6, and the events of the earlier ones
        // are dropped.
        lastLoop = static_cast<int64_t>(std::floor(to));
        firstLoop = std::max(static_cast<int64_t>(std::floor(from)), lastLoop - kMaxLoopsPerStep);
    }
    for (int64_t k = firstLoop; k <= lastLoop; ++k) {
        for (const AnimationEventDef& ev : state.events) {
            const double at = static_cast<double>(k) + ev.time;
            if (!(includeFrom ? at >= from : at > from) || at > to) continue;
            const std::string& name = ev.function;
            // Collected again for each event, because the handlers of the previous one may have
            // added or removed components.
            _receivers.clear();
            gameObject().GetComponents(_receivers);
            for (Component* c : _receivers) {
                if (!c->enabled()) continue;
                if (auto* r = dynamic_cast<IAnimationEventReceiver*>(c)) r->OnAnimationEvent(name);
            }
            if (generation != Resources::Generation()) return;  // the event list may be gone
        }
    }
}

const AnimatorTransition* Animator::PickTransition() const {
    // Transitions from any state are tried before the current state's own, and within each list
    // the first match wins, so list order is priority. Nothing is changed here; triggers are used
    // up in StartTransition.
    for (const AnimatorTransition& t : _controller->anyTransitions) {
        // Without this check a transition whose conditions stay true would restart its own target
        // at every evaluation.
        if (t.to == _current && !t.canTransitionToSelf) continue;
        if (t.hasExitTime && !ExitTimeReached(t)) continue;
        if (ConditionsHold(t)) return &t;
    }
    for (const AnimatorTransition& t : _controller->states[static_cast<size_t>(_current)].transitions) {
        if (t.hasExitTime && !ExitTimeReached(t)) continue;
        if (ConditionsHold(t)) return &t;
    }
    return nullptr;
}

bool Animator::ExitTimeReached(const AnimatorTransition& t) const {
    // With exit time 0.75 in a looping state, a step from 1.7 to 1.8 opens the exit, since it
    // passes 1.75. If the conditions fail in that step, the next chance is at 2.75.
    const AnimatorState& state = _controller->states[static_cast<size_t>(_current)];
    // A looping state offers an exit time below 1 once per loop, as the time passes it; every
    // other exit time stays open once reached.
    if (state.loop && t.exitTime < 1.f) return Crossings(_previousTime, _time, t.exitTime, _firstAdvance) > 0;
    return _time >= static_cast<double>(t.exitTime);
}

bool Animator::ConditionsHold(const AnimatorTransition& t) const {
    // All conditions must hold. An empty list holds at once, which lets a transition depend on its
    // exit time alone.
    for (const AnimatorCondition& cond : t.conditions) {
        const Value& v = _values[static_cast<size_t>(cond.parameter)];
        const bool isInt =
            _controller->parameters[static_cast<size_t>(cond.parameter)].type == AnimatorParameterType::Int;
        const float number = isInt ? static_cast<float>(v.i) : v.f;
        bool holds = false;
        switch (cond.mode) {
            case AnimatorConditionMode::If: holds = v.b; break;
            case AnimatorConditionMode::IfNot: holds = !v.b; break;
            case AnimatorConditionMode::Greater: holds = number > cond.threshold; break;
            case AnimatorConditionMode::Less: holds = number < cond.threshold; break;
            // For an Int parameter the comparison is made in whole numbers, with the threshold
            // rounded: 2.6 is compared as 3.
            case AnimatorConditionMode::Equals: holds = v.i == static_cast<int>(std::lround(cond.threshold)); break;
            case AnimatorConditionMode::NotEqual: holds = v.i != static_cast<int>(std::lround(cond.threshold)); break;
        }
        if (!holds) return false;
    }
    return true;
}

void Animator::StartTransition(const AnimatorTransition& t) {
    const int to = t.to;
    const float duration = t.duration;
    // Triggers are used up by the transition that read them.
    for (const AnimatorCondition& cond : t.conditions) {
        if (_controller->parameters[static_cast<size_t>(cond.parameter)].type == AnimatorParameterType::Trigger) {
            _values[static_cast<size_t>(cond.parameter)].b = false;
        }
    }
    // The triggers are cleared before the hooks run in here, so a hook that sets one again leaves
    // it set for a later evaluation. The transition belongs to the controller, which a hook may
    // cause to be released, so it is not read after this call.
    ChangeState(to, duration, 0.0);
}

// Sets up the fade first, while the old state and its time are still current, then runs the exit
// hooks and enters the new state.
void Animator::ChangeState(int state, float duration, double normalizedTime) {
    if (duration > 0.f && _current >= 0) {
        if (_fading) {
            // Interrupting a cross-fade: fade out of the blend as it looks now.
            SampleBlended(_scratchA);
            // Copied out of the scratch pose, which ApplyPose overwrites at the next sampling.
            _fromPose = _scratchA;
            _fromState = -1;
        } else {
            _fromState = _current;
            _fromTime = _time;
        }
        _fading = true;
        _fadeElapsed = 0.f;
        _fadeDuration = duration;
    } else {
        _fading = false;
        _fromState = -1;
    }
    ExitCurrent();
    // An exit hook may have rebound the animator to no controller; EnterState checks the index for
    // the other cases.
    if (!_controller) return;
    EnterState(state, normalizedTime);
}

// Enabled listeners on the same object hear the exit first, then the subscribers of onStateExit.
// _current still names the old state while they run.
void Animator::ExitCurrent() {
    if (_current < 0) return;
    _receivers.clear();
    gameObject().GetComponents(_receivers);
    for (Component* c : _receivers) {
        if (!c->enabled()) continue;
        if (auto* l = dynamic_cast<IAnimatorStateListener*>(c)) l->OnStateExit(_currentName);
    }
    onStateExit.Raise(_currentName);
}

void Animator::EnterState(int state, double normalizedTime) {
    // An exit hook may have rebound a reloaded controller, where the index means nothing.
    if (!_controller || state < 0 || static_cast<size_t>(state) >= _controller->states.size()) {
        _current = -1;
        return;
    }
    _current = state;
    // A copy, so the name outlives the controller and BindController can find the state again
    // after a reload.
    _currentName = _controller->states[static_cast<size_t>(state)].name;
    _time = normalizedTime;
    // Starting both times at the same point keeps the first step from counting events or exit
    // times that lie before the entry point.
    _previousTime = normalizedTime;
    _freshState = true;
    _receivers.clear();
    gameObject().GetComponents(_receivers);
    for (Component* c : _receivers) {
        if (!c->enabled()) continue;
        if (auto* l = dynamic_cast<IAnimatorStateListener*>(c)) l->OnStateEnter(_currentName);
    }
    onStateEnter.Raise(_currentName);
}

// --- poses ---

void Animator::SampleState(int state, double normalizedTime, Pose& out) const {
    out = Pose();
    const AnimatorState& s = _controller->states[static_cast<size_t>(state)];
    // A state with neither a clip nor a motion gives the empty pose set above.
    if (!s.motion && !s.clip) return;
    MotionTime time;
    // In a looping state 2.25 becomes phase 0.25; in any other state 1.4 stays at 1, which holds
    // the last frame. The seconds below are not wrapped: 2.25 plays of a 2 s state give 4.5.
    time.phase =
        static_cast<float>(s.loop ? normalizedTime - std::floor(normalizedTime) : std::clamp(normalizedTime, 0.0, 1.0));
    time.seconds = normalizedTime * s.length;
    if (s.clip) {
        // A clip spans one play of the state, whatever the two lengths.
        SampleClipPose(*s.clip, time.phase * s.clip->duration, out);
        return;
    }
    s.motion(time, out);
}

// The caller must not pass _scratchB as out, since the source state is sampled into it while out
// still holds the current state's pose.
void Animator::SampleBlended(Pose& out) {
    SampleState(_current, _time, out);
    if (!_fading) return;
    // The weight rises from 0 to 1 over the fade: 0.1 s into a fade of 0.4 s it is 0.25.
    const float weight = _fadeDuration > 0.f ? std::clamp(_fadeElapsed / _fadeDuration, 0.f, 1.f) : 1.f;
    const Pose* from = &_fromPose;
    if (_fromState >= 0) {
        SampleState(_fromState, _fromTime, _scratchB);
        from = &_scratchB;
    }
    BlendPoses(*from, out, weight, out);
}

void Animator::ApplyPose() {
    // Without bones there is nothing to write to, so sampling is skipped; events and transitions
    // have already run by then.
    if (_skeleton.boneCount() == 0) return;
    SampleBlended(_scratchA);
    _skeleton.Apply(_scratchA);
}

void Animator::BindBones() {
    // Set even if no bones are found, so the hierarchy is not searched at each evaluation. After
    // the hierarchy changes, Rebind searches it again.
    _bonesBound = true;
    _skeleton.Bind(transform(), [this](const GameObject& object) {
        // The test is true for an object that carries an Animator other than this one.
        const Animator* other = object.GetComponent<Animator>();
        return other && other != this;
    });
}

void Animator::Rebind() {
    _skeleton.Unbind();
    BindBones();
}

// --- lifecycle ---

void Animator::Start() {
    if (!_bonesBound) BindBones();
}

void Animator::OnEnable() { AnimatorSystem::Instance().Add(this); }

void Animator::OnDisable() { AnimatorSystem::Instance().Remove(this); }

void Animator::OnDestroy() { AnimatorSystem::Instance().Remove(this); }

void Animator::LateUpdate() {
    const int64_t frame = Time::frameCount();
    // A fallback for when the system has not run this frame. An animator already evaluated in this
    // frame, by a direct call for instance, is left alone too.
    if (AnimatorSystem::Instance().lastFrame() == frame || _evaluatedFrame == frame) return;
    WarnOnce("AnimatorSystem|missing",
             "Animator: AnimatorSystem is not in the frame loop; animators evaluate in their own LateUpdate");
    Evaluate(FrameDelta());
}

float Animator::FrameDelta() const {
    // realTime takes precedence over unscaledTime when both are set.
    if (realTime) return Time::realDeltaTime();
    return unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
}

}  // namespace engine
