/*
 * Shows one kind of virtual camera at a time by walking a list and enabling the entries whose type
 * matches. Initialize ties the player to the Follow and Final cameras and goes live on Follow. The
 * timed change schedules two calls on a tween sequence, one to the wanted camera and one back to
 * Follow, and the sequence handle is kept so that a new timed change or destruction can cancel it.
 * CameraLockX stands apart from this and adjusts a camera's computed position.
 */
#include "runner/CameraController.h"

#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/runtime/Log.h"
#include "platform/tween/Tweens.h"

namespace game {

using engine::Ref;
using engine::Transform;
using engine::VirtualCamera;

void CameraController::Initialize(Transform* player) {
    if (VirtualCamera* follow = CameraOf(CameraType::Follow)) {
        follow->follow = player;
        follow->lookAt = player;
    } else {
        spdlog::error("CameraController on '{}': no Follow camera", name());
    }
    // The final camera keeps its authored look-at point (the finish) while it follows.
    if (VirtualCamera* final = CameraOf(CameraType::Final)) final->follow = player;
    ChangeCameraTo(CameraType::Follow);
    // Screen canvases draw over every camera by themselves, so no overlay camera is stacked here.
}

void CameraController::ChangeCameraTo(CameraType type) {
    bool found = false;
    // The loop has no early exit, because the cameras of other types have to be switched off as
    // well.
    for (const CameraState& state : cameras) {
        VirtualCamera* camera = state.camera.Get();
        if (!camera) continue;
        const bool on = state.type == type;
        camera->SetEnabled(on);
        if (on) {
            _currentCam = camera;
            found = true;
        }
    }
    if (!found) {
        spdlog::warn("CameraController on '{}': no camera of type {}; every camera is off", name(),
                     static_cast<int>(type));
    }
}

// The targets are set before the switch, so the camera already has its new subject when it is
// enabled.
void CameraController::ChangeCameraTo(CameraType type, Transform* attachTarget) {
    if (VirtualCamera* camera = CameraOf(type)) {
        camera->follow = attachTarget;
        camera->lookAt = attachTarget;
    }
    ChangeCameraTo(type);
}

// With a duration of 2 the camera changes at 0.5 s and Follow returns at 2.5 s.
void CameraController::ChangeCameraToWithReset(CameraType type, Transform* attachTarget, float duration) {
    _reset.Kill();
    Ref<CameraController> self(this);
    Ref<Transform> target(attachTarget);
    _reset = engine::Tweens::Sequence()
                 .InsertCallback(ResetLeadIn,
                                 [self, type, target] {
                                     if (self) self->ChangeCameraTo(type, target.Get());
                                 })
                 .InsertCallback(duration + ResetLeadIn, [self] {
                     if (self) self->ChangeCameraTo(CameraType::Follow);
                 });
}

VirtualCamera* CameraController::CameraOf(CameraType type) const {
    for (const CameraState& state : cameras) {
        if (state.type == type) return state.camera.Get();
    }
    return nullptr;
}

void CameraController::OnDestroy() { _reset.Kill(); }

void CameraLockX::PostPipelineStage(VirtualCamera&, engine::CameraStage stage, engine::CameraState& state, float) {
    if (stage != engine::CameraStage::Body || !target) return;
    // Written after the body stage, since that stage would otherwise overwrite it; y and z keep
    // what the stage computed.
    state.position.x = target->position().x;
}

}  // namespace game
