/*
 * Turns the live virtual cameras into one pose per update and writes it to a transform.
 * ManualUpdate fixes the order: pick a camera, advance the running blend, start a transition if
 * the choice changed, update the cameras, mix, write, then announce. `_incoming` holds the side
 * being shown and `_from` the side being left, while `_blend` and `_elapsed` give the weight
 * between them. Enabled brains sit in one static list, which OnEnable joins and OnDisable or the
 * destructor leaves.
 */
#include "platform/camera/CameraBrain.h"

#include "platform/render/Camera.h"

#include <algorithm>
#include <initializer_list>
#include <string>

#include <spdlog/spdlog.h>

#include "platform/camera/VirtualCamera.h"
#include "platform/object/GameObject.h"
#include "platform/runtime/Time.h"

namespace engine {

namespace {

std::vector<CameraBrain*>& LiveBrainRegistry() {
    static std::vector<CameraBrain*> brains;
    return brains;
}

const std::string& CameraName(const VirtualCamera* camera) {
    static const std::string none;
    return camera ? camera->gameObject().name() : none;
}

}  // namespace

const CameraState& CameraBrain::Source::Evaluate() {
    // With no camera to read, `last` is returned as it stands, so a source without a camera can
    // serve as a still pose.
    if (const VirtualCamera* c = camera.Get()) last = c->State();
    return last;
}

CameraBrain::~CameraBrain() { Unregister(); }

void CameraBrain::Fields(FieldVisitor& v) {
    v.Field("output", output);
    v.Field("ignoreTimeScale", ignoreTimeScale);
    v.Field("defaultBlend", defaultBlend);
    v.Field("customBlends", customBlends);
}

const std::vector<CameraBrain*>& CameraBrain::LiveBrains() { return LiveBrainRegistry(); }

void CameraBrain::OnEnable() {
    if (_registered) return;
    LiveBrainRegistry().push_back(this);
    _registered = true;
}

void CameraBrain::OnDisable() { Unregister(); }

void CameraBrain::Unregister() {
    if (!_registered) return;
    std::erase(LiveBrainRegistry(), this);
    _registered = false;
}

float CameraBrain::blendWeight() const { return _blending ? _blend.Weight(_elapsed) : 1.f; }

VirtualCamera* CameraBrain::PickCamera() const {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* c : VirtualCamera::LiveCameras()) {
        if (!best || c->priority > best->priority ||
            (c->priority == best->priority && c->activationSequence() > best->activationSequence())) {
            best = c;
        }
    }
    return best;
}

CameraState CameraBrain::EvaluateOutgoing() {
    const CameraState a = _from.a.Evaluate();
    if (!_from.mixed) return a;
    return LerpCameraState(a, _from.b.Evaluate(), _from.weight);
}

void CameraBrain::Transition(VirtualCamera& incoming) {
    // Null once the camera's object is destroyed; a blend can still start from the last pose kept
    // in `_incoming`.
    VirtualCamera* previous = _hasIncoming ? _incoming.camera.Get() : nullptr;
    if (previous == &incoming && !_blending) {
        // The camera on screen came back after a moment with no live camera: nothing to blend.
        _current = &incoming;
        return;
    }
    if (_hasIncoming) {
        const CameraBlendDefinition& blend =
            FindCameraBlend(customBlends, CameraName(previous), CameraName(&incoming), defaultBlend);
        if (blend.IsCut()) {
            _blending = false;
        } else {
            // Built apart because the old `_from`, `_blend` and `_elapsed` are still read below.
            // Interrupting at weight 0.4 keeps a mix with 40% of the old incoming camera, and the
            // new blend counts from zero.
            Outgoing next;
            if (_blending) {
                // Start from the pose on screen now: the running blend, its weight frozen. A blend
                // that already started from a mix is flattened to a still pose to stay bounded.
                if (_from.mixed) {
                    next.a.last = EvaluateOutgoing();
                } else {
                    next.a = _from.a;
                }
                next.b = _incoming;
                next.weight = _blend.Weight(_elapsed);
                next.mixed = true;
            } else {
                next.a = _incoming;
            }
            _from = next;
            _blend = blend;
            _elapsed = 0.f;
            _blending = true;
        }
    }
    _current = &incoming;
    _incoming.camera = &incoming;
    _incoming.last = incoming.State();
    _hasIncoming = true;
    _activatedNew = &incoming;
    _activatedOld = previous;
    _activationPending = true;
}

void CameraBrain::UpdateCameras(float deltaTime) {
    // Every live camera stays warm, so a change of priority shows a camera already settled.
    // Index loop: an extension may enable or disable cameras while they update.
    const auto& live = VirtualCamera::LiveCameras();
    for (size_t i = 0; i < live.size(); ++i) live[i]->UpdateCameraState(deltaTime);
    // Blend participants that were disabled keep moving until the blend ends.
    for (Source* s : {&_incoming, &_from.a, &_from.b}) {
        // After a cut `_from` may still hold old sources, so it counts only during a blend.
        if (s == &_incoming || _blending) {
            if (VirtualCamera* c = s->camera.Get()) c->UpdateCameraState(deltaTime);
        }
    }
}

void CameraBrain::ManualUpdate(float deltaTime) {
    // Negative and NaN deltas both fail the comparison and become 0.
    const float dt = deltaTime > 0.f ? deltaTime : 0.f;
    VirtualCamera* best = PickCamera();
    if (!best) {
        // With the choice cleared, the next live camera passes through Transition even if it was
        // the last one shown.
        _current = nullptr;
        return;
    }
    // Time advances before any transition, so a blend begun in this update is first shown at
    // elapsed 0. With a time of 0.5 and steps of 0.2 it ends on the third step after that, at 0.6.
    if (_blending) {
        _elapsed += dt;
        if (_elapsed >= _blend.time) {
            _blending = false;
            _from = Outgoing{};
        }
    }
    if (best != _current.Get()) Transition(*best);

    UpdateCameras(dt);
    const CameraState& incoming = _incoming.Evaluate();
    _output = _blending ? LerpCameraState(EvaluateOutgoing(), incoming, _blend.Weight(_elapsed)) : incoming;
    _hasOutput = true;
    WriteOutput();

    if (_activationPending) {
        // Cleared first, so a handler that calls ManualUpdate does not raise the same activation
        // again.
        _activationPending = false;
        onCameraActivated.Raise(_activatedNew.Get(), _activatedOld.Get());
    }
}

void CameraBrain::ManualUpdate() { ManualUpdate(ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime()); }

void CameraBrain::WriteOutput() {
    // Only an unassigned reference falls back to this object; one whose target is gone moves
    // nothing.
    Transform* target = output.IsUnassigned() ? &transform() : output.Get();
    if (target) {
        target->SetPositionAndRotation(_output.position, _output.rotation);
        // The usual set-up: the brain sits on the main camera, which then draws with its lens.
        if (auto* camera = target->gameObject().GetComponent<Camera>()) camera->fieldOfView = _output.fieldOfView;
    } else if (!_warnedNoOutput) {
        _warnedNoOutput = true;
        spdlog::warn("CameraBrain on '{}': the output object is gone; the view is not moved", name());
    }
    // The flag forces a first report whatever the value; after that any exact difference is
    // reported, even a tiny step within a blend.
    if (!_fovReported || _output.fieldOfView != _reportedFov) {
        _fovReported = true;
        _reportedFov = _output.fieldOfView;
        onFieldOfViewChanged.Raise(_reportedFov);
    }
}

}  // namespace engine
