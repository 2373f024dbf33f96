// PlayerMovement: the heroine's ride. She runs only while the screen is held, and the
// horizontal drag moves her body sideways inside the road's limits (by the distance dragged) and
// turns it while held.
#pragma once

#include "runner/EntityMovement.h"

namespace game {

class IInputService;

class PlayerMovement final : public EntityMovement {
public:
    float horizontalSpeed = 10.f;
    float horizontalInertiaFactor = 9.f;
    engine::Vector2 horizontalLimits{-3.f, 3.f};  // allowed local x of the target
    float rotationSpeed = 10.f;
    engine::Vector2 rotationLimits{-30.f, 30.f};  // allowed local yaw of the target, degrees
    float rotationResetSpeed = 2.f;

    void Initialize(engine::Spline* spline, EntityAnimator* animator = nullptr) override;
    bool CanMoveForward() const override;

    void Update() override;
    void Fields(engine::FieldVisitor& v) override;

private:
    // The frame time the steering is tuned at (60 Hz).
    static constexpr float ReferenceFrameTime = 1.f / 60.f;

    // The sideways steering value of this frame's drag, as a rate (see the .cpp).
    float SteeringRate(float dt) const;
    void MoveSideways(float h, float dt);
    void Turn(float h, float dt);

    float _previousHorizontal = 0.f;
    IInputService* _inputService = nullptr;  // owned by the registry, which outlives levels
};

}  // namespace game
