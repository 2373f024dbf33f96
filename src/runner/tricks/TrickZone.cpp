// TrickZone: end points, distance and one-time activation of a trick zone.
#include "runner/tricks/TrickZone.h"

namespace game {

engine::Vector3 TrickZone::StartPoint() const {
    const engine::Transform* t = startPoint.Get();
    return t ? t->position() : transform().position();
}

engine::Vector3 TrickZone::EndPoint() const {
    const engine::Transform* t = endPoint.Get();
    return t ? t->position() : transform().position();
}

// Subtracts local z values, so the result is a length along the road only while both points share
// a parent: a start at local z 2 and an end at 10 give 8. An end behind the start gives a negative
// distance.
float TrickZone::Distance() const {
    const engine::Transform* start = startPoint.Get();
    const engine::Transform* end = endPoint.Get();
    if (!start || !end) return 0.f;
    return end->localPosition().z - start->localPosition().z;
}

// Only the trigger box and the hint are switched off; the zone's points stay readable for the move
// that starts after this call.
void TrickZone::Activate() {
    if (engine::BoxCollider* c = collider.Get()) c->SetEnabled(false);
    if (engine::GameObject* h = hint.Get()) h->SetActive(false);
}

void TrickZone::Fields(engine::FieldVisitor& v) {
    v.Field("trickType", type);  // "type" names the component in templates
    v.Field("offset", offset);
    v.Field("startPoint", startPoint);
    v.Field("endPoint", endPoint);
    v.Field("collider", collider);
    v.Field("hint", hint);
}

}  // namespace game
