// CameraBrain: shows the live virtual camera with the highest priority on an output transform (the
// main camera's object), blending over time when the choice changes. It runs once per frame after
// every LateUpdate, driven by CameraSystem (or by ManualUpdate from a test or tool).
//
// Semantics:
// - Choice: highest `priority` among live cameras; ties go to the most recently activated.
// - A change of choice blends from what was on screen (a camera, or a blend in progress, whose
//   weight is kept while both its cameras keep moving) to the new camera, using the first
//   matching custom blend or `defaultBlend`. The very first camera is a cut.
// - Cameras being blended keep being updated even when they were disabled (the usual way to
//   switch is to disable one and enable another), until their objects are destroyed; then their
//   last pose is used.
// - With no live camera the output and any blend stay where they are.
// - The field of view goes out through `onFieldOfViewChanged`, raised when it changes.
#pragma once

#include <vector>

#include "platform/camera/CameraBlend.h"
#include "platform/camera/CameraState.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/runtime/Event.h"

namespace engine {

class Transform;

class CameraBrain : public Component {
public:
    CameraBrain() = default;
    ~CameraBrain() override;

    // Receives the pose; unassigned: this object's own transform.
    Ref<Transform> output;
    // Blends and damping run on unscaled time (menus over a paused game keep moving).
    bool ignoreTimeScale = false;
    CameraBlendDefinition defaultBlend;
    std::vector<CustomCameraBlend> customBlends;

    // (incoming camera, previously shown camera or null). Raised at the end of the update that
    // made the change, after the output was written.
    Event<VirtualCamera*, VirtualCamera*> onCameraActivated;
    Event<float> onFieldOfViewChanged;

    void Fields(FieldVisitor& v) override;

    // The live camera being shown (or blended to); null when no camera is live.
    VirtualCamera* activeCamera() const { return _current.Get(); }
    bool isBlending() const { return _blending; }
    // Weight of the incoming camera in the running blend; 1 when not blending.
    float blendWeight() const;
    // The pose last written (meaningful once hasOutputState()).
    const CameraState& outputState() const { return _output; }
    bool hasOutputState() const { return _hasOutput; }

    // One frame of `deltaTime` seconds: choose, blend, update the cameras, write the output.
    void ManualUpdate(float deltaTime);
    // One frame with this frame's scaled or unscaled delta, as `ignoreTimeScale` says.
    void ManualUpdate();

    // Every enabled brain on an active object (main thread).
    static const std::vector<CameraBrain*>& LiveBrains();

    void OnEnable() override;
    void OnDisable() override;

private:
    // One side of a blend: a camera followed while it exists, with its last pose kept for after.
    struct Source {
        Ref<VirtualCamera> camera;
        CameraState last;
        const CameraState& Evaluate();
    };
    // What a blend starts from: one source, or a frozen mix of two (an interrupted blend).
    struct Outgoing {
        Source a;
        Source b;
        float weight = 0.f;
        bool mixed = false;
    };

    VirtualCamera* PickCamera() const;
    void Transition(VirtualCamera& incoming);
    CameraState EvaluateOutgoing();
    void UpdateCameras(float deltaTime);
    void WriteOutput();
    void Unregister();

    Ref<VirtualCamera> _current;
    Source _incoming;
    bool _hasIncoming = false;
    Outgoing _from;
    bool _blending = false;
    CameraBlendDefinition _blend;
    float _elapsed = 0.f;

    CameraState _output;
    bool _hasOutput = false;
    float _reportedFov = 0.f;
    bool _fovReported = false;
    bool _warnedNoOutput = false;
    bool _registered = false;

    Ref<VirtualCamera> _activatedNew;
    Ref<VirtualCamera> _activatedOld;
    bool _activationPending = false;
};

}  // namespace engine
