// Money: a coin on the road worth `value`. The runner collects it on contact (tag "Money");
// AttractTo makes a coin fly to a runner (the fairy's reward for a cleared gate), so that her
// own contact then collects it.
#pragma once

#include "platform/object/Component.h"
#include "platform/tween/TweenHandle.h"

namespace engine {
class Transform;
}  // namespace engine

namespace game {

class Money : public engine::Component {
public:
    static constexpr float AttractLift = 1.f;
    static constexpr float AttractTime = 0.5f;
    static inline const engine::Vector3 AttractPoint{0.f, 2.f, 0.f};

    float value = 10.f;

    // Taken by a runner: the coin leaves the road (its object is deactivated).
    void Collect();
    // Lifts the coin by AttractLift, hangs it under `attractor` and moves it to AttractPoint
    // there over AttractTime; then it is put back at the root of the scene where it stands.
    void AttractTo(engine::Transform* attractor);

    void OnDestroy() override;
    void Fields(engine::FieldVisitor& v) override;

private:
    engine::TweenHandle _attract;
};

}  // namespace game
