// LevelSetup: the level road's root: meta data, location look and the bonus-road shift.
#include "runner/level/LevelSetup.h"

#include <spdlog/spdlog.h>

#include "platform/object/World.h"
#include "platform/render/Material.h"
#include "runner/level/ObjectSpawner.h"

namespace game {

// Copies the meta data out of the level's builder asset. A missing asset is logged and the level
// carries on.
void LevelSetup::Initialize() {
    if (const LevelBuilder* level = builder.Get()) {
        _metaData = level->metaData;
    } else {
        spdlog::error("LevelSetup '{}': no level data at \"{}\"; the level keeps default meta data", name(),
                      builder.path);
    }
}

// Applies the location's render settings, then the ground material, then the road's dressing. An
// unset look or an empty ground material leaves that part as it was.
void LevelSetup::ChangeAfterLocation(const LocationChangeData& data) {
    if (const engine::RenderSettings* look = data.look.Get()) engine::RenderSettings::Current() = *look;
    if (!data.groundMaterial.empty()) {
        // Position in the list decides the role: the first pre-road is dressed along with the
        // player's road, the second is the ground.
        engine::MeshRenderer* ground = preRoads.size() > 1 ? preRoads[1].Get() : nullptr;
        engine::MaterialPtr material = engine::Material::Shared(data.groundMaterial);
        if (!ground) {
            spdlog::warn("LevelSetup '{}': no ground (second pre-road) to paint for the location", name());
        } else if (material) {
            ground->SetSharedMaterial(material);
        }
    }
    // The roads are switched off rather than destroyed, and the return skips the road material and
    // texture scale below.
    if (data.removeRegularRoad) {
        for (const auto& road : roads) {
            if (road) road->gameObject().SetActive(false);
        }
        return;
    }
    engine::SplineMesh* road = roads.empty() ? nullptr : roads.front().Get();
    if (!road) {
        spdlog::warn("LevelSetup '{}': no player road to dress for the location", name());
        return;
    }
    // An empty material name keeps the road's own material; the texture scale still applies.
    engine::MaterialPtr material = data.roadMaterial.empty() ? nullptr : engine::Material::Shared(data.roadMaterial);
    // The first pre-road gets the same material, so that it matches the player's road.
    if (material) {
        if (auto* renderer = road->GetComponent<engine::MeshRenderer>()) renderer->SetSharedMaterial(material);
        if (!preRoads.empty() && preRoads.front()) preRoads.front()->SetSharedMaterial(material);
    }
    // Set before Rebuild, so that the rebuilt mesh takes the new scale.
    road->uvScale = data.roadUVScale;
    road->Rebuild();
}

// Moves the level along z, then lays copies of the first pre-road behind it and widens the ground.
// Each call starts from the current state, so a second call moves, copies and widens once more.
void LevelSetup::ShiftRoad(float distanceOnZ) {
    transform().Translate(engine::Vector3(0.f, 0.f, distanceOnZ), true);

    engine::MeshRenderer* first = preRoads.empty() ? nullptr : preRoads.front().Get();
    if (!first) {
        spdlog::warn("LevelSetup '{}': no pre-road to lay behind the shifted road", name());
    } else {
        engine::Transform& source = first->transform();
        // Read after the move, so the copies are measured from where the pre-road lies now.
        const engine::Vector3 position = source.position();
        const engine::Quaternion rotation = source.rotation();
        for (int i = 1; i <= ShiftCopies; ++i) {
            engine::GameObject* copy = engine::World::Current().CreateGameObject(
                source.gameObject().name() + " (" + std::to_string(i) + ")", source.parent());
            // Copy 1 lies one PreRoadLength back along z, copy 2 two lengths back, and so on; the
            // offset ignores the pre-road's own rotation.
            copy->transform().SetPositionAndRotation(
                position - engine::Vector3(0.f, 0.f, PreRoadLength * static_cast<float>(i)), rotation);
            copy->transform().SetLocalScale(source.localScale());
            auto* renderer = copy->AddComponent<engine::MeshRenderer>();
            renderer->SetMesh(first->mesh());
            // The copies take the materials the source has at this moment and are not added to
            // preRoads, so a location's road material reaches them only if ChangeAfterLocation ran
            // first.
            renderer->SetSharedMaterials(first->sharedMaterials());
            renderer->castShadows = first->castShadows;
        }
    }

    if (preRoads.size() > 1 && preRoads[1]) {
        engine::Transform& ground = preRoads[1]->transform();
        engine::Vector3 scale = ground.localScale();
        // This adds to the scale factor, not to a width in units, so the real gain depends on the
        // mesh's size.
        scale.x += ShiftGroundWiden;
        ground.SetLocalScale(scale);
    }
}

void LevelSetup::Fields(engine::FieldVisitor& v) {
    v.Field("builder", builder);
    v.Field("spawner", spawner);
    v.Field("customizablesConfigurer", customizablesConfigurer);
    v.Field("levelSpline", levelSpline);
    v.Field("roads", roads);
    v.Field("preRoads", preRoads);
    v.Field("opponentPoint", opponentPoint);
}

}  // namespace game
