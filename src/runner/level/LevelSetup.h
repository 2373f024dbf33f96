// LevelSetup: the root component of a built level road. It holds the level's data, its spline,
// visible roads, pre-roads and the rival's start, and changes the road for a location decoration
// or when the heroine takes the bonus road. Templates made by level-bake carry one at their root.
#pragma once

#include <vector>

#include "appearance/gates/CustomizablesConfigurer.h"
#include "core/data/LevelsStorage.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/render/Renderer.h"
#include "platform/spline/Spline.h"
#include "platform/spline/SplineMesh.h"
#include "runner/LocationStorage.h"

namespace game {

class ObjectSpawner;

class LevelSetup : public engine::Component {
public:
    // How far back each copy of the first pre-road goes when the road is shifted: one piece's length.
    static constexpr float PreRoadLength = 9.7f;
    static constexpr int ShiftCopies = 5;
    // What the second pre-road (the ground) widens by on a shift.
    static constexpr float ShiftGroundWiden = 200.f;

    engine::AssetRef<LevelBuilder> builder;
    engine::Ref<ObjectSpawner> spawner;
    // The gates' configurer (on the root of levels that have gates).
    engine::Ref<CustomizablesConfigurer> customizablesConfigurer;
    engine::Ref<engine::Spline> levelSpline;
    std::vector<engine::Ref<engine::SplineMesh>> roads;  // first is the player's
    std::vector<engine::Ref<engine::MeshRenderer>> preRoads;
    engine::Ref<engine::Transform> opponentPoint;

    // Copies the builder's meta data; a missing builder leaves the defaults (logged).
    void Initialize();
    const LevelMetaData& MetaData() const { return _metaData; }
    // The level data, or null when the builder asset is missing.
    const LevelBuilder* Builder() const { return builder.Get(); }

    // Makes the location's look (sky, fog, light) current and paints the ground (the second
    // pre-road) with its ground material, when it has them. Keeps the road's own look unless the
    // location removes the regular road, in which case every road is hidden; otherwise the
    // player's road and the first pre-road wear the location's material and the road's texture
    // scale, and the road mesh is rebuilt.
    void ChangeAfterLocation(const LocationChangeData& data);
    // Moves the level's root by `distanceOnZ` along z, lays five copies of the first pre-road
    // behind it and widens the second pre-road (also for a distance of 0).
    void ShiftRoad(float distanceOnZ);

    void Fields(engine::FieldVisitor& v) override;

private:
    LevelMetaData _metaData;
};

}  // namespace game
