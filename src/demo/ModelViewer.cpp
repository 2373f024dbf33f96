/*
 * Shows one model and plays its animator states in turn. A request parked by SetRequest is taken
 * up by Start, which builds the model, dresses it, collects the states to play and switches the
 * animator off. From then on Update is the one place that poses the figure: it turns the model,
 * advances the state's clock, moves on to the next state when the time is up and applies the
 * sampled pose to the skeleton.
 */
#include "demo/ModelViewer.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <spdlog/spdlog.h>

#include "appearance/OutfitsStorage.h"
#include "appearance/clothes/ClothProvider.h"
#include "core/data/AppearanceTypes.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/ClipPose.h"
#include "platform/assets/Resources.h"
#include "platform/object/ObjectTemplate.h"
#include "platform/object/World.h"
#include "platform/render/Renderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/runtime/Time.h"

namespace game {

using namespace engine;

// The request lives in a function-local static, created on first use, so it can be set before any
// viewer exists.
std::optional<ModelViewer::Request>& ModelViewer::PendingRequest() {
    static std::optional<Request> request;
    return request;
}

void ModelViewer::SetRequest(Request request) { PendingRequest() = std::move(request); }

void ModelViewer::Start() {
    if (auto& request = PendingRequest()) {
        // Empty parts of the request keep the scene's values; a requested state replaces the whole
        // list of states.
        if (!request->model.empty()) model = request->model;
        if (!request->outfit.empty()) outfit = request->outfit;
        if (!request->state.empty()) states = {request->state};
        // Cleared once applied, so a viewer started later uses its own fields again.
        request.reset();
    }
    GameObject* built = Build();
    if (!built) return;
    _shown = built;
    if (!outfit.empty()) Dress(*built);
    _animator = built->GetComponentInChildren<Animator>();
    const AnimatorController* controller = _animator ? _animator->controller.Get() : nullptr;
    if (controller) {
        for (const AnimatorState& s : controller->states) {
            // The playlist follows the controller's order, not the order of `states`. It holds
            // pointers into the controller's list, which must therefore stay unchanged while the
            // viewer runs.
            if (states.empty() || std::find(states.begin(), states.end(), s.name) != states.end()) {
                _playlist.push_back(&s);
            }
        }
        if (_playlist.empty()) spdlog::error("ModelViewer: \"{}\" has no state of those asked for", model);
        // The viewer poses the figure itself; the animator would follow the game's transitions.
        _animator->SetEnabled(false);
        _skeleton.Bind(_animator->transform());
    }
    _stateTime = 0.f;
    PlayNext();
}

GameObject* ModelViewer::Build() {
    // The ".glb#" in the name decides the kind: "Models/Clothes/Barbie.glb#Top" is looked up as a
    // mesh, anything else is instantiated as a template.
    if (model.find(".glb#") != std::string::npos) {
        // A bare mesh: drawn in its bind pose (skinned meshes have no skeleton here).
        MeshPtr mesh = Mesh::Find(model);
        if (!mesh) {
            spdlog::error("ModelViewer: no mesh \"{}\"", model);
            return nullptr;
        }
        GameObject* object = World::Current().CreateGameObject(model, &transform());
        object->AddComponent<MeshRenderer>()->SetMesh(mesh);
        return object;
    }
    InstantiateOptions options;
    options.parent = &transform();
    options.position = transform().position();
    GameObject* object = Instantiate(model, options);
    if (!object)
        spdlog::error("ModelViewer: no template \"{}\" (expected a template path or \"<file>.glb#<mesh>\")", model);
    return object;
}

void ModelViewer::Dress(GameObject& figure) {
    auto* provider = figure.GetComponent<ClothProvider>();
    const std::string path = "Gameplay/Runner/Outfits/" + outfit;
    const EntityOutfitSet* set = Resources::Load<EntityOutfitSet>(path);
    std::optional<OutfitType> type;
    // The outfit's name serves twice, as the last part of the resource path and as the enum name
    // looked up here, so the two must match exactly.
    for (const auto& [value, name] : engine::EnumNames<OutfitType>::values) {
        if (outfit == name) type = value;
    }
    if (!provider || !set || !type) {
        spdlog::error(
            "ModelViewer: cannot put the outfit \"{}\" on \"{}\" (expected a character with clothes and "
            "an outfit named as under Gameplay/Runner/Outfits)",
            outfit, model);
        return;
    }
    for (size_t i = 0; i < set->clothes.size(); ++i) {
        int before = 0;
        // Counts the earlier clothes of the same category, which tells several pieces of one
        // category apart: categories A, B, A give 0, 0, 1.
        for (size_t k = 0; k < i; ++k) before += set->clothes[k].category == set->clothes[i].category;
        provider->UpdateCloth(set->clothes[i], *type, before);
    }
}

void ModelViewer::PlayNext() {
    _stateTime = 0.f;
    if (_playlist.empty()) return;
    // The index wraps around, so three states play as 0, 1, 2, 0 and so on.
    _playing = _playlist[_next % _playlist.size()];
    _current = _playing->name;
    ++_next;
    spdlog::info("ModelViewer: {} plays \"{}\"", model, _current);
}

void ModelViewer::Update() {
    const float dt = Time::deltaTime();
    if (GameObject* shown = _shown.Get(); shown && turnSpeed != 0.f) {
        shown->transform().Rotate(Vector3(0.f, turnSpeed * dt, 0.f));
    }
    _stateTime += dt;
    // A single state is not restarted: a looping one runs on and any other holds its last pose.
    if (_playlist.size() > 1 && _stateTime >= secondsPerState) PlayNext();
    // A model without a playing state, such as a bare mesh, still turns above but is not posed.
    if (!_playing || _skeleton.boneCount() == 0) return;
    const AnimatorState& s = *_playing;
    // Counts how many times the state's length has been played. After 3 s at speed 1 and length 2
    // this is 1.5: a looping state is at phase 0.5, any other stays at 1. The lower bound avoids
    // dividing by a zero length.
    const double played = _stateTime * s.speed / std::max(s.length, 1e-3f);
    MotionTime time;
    time.phase = static_cast<float>(s.loop ? played - std::floor(played) : std::min(played, 1.0));
    time.seconds = played * s.length;
    Pose pose;
    if (s.clip) {
        // The phase is scaled by the clip's own duration, so a 1 s clip in a 2 s state is
        // stretched: phase 0.5 samples it at 0.5 s.
        SampleClipPose(*s.clip, time.phase * s.clip->duration, pose);
    } else if (s.motion) {
        s.motion(time, pose);
    }
    _skeleton.Apply(pose);
}

}  // namespace game
