// AnimatorController: the asset an Animator plays (JSON under "Animators/"): its parameters,
// states with their motion, length and events, the default state and the transitions between
// states. Loading checks every name it refers to, so an Animator can trust the compiled form.
// A state's motion is a procedural motion of PoseLibrary by name, or a clip of a model file
// ("Models/Characters/Clips.glb#Run").
//
//   { "parameters": [ { "name": "Move", "type": "Bool" }, { "name": "Jump", "type": "Trigger" } ],
//     "defaultState": "Idle",
//     "states": [ { "name": "Idle", "motion": "Idle", "length": 3 },
//                 { "name": "Run", "motion": "Run", "length": 0.6,
//                   "events": [ { "time": 0, "function": "FootStep" }, { "time": 0.5, "function": "FootStep" } ] },
//                 { "name": "Jump", "motion": "Jump", "loop": false, "length": 0.8 } ],
//     "transitions": [ { "from": "Idle", "to": "Run", "conditions": [ { "parameter": "Move" } ], "duration": 0.2 },
//                      { "from": "Any", "to": "Jump", "conditions": [ { "parameter": "Jump" } ] },
//                      { "from": "Jump", "to": "Idle", "hasExitTime": true, "exitTime": 1 } ] }
//
// Parameter "default" is a number (Bool: 0 or 1). Condition modes: "If" (trigger set / bool true,
// the default), "IfNot" (bool false), "Equals", "NotEqual" (Int), "Greater", "Less" (Int, Float)
// against "threshold". Times: state "length" in seconds at speed 1; event "time" and "exitTime"
// normalized (1 = one play of the state); transition "duration" (the cross-fade) in seconds.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/anim/PoseLibrary.h"
#include "platform/assets/Reflection.h"
#include "platform/assets/Resources.h"
#include "platform/render/GltfModel.h"

namespace engine {

enum class AnimatorParameterType { Trigger, Bool, Int, Float };
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

template <>
struct EnumNames<AnimatorParameterType> {
    static constexpr std::pair<AnimatorParameterType, const char*> values[] = {
        {AnimatorParameterType::Trigger, "Trigger"},
        {AnimatorParameterType::Bool, "Bool"},
        {AnimatorParameterType::Int, "Int"},
        {AnimatorParameterType::Float, "Float"},
    };
};

template <>
struct EnumNames<AnimatorConditionMode> {
    static constexpr std::pair<AnimatorConditionMode, const char*> values[] = {
        {AnimatorConditionMode::If, "If"},           {AnimatorConditionMode::IfNot, "IfNot"},
        {AnimatorConditionMode::Greater, "Greater"}, {AnimatorConditionMode::Less, "Less"},
        {AnimatorConditionMode::Equals, "Equals"},   {AnimatorConditionMode::NotEqual, "NotEqual"},
    };
};

const char* ParameterTypeName(AnimatorParameterType type);

// --- the authored form, read through reflection ---

struct AnimatorParameterDef {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Trigger;
    float defaultValue = 0.f;
    void Fields(FieldVisitor& v) {
        v.Field("name", name);
        v.Field("type", type);
        v.Field("default", defaultValue);
    }
};

struct AnimationEventDef {
    float time = 0.f;      // normalized, 0..1
    std::string function;  // the name receivers get ("FootStep")
    void Fields(FieldVisitor& v) {
        v.Field("time", time);
        v.Field("function", function);
    }
};

struct AnimatorStateDef {
    std::string name;
    std::string motion;  // a PoseLibrary motion; empty: no pose (timing and hooks only)
    float speed = 1.f;
    bool loop = true;
    float length = 1.f;  // seconds at speed 1
    std::vector<AnimationEventDef> events;
    void Fields(FieldVisitor& v) {
        v.Field("name", name);
        v.Field("motion", motion);
        v.Field("speed", speed);
        v.Field("loop", loop);
        v.Field("length", length);
        v.Field("events", events);
    }
};

struct AnimatorConditionDef {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0.f;
    void Fields(FieldVisitor& v) {
        v.Field("parameter", parameter);
        v.Field("mode", mode);
        v.Field("threshold", threshold);
    }
};

struct AnimatorTransitionDef {
    std::string from;  // a state name, or "Any"
    std::string to;
    std::vector<AnimatorConditionDef> conditions;
    bool hasExitTime = false;
    float exitTime = 1.f;              // normalized time of `from`
    float duration = 0.2f;             // cross-fade seconds; 0 cuts
    bool canTransitionToSelf = false;  // for "Any": may restart the state it leads to
    void Fields(FieldVisitor& v) {
        v.Field("from", from);
        v.Field("to", to);
        v.Field("conditions", conditions);
        v.Field("hasExitTime", hasExitTime);
        v.Field("exitTime", exitTime);
        v.Field("duration", duration);
        v.Field("canTransitionToSelf", canTransitionToSelf);
    }
};

struct AnimatorControllerDef {
    std::vector<AnimatorParameterDef> parameters;
    std::string defaultState;  // empty: the first state
    std::vector<AnimatorStateDef> states;
    std::vector<AnimatorTransitionDef> transitions;
    void Fields(FieldVisitor& v) {
        v.Field("parameters", parameters);
        v.Field("defaultState", defaultState);
        v.Field("states", states);
        v.Field("transitions", transitions);
    }
};

// --- the compiled form the Animator plays ---

struct AnimatorCondition {
    int parameter = 0;  // index into parameters
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0.f;
};

struct AnimatorTransition {
    int to = 0;  // state index
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.f;
    float duration = 0.f;
    bool canTransitionToSelf = false;
};

struct AnimatorState {
    std::string name;
    std::string motionName;
    MotionFn motion = nullptr;       // null: rest pose (or the clip)
    const GltfClip* clip = nullptr;  // a model file's clip ("Models/Characters/Clips.glb#Run")
    float speed = 1.f;
    bool loop = true;
    float length = 1.f;
    std::vector<AnimationEventDef> events;        // sorted by time
    std::vector<AnimatorTransition> transitions;  // out of this state, in file order
};

class AnimatorController {
public:
    static constexpr const char* kAssetKind = "animator controller";
    static constexpr std::string_view kAnyState = "Any";

    std::string file;  // "Animators/Runner.json", for messages
    std::vector<AnimatorParameterDef> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> anyTransitions;  // checked before the current state's
    int defaultState = 0;

    // -1 when absent.
    int FindParameter(std::string_view name) const;
    int FindState(std::string_view name) const;

    // Reads and checks a controller; problems are `file: field: what was expected` lines.
    // Faulty entries are dropped, the rest is kept; null only when the data is not an object.
    static std::unique_ptr<AnimatorController> Compile(const nlohmann::json& json, const std::string& file,
                                                       std::vector<std::string>& errors);
};

template <>
struct ResourceLoader<AnimatorController> {
    static std::unique_ptr<AnimatorController> Load(const nlohmann::json& json, const std::string& file,
                                                    std::vector<std::string>& errors) {
        return AnimatorController::Compile(json, file, errors);
    }
};

using AnimatorControllerRef = AssetRef<AnimatorController>;

}  // namespace engine
