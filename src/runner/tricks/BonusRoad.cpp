// BonusRoad: end points, the level shift it causes, the pet it makes and staying in place.
#include "runner/tricks/BonusRoad.h"

#include <spdlog/spdlog.h>

namespace game {

engine::Vector3 BonusRoad::StartPoint() const {
    const engine::Transform* t = startPoint.Get();
    return t ? t->position() : transform().position();
}

engine::Vector3 BonusRoad::EndPoint() const {
    const engine::Transform* t = endPoint.Get();
    return t ? t->position() : transform().position();
}

float BonusRoad::ShiftDistance() const { return EndPoint().z - StartPoint().z + ShiftDistanceOffset; }

void BonusRoad::Activate() {
    if (engine::BoxCollider* c = collider.Get()) c->SetEnabled(false);
    if (_pegas) return;  // works once
    const engine::ObjectTemplate* tmpl = pegasPrefab.Get();
    if (!tmpl) {
        // The ride still works without its pet; only the look is missing.
        if (!pegasPrefab.Empty())
            spdlog::warn("BonusRoad '{}': pegasPrefab: no template \"{}\"", name(), pegasPrefab.path);
        return;
    }
    _pegas = engine::Instantiate(*tmpl, &transform());
}

void BonusRoad::ShiftStay() { transform().SetParent(nullptr, true); }

void BonusRoad::Fields(engine::FieldVisitor& v) {
    v.Field("pegasPrefab", pegasPrefab);
    v.Field("spline", spline);
    v.Field("collider", collider);
    v.Field("startPoint", startPoint);
    v.Field("endPoint", endPoint);
}

}  // namespace game
