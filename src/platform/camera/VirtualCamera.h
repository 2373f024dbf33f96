// VirtualCamera: one candidate view. While live (enabled, on an active object) it computes each
// frame where a camera would stand (following `follow` at an offset), where it would point
// (at `lookAt`) and its field of view; a CameraBrain shows the live one with the highest priority.
// Extensions on the same object (VirtualCameraExtension) may adjust the pose between stages.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/camera/CameraState.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace engine {

class Transform;
class VirtualCamera;

// The frame in which `followOffset` (and, with no look-at target, the camera's own rotation) is
// expressed.
enum class CameraBindingMode {
    World = 0,                    // world axes: the offset ignores how the target turns
    TargetLocal = 1,              // the target's full rotation (yaw, pitch and roll)
    LockToTargetWithWorldUp = 2,  // the target's heading only: turns with it, stays level
};

template <>
struct EnumNames<CameraBindingMode> {
    static constexpr std::pair<CameraBindingMode, const char*> values[] = {
        {CameraBindingMode::World, "World"},
        {CameraBindingMode::TargetLocal, "TargetLocal"},
        {CameraBindingMode::LockToTargetWithWorldUp, "LockToTargetWithWorldUp"},
    };
};

// Points of a camera update where extensions may change the state.
enum class CameraStage {
    Body,      // position computed (and damped); rotation not yet aimed
    Aim,       // rotation computed (and damped)
    Finalize,  // the state the brain will read
};

// Base for components that adjust a virtual camera on the same object (keep a line, shake...).
// Called during the camera's update for each stage, in component order, while the extension is
// enabled and active.
class VirtualCameraExtension : public Component {
public:
    virtual void PostPipelineStage(VirtualCamera& camera, CameraStage stage, CameraState& state, float deltaTime) = 0;
};

class VirtualCamera : public Component {
public:
    VirtualCamera() = default;
    ~VirtualCamera() override;

    // Higher wins among live cameras; ties go to the most recently activated.
    int priority = 10;

    // Position: target position + offset in the binding frame. No target: this object's position.
    Ref<Transform> follow;
    Vector3 followOffset{0.f, 2.f, -6.f};
    CameraBindingMode bindingMode = CameraBindingMode::LockToTargetWithWorldUp;

    // Rotation: looks at the target's position + offset in the target's own axes, world up.
    // No target: this object's rotation, taken relative to the binding frame when following
    // (a camera bound to a turning target keeps its authored angle to it).
    Ref<Transform> lookAt;
    Vector3 lookAtOffset{0.f};

    // Seconds for the lag to shrink by a factor e, per axis of the binding frame; 0: rigid.
    Vector3 positionDamping{1.f, 1.f, 1.f};
    // Seconds for the aim's angular lag to shrink by a factor e; 0: rigid.
    float rotationDamping = 0.5f;

    float fieldOfView = 60.f;  // vertical, degrees

    void Fields(FieldVisitor& v) override;

    // The pose computed by the last update (before any update: this object's own pose).
    const CameraState& State() const { return _state; }

    // Advances the camera by `deltaTime` seconds. Brains call this once per frame for every
    // camera they show or blend; a second call in the same frame (another brain) does nothing.
    void UpdateCameraState(float deltaTime);

    // Skips damping on the next update: the camera jumps to where it wants to be. Happens by
    // itself on the first update after the camera becomes live unless it was kept updated.
    void SnapNextUpdate() { _snapPending = true; }
    // A target jumped by `delta` (teleport, recentred world): the camera jumps along with it,
    // keeping whatever damping lag it had, instead of chasing the jump.
    void OnTargetObjectWarped(const Transform* target, const Vector3& delta);
    // Places a live camera at this pose now; later updates damp from it towards the targets.
    void ForceCameraPosition(const Vector3& position, const Quaternion& rotation);

    // Makes this camera the most recently activated, so it wins ties of priority.
    void Prioritize();
    uint64_t activationSequence() const { return _activationSequence; }

    // Every live virtual camera, in activation order (main thread).
    static const std::vector<VirtualCamera*>& LiveCameras();

    void OnEnable() override;
    void OnDisable() override;

private:
    // The binding frame's rotation for the follow target's current rotation.
    Quaternion BindingRotation(const Transform& target) const;
    void RunExtensions(CameraStage stage, float deltaTime);
    void Unregister();

    CameraState _state;
    Vector3 _previousDesired{0.f};  // where the body wanted to be at the last update
    bool _hasPreviousDesired = false;
    bool _snapPending = true;
    int64_t _lastUpdateFrame = -1;
    uint64_t _activationSequence = 0;
    bool _registered = false;
};

}  // namespace engine
