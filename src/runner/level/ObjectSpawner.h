// ObjectSpawner, MonoSpawner, PositionerAfterPath: the authoring components of a level road
// template. level-bake places the level's objects under the two placers; at run time the spawner
// switches the placers off, so the baked objects stay where they are, and lists what was placed.
#pragma once

#include <vector>

#include "core/data/GameEnums.h"
#include "core/data/ObjectsPool.h"
#include "platform/math/Math.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/ObjectTemplate.h"
#include "platform/object/Ref.h"
#include "platform/spline/SplineObjectPlacer.h"

namespace game {

class LevelSetup;

class ObjectSpawner : public engine::Component {
public:
    // Sideways distance of a Left or Right object from the road's middle.
    static constexpr float Offset = 1.5f;
    // Where the rival's road lies from the player's, in the road's frame.
    static inline const engine::Vector3 opponentOffset{-6.f, 0.f, 0.f};

    engine::AssetRef<ObjectsPool> pool;
    engine::TemplateRef emptyObject;
    engine::Ref<engine::SplineObjectPlacer> playerObjectController;
    engine::Ref<engine::SplineObjectPlacer> opponentObjectController;
    engine::Ref<LevelSetup> levelSetup;

    // The local offset of an object placed with `type`; Double has none (it is a Left and Right pair).
    static engine::Vector3 PositionOf(SpawnType type);

    // One entry per placed object (a placer's child), in list order; filled on Awake.
    const std::vector<engine::Ref<engine::GameObject>>& PlayerObjects() const { return _playerObjects; }
    const std::vector<engine::Ref<engine::GameObject>>& OpponentObjects() const { return _opponentObjects; }

    void Awake() override;
    void Fields(engine::FieldVisitor& v) override;

private:
    std::vector<engine::Ref<engine::GameObject>> _playerObjects;
    std::vector<engine::Ref<engine::GameObject>> _opponentObjects;
};

// Marks one placement point; `fromList` points take the object of the level's list.
class MonoSpawner : public engine::Component {
public:
    bool fromList = true;
    ObjectID id = ObjectID::Unset;
    void Fields(engine::FieldVisitor& v) override;
};

// A positioner (a row, curve or snake of points) that fills its points with one object kind.
class PositionerAfterPath : public engine::Component {
public:
    // Sets `id` on every MonoSpawner in its children (inactive ones too).
    void SetupSpawners(ObjectID id);
};

}  // namespace game
