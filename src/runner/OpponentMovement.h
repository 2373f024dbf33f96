// OpponentMovement: the rival's ride. It runs whenever switched on, starts a little ahead along
// the road, and can be put straight at the end of its range when its race is decided.
#pragma once

#include "runner/EntityMovement.h"

namespace game {

class OpponentMovement final : public EntityMovement {
public:
    float startOffset = 2.f;  // the rival's world z before the start

    void Initialize(engine::Spline* spline, EntityAnimator* animator = nullptr) override;
    bool CanMoveForward() const override { return true; }

    // The follower stands at (or beyond) the end of its clip range.
    bool Finished() const;
    // Places the follower at the end of its clip range without firing the road's triggers.
    void ForceFinish();

    void Fields(engine::FieldVisitor& v) override;
};

}  // namespace game
