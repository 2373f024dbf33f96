// Decorative movers for road props: InARowMovers (belt items sliding side to side one after
// another), Rotator (endless spin that adds up), Mover (back-and-forth slide with a leg-end
// event), Scaler (pulsing scale), LookAtMover (turns at each leg end of a Mover) and Motioner
// (sets up a prop's Mover, Rotator and LookAtMover for a left or right side, moving or static).
// Each acts on its own transform when `target` is empty, and kills its tweens when destroyed.
#pragma once

#include <vector>

#include "core/data/EnumNames.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/runtime/Event.h"
#include "platform/tween/TweenHandle.h"

namespace engine {
class Transform;
}  // namespace engine

namespace game {

// Target i starts at local x = resetPoint and slides to -resetPoint and back forever (sine
// in-out over `duration`), i × `interval` seconds after target i - 1.
class InARowMovers : public engine::Component {
public:
    std::vector<engine::Ref<engine::Transform>> targets;
    float resetPoint = -2.8f;
    float duration = 2.5f;
    float interval = 0.5f;

    void Start() override;
    void OnDestroy() override;
    void Fields(engine::FieldVisitor& v) override;

private:
    std::vector<engine::TweenHandle> _tweens;
};

// Spins the local rotation by `direction` (Euler degrees) every `duration` seconds, linearly and
// forever, each turn continuing from the last (so angles beyond 360 add up).
class Rotator : public engine::Component {
public:
    static constexpr float StopTime = 1.f;

    engine::Ref<engine::Transform> target;
    bool autoStart = true;
    engine::Vector3 direction{1.f, 0.f, 0.f};
    float duration = 3.f;
    float delay = 0.f;

    // Starts (again) from the current angles.
    void Rotate();
    // Ends the spin, clears autoStart and turns back to no rotation over StopTime.
    void Stop();

    void Start() override;
    void OnDestroy() override;
    void Fields(engine::FieldVisitor& v) override;

private:
    engine::Transform& Target();
    engine::TweenHandle _tween;
};

// Slides the local position by `direction` and back, linearly over `duration` per leg, forever;
// OnLoopComplete is raised at the end of every leg.
class Mover : public engine::Component {
public:
    engine::Event<> OnLoopComplete;

    engine::Ref<engine::Transform> target;
    bool autoStart = true;
    float duration = 3.f;
    float delay = 0.f;
    engine::Vector3 direction{1.f, 0.f, 0.f};
    // When set, Move first shifts the local position by `offset`.
    bool startWithOffset = false;
    engine::Vector3 offset{0.f, 0.f, 0.f};

    void Move();

    void Start() override;
    void OnDestroy() override;
    void Fields(engine::FieldVisitor& v) override;

private:
    engine::Transform& Target();
    engine::TweenHandle _tween;
};

// Scales to `targetScale` and back, linearly over `duration` per leg, forever.
class Scaler : public engine::Component {
public:
    engine::Ref<engine::Transform> target;
    bool autoStart = true;
    float duration = 3.f;
    float delay = 0.f;
    engine::Vector3 targetScale{1.f, 0.f, 0.f};

    void Scale();

    void Start() override;
    void OnDestroy() override;
    void Fields(engine::FieldVisitor& v) override;

private:
    engine::TweenHandle _tween;
};

// Turns the local rotation to `direction` (Euler degrees) over `duration`, then flips the sign
// of `direction` for the next turn; turns once when started and at every leg end of `mover`.
class LookAtMover : public engine::Component {
public:
    engine::Ref<Mover> mover;
    engine::Ref<engine::Transform> target;
    bool autoStart = true;
    engine::Vector3 direction{0.f, 0.f, 0.f};
    float duration = 0.5f;

    void LookAtDirection();

    void Start() override;
    void OnDestroy() override;
    void Fields(engine::FieldVisitor& v) override;

private:
    engine::Transform& Target();
    engine::TweenHandle _tween;
    engine::Subscription _moverLoop;
};

enum class MotionType { Static = 0, Dynamic = 1 };
enum class MotionDirection { Left = 0, Right = 1 };

// One prop, two uses: placed on the left or right of the road, a Dynamic prop moves across
// (its Mover's offset towards its side, its slide back the other way, spin and look-at matched),
// a Static one only spins. It starts the sibling Mover, Rotator and LookAtMover itself, so they
// do not start on their own.
class Motioner : public engine::Component {
public:
    MotionType motionType = MotionType::Static;
    MotionDirection direction = MotionDirection::Left;

    void Awake() override;
    void Start() override;
    void Fields(engine::FieldVisitor& v) override;
};

}  // namespace game

GAME_ENUM_NAMES(game::MotionType, GAME_ENUM_VALUE(Static), GAME_ENUM_VALUE(Dynamic));
GAME_ENUM_NAMES(game::MotionDirection, GAME_ENUM_VALUE(Left), GAME_ENUM_VALUE(Right));
