// MakeupToolMove: the makeup tool (a brush or a lipstick) in front of the mirror's face. While it
// moves, it follows the player's drag with a little inertia and stays inside its local limits.
// StartMove places it at the part's start point and shifts the vertical limits by the same
// height, so a tool that starts higher (the eyes) may reach as far above and below its start as
// one that starts at the lips.
#pragma once

#include <functional>

#include "platform/math/Math.h"
#include "platform/object/Component.h"

namespace game {

class MakeupToolMove : public engine::Component {
public:
    float moveSpeed = 1.5f;                       // world units per second at full input
    float inertiaFactor = 8.f;                    // how fast the direction follows the input (per second)
    engine::Vector2 horizontalLimits{-2.f, 2.f};  // minimum and maximum local x
    engine::Vector2 verticalLimits{-2.f, 2.f};    // minimum and maximum local y

    void Fields(engine::FieldVisitor& v) override;

    // Puts the tool at `startPoint` (local) and, after `startDelay` seconds, lets it follow the
    // input every frame.
    void StartMove(const engine::Vector3& startPoint, float startDelay);
    void StopMove();
    bool Moving() const { return _moving; }
    // Moving and past its start delay: following the player's drag.
    bool Following() const { return _moving && _delay <= 0.f; }

    // Where the input comes from: a 2D drag direction (x right, y up, each in -1..1). Unset: the
    // held pointer's movement, as a rate (PointerRate).
    void SetInput(std::function<engine::Vector2()> input) { _input = std::move(input); }

    // One frame of `dt` seconds with `input` (what Update does with the frame's input).
    void Step(float dt, const engine::Vector2& input);

    // The pointer's movement this frame (its axes: pixels times the input's sensitivity) as the
    // drag input: what the same finger speed reads in a 60 Hz frame. The axes grow with the
    // frame's length, so taken as they are the tool would jump further per finger pixel on a
    // slow device; as a rate it follows a finger alike at any frame rate.
    static engine::Vector2 PointerRate(const engine::Vector2& movedThisFrame, float unscaledDt);
    static constexpr float ReferenceFrameSeconds = 1.f / 60.f;

    void Update() override;

private:
    std::function<engine::Vector2()> _input;
    engine::Vector2 _direction{0.f};
    float _delay = 0.f;
    bool _moving = false;
};

}  // namespace game
