// ObjectSpawner, MonoSpawner, PositionerAfterPath: keeping the baked road objects in place.
#include "runner/level/ObjectSpawner.h"

#include "runner/level/LevelSetup.h"

namespace game {

// Only x changes: Left gives (-1.5, 0, 0) and Right (1.5, 0, 0). All other values fall to the
// default and get no offset, so whoever places a pair asks for Left and Right separately.
engine::Vector3 ObjectSpawner::PositionOf(SpawnType type) {
    switch (type) {
        case SpawnType::Left: return {-Offset, 0.f, 0.f};
        case SpawnType::Right: return {Offset, 0.f, 0.f};
        default: return {0.f, 0.f, 0.f};
    }
}

namespace {

// Clearing first means a missing placer leaves an empty list, and a repeated call replaces the old
// entries instead of adding to them.
void Collect(engine::SplineObjectPlacer* placer, std::vector<engine::Ref<engine::GameObject>>& out) {
    out.clear();
    if (!placer) return;
    // The placers must not move what was authored along the roads.
    placer->SetEnabled(false);
    const engine::Transform& t = placer->transform();
    out.reserve(t.childCount());
    // Only direct children count as placed objects; anything nested deeper belongs to its child's
    // entry. Child order gives the list order.
    for (size_t i = 0; i < t.childCount(); ++i) out.emplace_back(&t.GetChild(i)->gameObject());
}

}  // namespace

void ObjectSpawner::Awake() {
    Collect(playerObjectController.Get(), _playerObjects);
    Collect(opponentObjectController.Get(), _opponentObjects);
}

void ObjectSpawner::Fields(engine::FieldVisitor& v) {
    v.Field("pool", pool);
    v.Field("emptyObject", emptyObject);
    v.Field("playerObjectController", playerObjectController);
    v.Field("opponentObjectController", opponentObjectController);
    v.Field("levelSetup", levelSetup);
}

void MonoSpawner::Fields(engine::FieldVisitor& v) {
    v.Field("fromList", fromList);
    v.Field("id", id);
}

void PositionerAfterPath::SetupSpawners(ObjectID id) {
    for (MonoSpawner* spawner : GetComponentsInChildren<MonoSpawner>(true)) spawner->id = id;
}

}  // namespace game
