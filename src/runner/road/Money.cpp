/*
 * Takes a coin off the road, or flies it to a runner by tweening it in her local space, so the
 * flight follows her as she moves.
 */
#include "runner/road/Money.h"

#include <spdlog/spdlog.h>

#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/tween/Tweens.h"

namespace game {

using namespace engine;

void Money::Collect() { gameObject().SetActive(false); }

void Money::AttractTo(Transform* attractor) {
    if (!attractor) {
        spdlog::warn("Money '{}': AttractTo without an attractor; the coin stays where it is", name());
        return;
    }
    // A repeated call ends the earlier flight first, so its callback cannot detach the coin during
    // the new one.
    _attract.Kill();
    Transform& t = transform();
    t.SetPosition(t.position() + Vector3(0.f, AttractLift, 0.f));
    t.SetParent(attractor, true);
    // Held as a Ref because the coin may be gone by the time the tween completes.
    Ref<Transform> self(&t);
    _attract = Tweens::LocalMove(t, AttractPoint, AttractTime).OnComplete([self] {
        // Left where it arrived, so the runner's own contact collects it.
        if (self) self->SetParent(nullptr, true);
    });
}

void Money::OnDestroy() { _attract.Kill(); }

void Money::Fields(FieldVisitor& v) { v.Field("value", value); }

}  // namespace game
