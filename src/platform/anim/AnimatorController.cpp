// Reading and checking animator controllers: the authored records are read through reflection,
// then every state, parameter and motion name is resolved to an index or a function.
#include "platform/anim/AnimatorController.h"

#include <algorithm>
#include <cmath>

#include "platform/assets/AssetErrors.h"
#include "platform/assets/JsonReader.h"

namespace engine {

namespace {

std::string Quote(std::string_view s) { return "\"" + std::string(s) + "\""; }

std::string MotionChoices() {
    std::string list;
    for (std::string_view name : PoseLibrary::Names()) {
        if (!list.empty()) list += ", ";
        list += name;
    }
    return list;
}

// The range checks in Compile pair this with a comparison: NaN already fails the comparison, but
// infinity passes a test such as "above 0" and is caught only here.
bool ControllerFinite(float f) { return std::isfinite(f); }

// Which modes make sense for which parameter type.
bool ModeFits(AnimatorConditionMode mode, AnimatorParameterType type) {
    // There is no default label; a value outside the enumerators falls through to the final return
    // and fits nothing.
    switch (mode) {
        case AnimatorConditionMode::If:
            return type == AnimatorParameterType::Trigger || type == AnimatorParameterType::Bool;
        case AnimatorConditionMode::IfNot: return type == AnimatorParameterType::Bool;
        case AnimatorConditionMode::Greater:
        case AnimatorConditionMode::Less:
            return type == AnimatorParameterType::Int || type == AnimatorParameterType::Float;
        // Equality is limited to Int, so a Float has to be compared with Greater or Less.
        case AnimatorConditionMode::Equals:
        case AnimatorConditionMode::NotEqual: return type == AnimatorParameterType::Int;
    }
    return false;
}

// The wording repeats the table in ModeFits by hand, so a change to one must be made in the other.
const char* ModeExpectation(AnimatorParameterType type) {
    switch (type) {
        case AnimatorParameterType::Trigger: return "a Trigger takes only If";
        case AnimatorParameterType::Bool: return "a Bool takes If or IfNot";
        case AnimatorParameterType::Int: return "an Int takes Equals, NotEqual, Greater or Less";
        case AnimatorParameterType::Float: return "a Float takes Greater or Less";
    }
    return "";
}

}  // namespace

const char* ParameterTypeName(AnimatorParameterType type) {
    for (const auto& [value, name] : EnumNames<AnimatorParameterType>::values) {
        if (value == type) return name;
    }
    return "?";
}

// Conditions store the index returned here, so the order of parameters must not change once
// transitions are compiled. The search is linear and returns the first match.
int AnimatorController::FindParameter(std::string_view name) const {
    for (size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

int AnimatorController::FindState(std::string_view name) const {
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

std::unique_ptr<AnimatorController> AnimatorController::Compile(const nlohmann::json& json, const std::string& file,
                                                                std::vector<std::string>& errors) {
    if (!json.is_object()) {
        errors.push_back(ErrorLine(file, "", "expected an object with parameters, states and transitions"));
        return nullptr;
    }
    AnimatorControllerDef def;
    // Reading problems do not stop the compile: they are added to errors, and the checks below run
    // on whatever def holds, so one load can report many faults.
    for (auto& line : ReadRecord(json, def, file)) errors.push_back(std::move(line));
    auto error = [&](const std::string& path, const std::string& problem) {
        errors.push_back(ErrorLine(file, path, problem));
    };

    auto c = std::make_unique<AnimatorController>();
    c->file = file;

    // The order of the passes matters: conditions look up c->parameters, and the default state and
    // transitions look up c->states, so both lists must be complete before those are resolved.
    for (size_t i = 0; i < def.parameters.size(); ++i) {
        AnimatorParameterDef& p = def.parameters[i];
        const std::string path = FieldPathIndex("parameters", i);
        if (p.name.empty()) {
            error(FieldPathJoin(path, "name"), "expected a parameter name");
            continue;
        }
        // The lookup covers only entries already accepted, so the first definition wins. Compiled
        // indices can differ from file positions: if entry 1 of three is dropped, entry 2 gets
        // index 1 while its messages still say 2.
        if (c->FindParameter(p.name) >= 0) {
            error(FieldPathJoin(path, "name"), "parameter " + Quote(p.name) + " is defined twice");
            continue;
        }
        // The parameter is kept with a default of 0, because dropping it would also make every
        // condition that names it fail.
        if (!ControllerFinite(p.defaultValue)) {
            error(FieldPathJoin(path, "default"), "expected a finite number");
            p.defaultValue = 0.f;
        }
        c->parameters.push_back(std::move(p));
    }

    for (size_t i = 0; i < def.states.size(); ++i) {
        AnimatorStateDef& s = def.states[i];
        const std::string path = FieldPathIndex("states", i);
        // "Any" is reserved: a transition whose from is "Any" is taken to leave from every state,
        // so a state of that name could never be its source.
        if (s.name.empty() || s.name == kAnyState) {
            error(FieldPathJoin(path, "name"), "expected a state name other than \"Any\"");
            continue;
        }
        if (c->FindState(s.name) >= 0) {
            error(FieldPathJoin(path, "name"), "state " + Quote(s.name) + " is defined twice");
            continue;
        }
        AnimatorState state;
        state.name = std::move(s.name);
        // The text ".glb#" decides the kind of motion: "Models/Characters/Clips.glb#Run" is looked
        // up as a model clip, while plain "Run" goes to PoseLibrary.
        if (s.motion.find(".glb#") != std::string::npos) {
            std::vector<std::string> problems;
            if (GltfModel::CheckPart(s.motion, "clip", problems)) {
                state.clip = GltfModel::FindClipByName(s.motion);
            } else {
                // A state with a bad motion is still added, with clip and motion both null, so
                // transitions naming it keep resolving.
                for (const std::string& p : problems) error(FieldPathJoin(path, "motion"), p);
            }
        } else if (!s.motion.empty()) {
            state.motion = PoseLibrary::Find(s.motion);
            if (!state.motion) {
                error(FieldPathJoin(path, "motion"),
                      "unknown motion " + Quote(s.motion) + "; expected one of " + MotionChoices());
            }
        }
        // Moved only now, because the lookups and messages above still read s.motion.
        state.motionName = std::move(s.motion);
        // Written as a negated comparison so that NaN is rejected too. The state is kept with a
        // length of 1 second.
        if (!(s.length > 0.f) || !ControllerFinite(s.length)) {
            error(FieldPathJoin(path, "length"), "expected a length in seconds above 0");
            s.length = 1.f;
        }
        // Unlike the length, a speed of 0 is accepted.
        if (!(s.speed >= 0.f) || !ControllerFinite(s.speed)) {
            error(FieldPathJoin(path, "speed"), "expected a speed of 0 or more");
            s.speed = 1.f;
        }
        state.length = s.length;
        state.speed = s.speed;
        state.loop = s.loop;
        for (size_t e = 0; e < s.events.size(); ++e) {
            AnimationEventDef& ev = s.events[e];
            const std::string evPath = FieldPathIndex(FieldPathJoin(path, "events"), e);
            // Both ends are allowed, and the negated form also rejects NaN. Only the faulty event
            // is dropped; the state and its other events stay.
            if (!(ev.time >= 0.f && ev.time <= 1.f)) {
                error(FieldPathJoin(evPath, "time"), "expected a normalized time from 0 to 1");
                continue;
            }
            if (ev.function.empty()) {
                error(FieldPathJoin(evPath, "function"), "expected the name of the event");
                continue;
            }
            state.events.push_back(std::move(ev));
        }
        // A stable sort keeps events that share a time in file order: times 0.5 (A), 0 (B), 0.5
        // (C) become B, A, C.
        std::stable_sort(state.events.begin(), state.events.end(),
                         [](const AnimationEventDef& a, const AnimationEventDef& b) { return a.time < b.time; });
        c->states.push_back(std::move(state));
    }
    // This only reports: the controller is still returned, with defaultState 0 although no state
    // has that index.
    if (c->states.empty()) error("states", "expected at least one state");

    // When the name is empty or unknown, defaultState stays 0, which is the first state that was
    // accepted, not necessarily the first in the file.
    if (!def.defaultState.empty()) {
        const int index = c->FindState(def.defaultState);
        if (index < 0) {
            error("defaultState", "no state " + Quote(def.defaultState));
        } else {
            c->defaultState = index;
        }
    }

    for (size_t i = 0; i < def.transitions.size(); ++i) {
        const AnimatorTransitionDef& t = def.transitions[i];
        const std::string path = FieldPathIndex("transitions", i);
        const bool fromAny = t.from == kAnyState;
        // For "Any" the index is also -1, so the test for a missing state has to look at fromAny
        // first.
        const int from = fromAny ? -1 : c->FindState(t.from);
        // Faults clear this flag instead of leaving the loop, so all problems of one transition
        // are reported together.
        bool ok = true;
        if (!fromAny && from < 0) {
            error(FieldPathJoin(path, "from"), "no state " + Quote(t.from) + " (or \"Any\")");
            ok = false;
        }
        AnimatorTransition out;
        out.to = c->FindState(t.to);
        if (out.to < 0) {
            error(FieldPathJoin(path, "to"), "no state " + Quote(t.to));
            ok = false;
        }
        for (size_t k = 0; k < t.conditions.size(); ++k) {
            const AnimatorConditionDef& cond = t.conditions[k];
            const std::string condPath = FieldPathIndex(FieldPathJoin(path, "conditions"), k);
            const int p = c->FindParameter(cond.parameter);
            if (p < 0) {
                error(FieldPathJoin(condPath, "parameter"), "no parameter " + Quote(cond.parameter));
                ok = false;
                continue;
            }
            const AnimatorParameterType type = c->parameters[static_cast<size_t>(p)].type;
            if (!ModeFits(cond.mode, type)) {
                error(FieldPathJoin(condPath, "mode"),
                      std::string("does not fit parameter ") + Quote(cond.parameter) + ": " + ModeExpectation(type));
                ok = false;
                continue;
            }
            out.conditions.push_back({p, cond.mode, cond.threshold});
        }
        // This tests the authored list, not out.conditions, so a transition whose conditions were
        // all rejected above gets only their messages.
        if (t.conditions.empty() && !t.hasExitTime) {
            error(path, "expected conditions or an exit time (it would fire every frame)");
            ok = false;
        }
        // The exit time is checked only when it is used. Values above 1 are valid: 2.5 means
        // halfway through the third play.
        if (t.hasExitTime && (!(t.exitTime >= 0.f) || !ControllerFinite(t.exitTime))) {
            error(FieldPathJoin(path, "exitTime"), "expected a normalized time of 0 or more");
            ok = false;
        }
        if (!(t.duration >= 0.f) || !ControllerFinite(t.duration)) {
            error(FieldPathJoin(path, "duration"), "expected a cross-fade duration in seconds, 0 or more");
            ok = false;
        }
        // One bad condition drops the whole transition; keeping it without that condition would
        // let it fire more often than authored.
        if (!ok) continue;
        out.hasExitTime = t.hasExitTime;
        out.exitTime = t.exitTime;
        out.duration = t.duration;
        out.canTransitionToSelf = t.canTransitionToSelf;
        if (fromAny) {
            c->anyTransitions.push_back(std::move(out));
        } else {
            // The reference by index is sound because states no longer grows or shrinks here.
            // Appending keeps file order within each state's list.
            c->states[static_cast<size_t>(from)].transitions.push_back(std::move(out));
        }
    }
    return c;
}

}  // namespace engine
