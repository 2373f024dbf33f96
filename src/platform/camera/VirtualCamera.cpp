#include "platform/camera/VirtualCamera.h"

#include <algorithm>
#include <cmath>

#include "platform/object/GameObject.h"
#include "platform/runtime/Time.h"

namespace engine {

namespace {

std::vector<VirtualCamera*>& LiveCameraRegistry() {
    static std::vector<VirtualCamera*> cameras;
    return cameras;
}

uint64_t g_activationCounter = 0;

// The lag (desired - actual) of one axis after `dt` seconds of first-order damping with time
// constant `tau`, while the desired value moved by `move` at a steady speed during the frame.
// This is the exact solution of d(lag)/dt = v - lag / tau, so the lag behind a steadily moving
// target settles at v * tau whatever the frame rate; for a still target it reduces to the
// usual lag * exp(-dt / tau).
float DampLag(float lag, float move, float tau, float dt) {
    if (!(tau > 0.f)) return 0.f;
    if (!(dt > 0.f)) return lag + move;  // no time passed: the camera has not moved
    const float decay = std::exp(-dt / tau);
    return lag * decay + move * (tau / dt) * (1.f - decay);
}

float DampFactor(float tau, float dt) {
    if (!(tau > 0.f)) return 1.f;
    if (!(dt > 0.f)) return 0.f;
    return 1.f - std::exp(-dt / tau);
}

}  // namespace

VirtualCamera::~VirtualCamera() { Unregister(); }

void VirtualCamera::Fields(FieldVisitor& v) {
    v.Field("priority", priority);
    v.Field("follow", follow);
    v.Field("followOffset", followOffset);
    v.Field("bindingMode", bindingMode);
    v.Field("lookAt", lookAt);
    v.Field("lookAtOffset", lookAtOffset);
    v.Field("positionDamping", positionDamping);
    v.Field("rotationDamping", rotationDamping);
    v.Field("fieldOfView", fieldOfView);
}

const std::vector<VirtualCamera*>& VirtualCamera::LiveCameras() { return LiveCameraRegistry(); }

void VirtualCamera::OnEnable() {
    if (!_registered) {
        LiveCameraRegistry().push_back(this);
        _registered = true;
    }
    _activationSequence = ++g_activationCounter;
    // A camera that kept being updated while off (the outgoing side of a blend) carries on from
    // where it is; any other starts where it wants to be.
    const bool keptUpdated = _lastUpdateFrame >= 0 && Time::frameCount() - _lastUpdateFrame <= 1;
    if (!keptUpdated) {
        _snapPending = true;
        _state.position = transform().position();
        _state.rotation = transform().rotation();
        _state.fieldOfView = fieldOfView;
    }
}

void VirtualCamera::OnDisable() { Unregister(); }

void VirtualCamera::Unregister() {
    if (!_registered) return;
    std::erase(LiveCameraRegistry(), this);
    _registered = false;
}

void VirtualCamera::Prioritize() { _activationSequence = ++g_activationCounter; }

void VirtualCamera::OnTargetObjectWarped(const Transform* target, const Vector3& delta) {
    if (!target) return;
    if (target == follow.Get()) {
        _state.position += delta;
        _previousDesired += delta;
    }
}

void VirtualCamera::ForceCameraPosition(const Vector3& position, const Quaternion& rotation) {
    _state.position = position;
    _state.rotation = glm::normalize(rotation);
    _snapPending = false;
    // The next update measures its lag from the forced pose to where the camera wants to be,
    // with no target motion on top.
    _hasPreviousDesired = false;
}

Quaternion VirtualCamera::BindingRotation(const Transform& target) const {
    switch (bindingMode) {
        case CameraBindingMode::World: return QuatIdentity;
        case CameraBindingMode::TargetLocal: return target.rotation();
        case CameraBindingMode::LockToTargetWithWorldUp: {
            const Quaternion r = target.rotation();
            const Vector3 forward = r * Vec3::Forward;
            Vector3 heading{forward.x, 0.f, forward.z};
            if (glm::dot(heading, heading) < 1e-8f) {
                // Looking straight down the heading is the target's up; straight up, its down.
                const Vector3 up = r * Vec3::Up;
                heading = forward.y < 0.f ? Vector3(up.x, 0.f, up.z) : Vector3(-up.x, 0.f, -up.z);
                if (glm::dot(heading, heading) < 1e-8f) return QuatIdentity;
            }
            return glm::quatLookAtLH(glm::normalize(heading), Vec3::Up);
        }
    }
    return QuatIdentity;
}

void VirtualCamera::RunExtensions(CameraStage stage, float deltaTime) {
    const auto& components = gameObject().components();
    for (size_t i = 0; i < components.size(); ++i) {
        Component* c = components[i].get();
        if (!c->isActiveAndEnabled()) continue;
        if (auto* extension = dynamic_cast<VirtualCameraExtension*>(c)) {
            extension->PostPipelineStage(*this, stage, _state, deltaTime);
        }
    }
}

void VirtualCamera::UpdateCameraState(float deltaTime) {
    const int64_t frame = Time::frameCount();
    if (frame == _lastUpdateFrame) return;
    _lastUpdateFrame = frame;
    const bool snap = _snapPending;
    _snapPending = false;
    const float dt = std::isfinite(deltaTime) ? std::max(deltaTime, 0.f) : 0.f;

    const Transform& self = transform();
    const Transform* followTarget = follow.Get();
    const Transform* aimTarget = lookAt.Get();

    // Body.
    Quaternion binding = QuatIdentity;
    Vector3 desired = self.position();
    if (followTarget) {
        binding = BindingRotation(*followTarget);
        desired = followTarget->position() + binding * followOffset;
    }
    if (snap || !followTarget) {
        _state.position = desired;
    } else {
        const Vector3 previousDesired = _hasPreviousDesired ? _previousDesired : desired;
        const Quaternion toBinding = glm::conjugate(binding);
        const Vector3 lag = toBinding * (previousDesired - _state.position);
        const Vector3 move = toBinding * (desired - previousDesired);
        Vector3 newLag;
        for (int axis = 0; axis < 3; ++axis) {
            newLag[axis] = DampLag(lag[axis], move[axis], positionDamping[axis], dt);
        }
        _state.position = desired - binding * newLag;
    }
    _previousDesired = desired;
    _hasPreviousDesired = true;
    _state.fieldOfView = fieldOfView;
    RunExtensions(CameraStage::Body, dt);

    // Aim.
    Quaternion desiredRotation = _state.rotation;
    bool tracking = false;
    if (aimTarget) {
        const Vector3 point = aimTarget->position() + aimTarget->rotation() * lookAtOffset;
        Vector3 direction = point - _state.position;
        if (glm::dot(direction, direction) > 1e-10f) {
            direction = glm::normalize(direction);
            const Vector3 up = std::abs(direction.y) > 0.9999f ? Vec3::Forward : Vec3::Up;
            desiredRotation = glm::quatLookAtLH(direction, up);
        }
        tracking = true;
    } else if (followTarget) {
        desiredRotation = binding * self.rotation();
        tracking = true;
    } else {
        desiredRotation = self.rotation();
    }
    if (snap || !tracking) {
        _state.rotation = desiredRotation;
    } else {
        _state.rotation = glm::normalize(glm::slerp(_state.rotation, desiredRotation, DampFactor(rotationDamping, dt)));
    }
    RunExtensions(CameraStage::Aim, dt);
    RunExtensions(CameraStage::Finalize, dt);
}

}  // namespace engine
