// OpponentMovement: start offset, finish check and forced finish.
#include "runner/OpponentMovement.h"

#include "platform/object/Transform.h"
#include "platform/spline/SplineFollower.h"

namespace game {

// The base call comes first to set up the follower; then only z is replaced, so the rival keeps
// its x and y.
void OpponentMovement::Initialize(engine::Spline* spline, EntityAnimator* animator) {
    EntityMovement::Initialize(spline, animator);
    engine::Vector3 p = transform().position();
    p.z = startOffset;
    transform().SetPosition(p);
}

// Without a follower the rival counts as not finished. With a clip end of 0.9, a percent of 0.9 or
// more is finished.
bool OpponentMovement::Finished() const {
    const engine::SplineFollower* f = follower();
    return f && f->percent() >= f->ClipEnd();
}

void OpponentMovement::ForceFinish() {
    if (engine::SplineFollower* f = follower()) f->SetPercent(f->ClipEnd());
}

void OpponentMovement::Fields(engine::FieldVisitor& v) {
    EntityMovement::Fields(v);
    v.Field("startOffset", startOffset);
}

}  // namespace game
